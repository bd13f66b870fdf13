// SPDX-License-Identifier: MIT
// The host's table of entries (points, image files): rows added where the user
// stands and removed, cells checked against their range, file cells that store
// paths relative to the scene.
#include "tstGermanLocale.h"
#include "tstRefusedMark.h"
#include "tstSceneFixture.h"
#include "tsArray.h"
#include "tsFileChooser.h"
#include "tstWhenShown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The line strip's points as the panel binds them: an X and a Y column over
// addVertex.
tsArray* bindPoints(tstView& view, float yWidth = -1.0f)
{
    auto* array = view.bind(new tsArray(view.form, "Points"));
    array->setApiProperties("krOverlay2DLineStrip", "addVertex", nullptr, nullptr);
    array->addColumn("X", tsArray::TextCell, -1.0f);
    array->addColumn("Y", tsArray::TextCell, yWidth);
    return array;
}

// A line strip of three points (x 0.1, 0.2, 0.3) on show in a points table.
struct ThreePoints
{
    tstSceneFixture f{ "Overlay2DLineStrip",
                       R"(["addVertex", "0.1", "0"], ["addVertex", "0.2", "0"], ["addVertex", "0.3", "0"])" };
    tstView view{ f };
    tsArray* array = bindPoints(view);
    QTableView* table = array->tableView();
    QAbstractItemModel* model = table->model();
    ThreePoints() { view.update(f.object, nullptr); }
};

} // namespace

class tst_array : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void arrayEditsRows();
    void arrayInsertsAfterSelectionAndKeepsIt();
    void arrayCellsCheckRange();
    void rowsMoveUpAndDown();
    void fileNamesRelativeToTheScene_data();
    void fileNamesRelativeToTheScene();
    void fileCellShowsNameAndStoresRelative();
    void fileDialogStartsAtCurrentFileAndOffersImages();
    void f4OnASelectedFileCellOpensTheDialog();
    void tabLeavesTheTableAtItsEnds();
    void keypadDecimalTypesThePointInNumberCells();
    void openCellEditorGoesWithItsView_data();
    void openCellEditorGoesWithItsView();
};

void tst_array::initTestCase()
{
    // The file dialog keeps its last folder and history in settings: the
    // tests', never the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_array::arrayEditsRows()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.9"], ["addVertex", "0.5", "0.5"])");
    tstView view(f);
    auto* array = bindPoints(view, 40.0f);
    QVERIFY(array->isArrayWidget());
    QCOMPARE(array->columnCount(), 2);
    QCOMPARE(array->columnTitle(1), QStringLiteral("Y"));
    QCOMPARE(array->columnWidth(1), 40.0f);
    view.update(f.object, nullptr);
    QCOMPARE(array->rowCount(), 2);
    QAbstractItemModel* model = array->tableView()->model();
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("0.5"));

    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("0.25")));
    QCOMPARE(f.object->getProperty(f.object->getNumProperties() - 3)->getPropVal(1)->getVariant().getFloat(), 0.25f);
    QVERIFY(!model->setData(model->index(1, 1), QStringLiteral("far")));
    // A value changed elsewhere shows at the next refresh.
    f.object->getEntry("addVertex", 0)->getPropVal(0)->setValue("0.75");
    view.update(nullptr, nullptr);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("0.75"));

    QSignalSpy spy(&f.editor, &tsToolBasedEditor::objectChanged);
    QVERIFY(array->addRow());
    QCOMPARE(array->rowCount(), 3);
    QVERIFY(array->removeRow(0));
    QCOMPARE(array->rowCount(), 2);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.text("addVertex"), QByteArray("0.5"));
    QVERIFY(!array->removeRow(5));
}

// Rows go in after the selected one through the model's row signals, so
// the view keeps its current cell; the new row is current.
void tst_array::arrayInsertsAfterSelectionAndKeepsIt()
{
    ThreePoints p;
    tsArray* array = p.array;
    QTableView* table = p.table;
    QAbstractItemModel* model = p.model;
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    const auto x = [&](int row) { return model->data(model->index(row, 0), Qt::EditRole).toString(); };

    table->setCurrentIndex(model->index(0, 1));
    QVERIFY(array->addRow());
    QCOMPARE(array->rowCount(), 4);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(table->currentIndex().column(), 1);
    QCOMPARE(QStringList({ x(0), x(1), x(2), x(3) }), QStringList({ "0.1", "0", "0.2", "0.3" }));

    // An edit of another row leaves the current cell and selection alone.
    QVERIFY(model->setData(model->index(3, 0), QStringLiteral("0.9")));
    QCOMPARE(table->currentIndex().row(), 1);
    QVERIFY(table->selectionModel()->isRowSelected(1, {}));

    // After a delete, the row that took its place is selected; at the end, the one before.
    QVERIFY(array->removeRow(1));
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(x(1), QStringLiteral("0.2"));
    QVERIFY(array->removeRow(2));
    QCOMPARE(table->currentIndex().row(), 1);
    QVERIFY(table->selectionModel()->isRowSelected(1, {}));
    QCOMPARE(resets.count(), 0);

    // Nothing selected: a new row goes to the end.
    table->setCurrentIndex({});
    QVERIFY(array->addRow());
    QCOMPARE(table->currentIndex().row(), 2);

    // Rows changed behind the table's back (an undo puts one back): the
    // current row stays where it was.
    table->setCurrentIndex(model->index(1, 0));
    QVERIFY(p.f.object->addProperty("addVertex", 0));
    p.view.update(nullptr, nullptr);
    QCOMPARE(array->rowCount(), 4);
    QCOMPARE(table->currentIndex().row(), 1);
}

// The selected row moves by key and by button, the current cell going with
// it; each move is one undo step, and the file keeps the new order.
void tst_array::rowsMoveUpAndDown()
{
    ThreePoints p;
    tsArray* array = p.array;
    QTableView* table = p.table;
    QAbstractItemModel* model = p.model;
    const auto xs = [&] {
        QStringList shown;
        for (int row = 0; row < array->rowCount(); ++row)
            shown << model->data(model->index(row, 0)).toString();
        return shown.join(' ');
    };
    const auto button = [array](const QString& name) {
        for (auto* b : array->findChildren<QToolButton*>())
            if (b->accessibleName() == name)
                return b;
        return static_cast<QToolButton*>(nullptr);
    };
    QToolButton* up = button(QStringLiteral("Move Up"));
    QToolButton* down = button(QStringLiteral("Move Down"));
    QVERIFY(up && down);
    QVERIFY(up->toolTip().contains(QStringLiteral("Alt+Up")));
    const auto current = [&](int row) {
        return table->currentIndex() == model->index(row, 1) && table->selectionModel()->isRowSelected(row, {});
    };

    table->setCurrentIndex(model->index(0, 1));
    QVERIFY(!up->isEnabled() && down->isEnabled());
    QTest::keyClick(table, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(xs(), QStringLiteral("0.2 0.1 0.3"));
    QVERIFY(current(1));
    down->click();
    QCOMPARE(xs(), QStringLiteral("0.2 0.3 0.1"));
    QVERIFY(current(2));
    QVERIFY(up->isEnabled() && !down->isEnabled());
    // At the end the key moves neither the row nor the current cell.
    QTest::keyClick(table, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(xs(), QStringLiteral("0.2 0.3 0.1"));
    QVERIFY(current(2));
    QTest::keyClick(table, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(xs(), QStringLiteral("0.2 0.1 0.3"));
    QVERIFY(current(1));

    QUndoStack* stack = p.f.editor.undoStack();
    QCOMPARE(stack->count(), 3);
    stack->undo();
    p.view.update(nullptr, nullptr);
    QCOMPARE(xs(), QStringLiteral("0.2 0.3 0.1"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moved.json"));
    QString error;
    QVERIFY2(p.f.scene.saveFile(path, &error), qPrintable(error));
    tsScene saved;
    QVERIFY2(saved.loadFile(path, &error), qPrintable(error));
    const tsObject* o = saved.findObject("Subject");
    QStringList order;
    for (int row = 0; row < o->getNumEntries("addVertex"); ++row) {
        guString text;
        order << QString::fromLatin1(o->getEntry("addVertex", row)->getPropVal(0)->getValue(text));
    }
    QCOMPARE(order.join(' '), QStringLiteral("0.2 0.3 0.1"));
}

void tst_array::arrayCellsCheckRange()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0"])", R"({ "name": "Overlay2DLineStrip", "calls": [
        { "call": "addVertex", "repeat": true, "args": [
          { "name": "x", "type": "float", "min": "0", "max": "1" }, { "name": "y", "type": "float" } ] } ] })");
    QVERIFY(f.loaded);
    tstView view(f);
    auto* array = bindPoints(view);
    view.update(f.object, nullptr);
    QAbstractItemModel* model = array->tableView()->model();
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("2")));
    QCOMPARE(f.text("addVertex"), QByteArray("0.1"));
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("2")));
    // A stored value outside the range is shown as it is, red, the range in its tooltip.
    f.object->getEntry("addVertex", 0)->getPropVal(0)->setValue("7");
    view.update(nullptr, nullptr);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("7"));
    QCOMPARE(model->data(model->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(model->data(model->index(0, 0), Qt::ToolTipRole).toString().contains(QStringLiteral("0 to 1")));
    QVERIFY(!model->data(model->index(0, 1), Qt::ForegroundRole).isValid());
    // Marked without colour too: a warning sign in the cell.
    QVERIFY(model->data(model->index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model->data(model->index(0, 1), Qt::DecorationRole).isValid());

    // The cell's editor marks what it would refuse while it is typed.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    array->tableView()->edit(model->index(0, 0));
    auto* editor = array->tableView()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    for (const char* text : { "abc", "2" }) {
        editor->setText(QLatin1String(text));
        QCOMPARE(editor->palette().color(QPalette::Text), QColor(Qt::red));
        QVERIFY(tstRefusedMark::framedIn(editor, Qt::red));
        QVERIFY2(editor->toolTip().contains(QStringLiteral("0 to 1")), qPrintable(editor->toolTip()));
    }
    editor->setText(QStringLiteral("0.5"));
    QCOMPARE(editor->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(!tstRefusedMark::framedIn(editor, Qt::red));
    QVERIFY(editor->toolTip().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return); // the view commits it from its event loop
    QTRY_COMPARE(f.text("addVertex"), QByteArray("0.5"));
}

void tst_array::fileNamesRelativeToTheScene_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("sceneFile");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("inside") << "/data/show/images/a.png" << "/data/show/demo.json" << QByteArray("images/a.png");
    QTest::newRow("beside") << "/data/show/a.png" << "/data/show/demo.json" << QByteArray("a.png");
    QTest::newRow("outside") << "/data/other/a.png" << "/data/show/demo.json" << QByteArray("/data/other/a.png");
    QTest::newRow("a sibling folder with the same start") << "/data/show2/a.png" << "/data/show/demo.json"
                                                          << QByteArray("/data/show2/a.png");
    QTest::newRow("scene without a file") << "/data/show/a.png" << QString() << QByteArray("/data/show/a.png");
}

void tst_array::fileNamesRelativeToTheScene()
{
    QFETCH(QString, chosen);
    QFETCH(QString, sceneFile);
    QFETCH(QByteArray, stored);
    QCOMPARE(tsFileChooser::toStored(chosen, sceneFile), stored);
    QCOMPARE(tsFileChooser::toAbsolute(stored, sceneFile), chosen);
}

void tst_array::fileCellShowsNameAndStoresRelative()
{
    tstSceneFixture f("Overlay2DImage", R"(["addImageFile", "images/a-very-long-name-of-a-sponsor.png"])");
    f.scene.setFilePath(QStringLiteral("/data/show/demo.json"));
    tstView view(f);
    auto* array = view.bind(new tsArray(view.form, "Images"));
    array->setApiProperties("krOverlay2DImage", "addImageFile", nullptr, nullptr);
    array->addColumn("File", tsArray::FileCell, -1.0f);
    view.update(f.object, nullptr);
    QAbstractItemModel* model = array->tableView()->model();
    const QModelIndex cell = model->index(0, 0);
    QCOMPARE(model->data(cell).toString(), QStringLiteral("a-very-long-name-of-a-sponsor.png"));
    // No such file: the cell is marked and its tooltip says where it was looked for.
    QCOMPARE(model->data(cell, Qt::ToolTipRole).toString(),
             QStringLiteral("File not found: /data/show/images/a-very-long-name-of-a-sponsor.png"));
    QVERIFY(model->data(cell, Qt::DecorationRole).isValid());
    QCOMPARE(model->data(cell, Qt::EditRole).toString(), QStringLiteral("images/a-very-long-name-of-a-sponsor.png"));
    QCOMPARE(array->tableView()->textElideMode(), Qt::ElideMiddle);

    // The cell editor's browse action (F4) stores the file picked, relative to the scene.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("night")));
    const QString picked = dir.filePath(QStringLiteral("night/b.png"));
    QFile file(picked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    f.scene.setFilePath(dir.filePath(QStringLiteral("demo.json")));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    array->tableView()->edit(cell);
    auto* editor = array->tableView()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    whenShown<QFileDialog>([picked](QFileDialog* dialog) {
        dialog->selectFile(picked);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(editor, Qt::Key_F4); // what the browse icon does, from the keyboard
    QCOMPARE(f.text("addImageFile"), QByteArray("night/b.png"));
    QCOMPARE(model->data(cell, Qt::ToolTipRole).toString(), QDir::cleanPath(picked));
    QVERIFY(!model->data(cell, Qt::DecorationRole).isValid());
}

void tst_array::fileDialogStartsAtCurrentFileAndOffersImages()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
    const QString scene = dir.filePath(QStringLiteral("demo.json"));
    const QString images = QDir::cleanPath(dir.filePath(QStringLiteral("images")));
    QCOMPARE(tsFileChooser::startFolder("images/a.png", scene), images);
    QCOMPARE(tsFileChooser::startFolder("gone/a.png", scene), QDir::cleanPath(dir.path()));
    QCOMPARE(tsFileChooser::startFolder("", scene), QDir::cleanPath(dir.path()));

    QString shownFolder;
    QStringList filters;
    // Looks at the dialog once it is up, then cancels it.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        shownFolder = QDir::cleanPath(dialog->directory().absolutePath());
        filters = dialog->nameFilters();
        dialog->reject();
    });
    QVERIFY(tsFileChooser::choose(nullptr, "images/a.png", scene).isNull()); // cancelled: nothing to store
    QCOMPARE(shownFolder, images);
    QVERIFY(filters.value(0).startsWith(QLatin1String("Image files")));
}

// F4 needs no F2 first: on a selected file cell it opens the dialog too.
void tst_array::f4OnASelectedFileCellOpensTheDialog()
{
    tstSceneFixture f("Overlay2DImage", R"(["addImageFile", "a.png"], ["addImageFile", "b.png"])");
    QTemporaryDir dir;
    f.scene.setFilePath(dir.filePath(QStringLiteral("demo.json")));
    const QString picked = dir.filePath(QStringLiteral("c.png"));
    QFile file(picked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    tstView view(f);
    auto* array = view.bind(new tsArray(view.form, "Images"));
    array->setApiProperties("krOverlay2DImage", "addImageFile", nullptr, nullptr);
    array->addColumn("File", tsArray::FileCell, -1.0f);
    view.update(f.object, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableView* table = array->tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    bool shown = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        shown = true;
        dialog->selectFile(picked);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(table, Qt::Key_F4);
    QVERIFY(shown);
    guString text;
    QCOMPARE(QByteArray(f.object->getEntry("addImageFile", 1)->getPropVal(0)->getValue(text)), QByteArray("c.png"));
    QCOMPARE(f.text("addImageFile"), QByteArray("a.png"));
}

// Tab in an edited cell goes on to the next cell, and past the last one out
// of the table; Shift+Tab before the first goes out the other way.
void tst_array::tabLeavesTheTableAtItsEnds()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.2"], ["addVertex", "0.3", "0.4"])");
    tstView view(f);
    auto* before = new QLineEdit(view.form);
    auto* array = bindPoints(view);
    auto* after = new QLineEdit(view.form);
    after->move(0, 300);
    view.update(f.object, nullptr);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTableView* table = array->tableView();
    QAbstractItemModel* model = table->model();
    const auto editing = [table] { return table->viewport()->findChild<QLineEdit*>(); };
    const auto editAt = [&](int row, int column) {
        table->setFocus();
        table->setCurrentIndex(model->index(row, column));
        table->edit(table->currentIndex());
        QTRY_VERIFY(editing() && editing()->hasFocus());
    };

    editAt(1, 0);
    QTest::keyClick(editing(), Qt::Key_Tab);
    QTRY_COMPARE(table->currentIndex(), model->index(1, 1));
    QTRY_VERIFY(editing() && editing()->hasFocus());
    editing()->selectAll();
    QTest::keyClicks(editing(), QStringLiteral("0.9"));
    QTest::keyClick(editing(), Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QCOMPARE(f.object->getEntry("addVertex", 1)->getPropVal(1)->getVariant().getFloat(), 0.9f); // committed on the way
    QTRY_VERIFY(!editing());

    editAt(0, 0);
    QTest::keyClick(editing(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    QTRY_VERIFY(!editing());
}

// The keypad's decimal key types "," under a German layout; a number cell
// reads "." and takes the key as that.
void tst_array::keypadDecimalTypesThePointInNumberCells()
{
    const tstGermanLocale german;
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.2"])");
    tstView view(f);
    auto* array = bindPoints(view);
    view.update(f.object, nullptr);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTableView* table = array->tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 1));
    table->edit(table->currentIndex());
    QLineEdit* cell = nullptr;
    QTRY_VERIFY((cell = table->viewport()->findChild<QLineEdit*>()) && cell->hasFocus());
    cell->clear();
    QTest::keyClick(cell, Qt::Key_0);
    QTest::keyClick(cell, ',', Qt::KeypadModifier);
    QTest::keyClick(cell, Qt::Key_5);
    QCOMPARE(cell->text(), QStringLiteral("0.5"));
    QTest::keyClick(cell, Qt::Key_Return);
    QTRY_COMPARE(f.object->getEntry("addVertex", 0)->getPropVal(1)->getVariant().getFloat(), 0.5f); // committed once the key is handled
}

void tst_array::openCellEditorGoesWithItsView_data()
{
    QTest::addColumn<QString>("destroyed");
    QTest::newRow("view as window") << "window";
    QTest::newRow("view in a window") << "view";
    QTest::newRow("array") << "array";
}

// A view or table destroyed while a cell is being typed into (a test's
// teardown, a panel dropped): the editor's text is dropped with it, and
// nothing writes into the parts already gone.
void tst_array::openCellEditorGoesWithItsView()
{
    QFETCH(QString, destroyed);
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.2"])");
    QWidget window;
    window.resize(600, 400);
    auto* view = new tstView(f);
    if (destroyed != QLatin1String("window"))
        view->setParent(&window);
    QWidget* shown = view->parentWidget() ? &window : view;
    auto* array = bindPoints(*view);
    view->update(f.object, nullptr);
    shown->show();
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTableView* table = array->tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    table->edit(table->currentIndex());
    QTRY_VERIFY(QApplication::focusWidget() && table->viewport()->isAncestorOf(QApplication::focusWidget()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("0.7"));

    QSignalSpy changes(&f.editor, &tsToolBasedEditor::valueChanged);
    if (destroyed == QLatin1String("array"))
        delete array;
    delete view;
    QCOMPARE(f.text("addVertex"), QByteArray("0.1"));
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(tst_array)
#include "tst_array.moc"
