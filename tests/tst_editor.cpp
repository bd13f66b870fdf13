// SPDX-License-Identifier: MIT
// overlay-editor end to end: a scene opened, edited through each panel,
// saved and read back; undo and redo, object operations and the file menu
// driven as a user does; the program's error paths and screenshots.
#include "EditorLanguage.h"
#include "EditorRecentFiles.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "krCustomViewFactory.h"
#include "tsArray.h"
#include "tsCheckBox.h"
#include "tsGenericView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneFragment.h"
#include "tsSingleRef.h"
#include "tsToolBasedEditor.h"
#include "tstEditorRun.h"
#include "tstEditorFixture.h"
#include "tstWhenShown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSplitter>
#include <QUndoStack>
#include <QUndoView>
#include <QWheelEvent>
#include <QTableView>
#include <QTableWidget>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

namespace {

using Run = tstEditorRun;

Run runEditor(const QStringList& arguments)
{
    return tstEditorRun::run(arguments);
}

void clickButton(QMessageBox::StandardButton button)
{
    whenShown<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

QAction* action(const QWidget& window, const char* name)
{
    auto* a = window.findChild<QAction*>(QLatin1String(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

struct Session : tstDemoSession
{
    QLineEdit* box(const char* name) const { return window.panel()->findChild<QLineEdit*>(QLatin1String(name)); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < window.objectList()->model()->rowCount(); ++i)
            names << window.objectList()->model()->index(i, 0).data().toString().section(QLatin1Char(' '), 0, 0);
        return names;
    }
    // Keys typed where the focus is, or in the object list.
    void press(const QKeySequence& keys) { QTest::keySequence(QApplication::focusWidget(), keys); }
    void pressInList(const QKeySequence& keys)
    {
        // A dialog just closed may have left no window active.
        QApplication::setActiveWindow(&window);
        window.objectList()->setFocus();
        QTest::keySequence(window.objectList(), keys);
    }
};

// The text of one value of the nth call of that name of an object.
QByteArray callValue(const tsScene& scene, const char* object, const char* call, int nth, int index)
{
    const tsObject* o = scene.findObject(object);
    for (int i = 0; o && i < o->getNumProperties(); ++i) {
        const tsProperty* p = o->getProperty(i);
        guString text;
        if (qstrcmp(p->getName(), call) == 0 && nth-- == 0)
            return QByteArray(p->getPropVal(index)->getValue(text));
    }
    return QByteArray();
}

QByteArray savedValue(const QString& path, const char* object, const char* call, int nth = 0, int index = 0)
{
    tsScene saved;
    QString error;
    if (!saved.loadFile(path, &error))
        qWarning("%s", qPrintable(error));
    return callValue(saved, object, call, nth, index);
}

// Puts the focus into the named widget of the view on show (for an array,
// into an open editor of cell (nth, index); without a name, the first box
// of the call) and types there. Returns the widget that has the focus when
// the edit is over: the widget, or the table of the cell.
QWidget* typeInto(Session& s, const char* object, const QString& name, const char* call, int nth, int index,
                  const QString& typed)
{
    s.window.select(s.row(object));
    tsCustomView* view = s.window.view();
    QWidget* widget = name.isEmpty() ? nullptr : view->findChild<QWidget*>(name);
    for (int i = 0; !widget && i < view->getWidgetList().count(); ++i) {
        const tsCustomWidget* w = view->getWidgetList().at(i);
        if (qstrcmp(w->getApiCall(), call) == 0 && qobject_cast<QLineEdit*>(w->getWidget()))
            widget = w->getWidget();
    }
    if (!widget)
        qFatal("no widget for %s", call);
    if (auto* table = widget->findChild<QTableView*>()) {
        table->setFocus();
        const QModelIndex cell = table->model()->index(nth, index);
        table->setCurrentIndex(cell);
        table->edit(cell);
        widget = table;
    } else {
        widget->setFocus();
    }
    QWidget* typing = QApplication::focusWidget();
    if (auto* box = qobject_cast<QLineEdit*>(typing))
        box->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(typing))
        spin->selectAll();
    QTest::keyClicks(typing, typed);
    return widget;
}

using Command = std::function<void(Session&)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class tst_editor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editEachOverlayThenSaveAndReload();
    void undoAndRedoWithTheKeys();
    void undoInAnUntouchedBoxUndoesTheScene();
    void undoShowsTheObjectItChanged();
    void historyJumpsToAStep();
    void objectsThroughTheMenus();
    void objectCommandsKeepTheOtherRows();
    void objectsMoveUpAndDown();
    void copyCutAndPasteObjectsAcrossScenes();
    void filterNarrowsTheList_data();
    void filterNarrowsTheList();
    void filterKeepsTheSelectionWhereItCan();
    void commandsUnderAFilter();
    void filterByClassListsPastedObjectsOfANewClass();
    void aWriteChangesOnlyItsCallRow();
    void callsAwayFromTheirDefaultAreBold();
    void anOpenSelectorFollowsTheScene();
    void removingAReferencedObjectAsksFirst();
    void newScene();
    void saveAsAddsTheExtension();
    void savedElsewhereFileNamesNameTheSameFiles();
    void failedSaveSaysWhy();
    void readOnlyFolderOffersSaveAs();
    void recentFiles();
    void layoutIsRemembered();
    void aboutNamesTheVersion();
    void windowHasTheProjectIcon();
    void classWithoutPanel();
    void badSceneLeavesTheOpenOne();
    void outOfRangeListShowsWhatThePanelRefuses();
    void outOfRangeListNamesOnlyObjectsTheSceneHolds();
    void missingFilesAreListedAndMarked();
    void unsavedChangesAreAskedAbout();
    void editInProgressIsSaved_data();
    void editInProgressIsSaved();
    void editInProgressIsAskedAboutBeforeTheSceneGoes_data();
    void editInProgressIsAskedAboutBeforeTheSceneGoes();
    void commandsTakeTheEditInProgress_data();
    void commandsTakeTheEditInProgress();
    void errorPaths_data();
    void errorPaths();
    void screenshots();
    void screenshotsOfClashingNames();
    void screenshotsWithoutPanel();
    void screenshotsThatFailLeaveNothing();
    void tabReachesEveryBoundWidget();
    void shiftF10OpensTheContextMenu();
    void f6MovesBetweenThePanes();
    void walkingTheTrackedObjectListPicksNothing();
    void zoomFromTheViewMenu();
    void severalObjectsAreEditedTogether();
    void objectsOfDifferentClassesShareTheirCalls();
    void duplicateAndRemoveTakeTheSelection();
    void cutCopyAndPasteTakeTheSelection();
    void removingALargeSelectionAsksBrieflyAndUndoesWhole();
};

void tst_editor::initTestCase()
{
    // Recent files and the window layout go to a settings file of the
    // tests, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("kroverlay-tests"));
    QApplication::setApplicationName(QStringLiteral("tst_editor"));
    QSettings().clear();
}

void tst_editor::editEachOverlayThenSaveAndReload()
{
    QTemporaryDir dir;
    const QString path = copyDemo(dir.path());
    QVERIFY(!path.isEmpty());
    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.isWindowModified());

    const tsScene& scene = *window.scene();
    for (int row = 0; row < scene.getNumObjects(); ++row) {
        const tsObject* o = scene.getObject(row);
        const QByteArray cls = o->getClassInfo()->getName();
        if (!cls.startsWith("Overlay"))
            continue;
        window.select(row);
        tsCustomView* panel = window.panel();
        QVERIFY2(panel, cls.constData());
        QCOMPARE(window.getBannerColors()[0], QColor(Qt::red));
        auto* blinking = panel->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"));
        blinking->click();
        if (cls == "Overlay2DImage" || cls == "Overlay2DText") {
            auto* x = panel->findChild<QLineEdit*>(QStringLiteral("XOffsetEdit"));
            x->setFocus();
            QTRY_VERIFY(x->hasFocus());
            x->selectAll();
            QTest::keyClicks(x, QStringLiteral("0.3"));
            auto* target = panel->findChild<tsSingleRef*>(QStringLiteral("TrackedObjectRef"));
            const int camera = target->findText(QStringLiteral("Camera"));
            target->setCurrentIndex(camera);
            emit target->activated(camera);
        }
    }
    QVERIFY(window.isWindowModified());
    // The call table follows the last edit (Blinking of the last overlay).
    const QList<QTableWidgetItem*> blink = window.callTable()->findItems(QStringLiteral("setBlinkingEnable"), Qt::MatchExactly);
    QCOMPARE(blink.size(), 1);
    QCOMPARE(window.callTable()->item(blink.first()->row(), 1)->text(), QStringLiteral("true"));
    // The generic view sets no banner, and keeps none from the panel before it.
    window.select(window.scene()->indexOfObject(window.scene()->findObject("Camera")));
    QVERIFY(!window.panel());
    QVERIFY(!window.getBannerColors()[0].isValid());

    const QString saved = dir.filePath(QStringLiteral("edited.scene.json"));
    QVERIFY2(window.saveScene(saved, &error), qPrintable(error));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.windowTitle().startsWith(QLatin1String("edited.scene.json")));

    tsScene reloaded;
    QVERIFY2(reloaded.loadFile(saved, &error), qPrintable(error));
    for (const char* name : { "Sponsor", "BallMarker", "Score", "BallSpeed" }) {
        QCOMPARE(valueText(reloaded, name, "setOrigin"), QByteArray("0.3"));
        QCOMPARE(valueText(reloaded, name, "setTrackingTarget"), QByteArray("Transform::Camera"));
    }
    QCOMPARE(valueText(reloaded, "Sponsor", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "BallMarker", "setBlinkingEnable"), QByteArray("false"));
    QCOMPARE(valueText(reloaded, "OffsideLine", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "Distance", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "Score", "setString"), QByteArray("HOME 2 : 1 AWAY"));
}

void tst_editor::undoAndRedoWithTheKeys()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Score"));
    QLineEdit* x = s.box("XOffsetEdit");
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("0.3"));
    QVERIFY(s.window.isWindowModified());
    QCOMPARE(s.window.editor()->undoStack()->count(), 1);
    QCOMPARE(action(s.window, "actionUndo")->text(), QStringLiteral("&Undo Change Origin X of Score"));

    s.pressInList(QKeySequence::Undo);
    QCOMPARE(s.box("XOffsetEdit")->text(), QStringLiteral("0.5"));
    QVERIFY(!s.window.isWindowModified());
    QVERIFY(!action(s.window, "actionUndo")->isEnabled());
    const int origin = s.window.callTable()->findItems(QStringLiteral("setOrigin"), Qt::MatchExactly).value(0)->row();
    QCOMPARE(s.window.callTable()->item(origin, 1)->text(), QStringLiteral("x = 0.5, y = 0.05"));
    s.press(QKeySequence::Redo);
    QCOMPARE(s.box("XOffsetEdit")->text(), QStringLiteral("0.3"));
    QVERIFY(s.window.isWindowModified());
}

void tst_editor::undoInAnUntouchedBoxUndoesTheScene()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Score"));
    auto* blinking = s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"));
    blinking->click();
    QVERIFY(blinking->isChecked());
    // The box has nothing of its own to undo: the keys reach the scene.
    s.box("YOffsetEdit")->setFocus();
    QTRY_VERIFY(s.box("YOffsetEdit")->hasFocus());
    s.press(QKeySequence::Undo);
    QVERIFY(!blinking->isChecked());
    // Typing in it, the first undo takes back the typing (which leaves the
    // value as it was: no step), the next one the scene's edit before it.
    blinking->click();
    QLineEdit* y = s.box("YOffsetEdit");
    y->setFocus();
    QTest::keyClick(y, Qt::Key_End);
    QTest::keyClicks(y, QStringLiteral("5"));
    QCOMPARE(y->text(), QStringLiteral("0.055"));
    s.press(QKeySequence::Undo);
    QCOMPARE(y->text(), QStringLiteral("0.05"));
    QVERIFY(blinking->isChecked());
    s.press(QKeySequence::Undo);
    QVERIFY(!blinking->isChecked());

    // A spin box's own typing history is not what a user means to undo once
    // the number is in: the keys undo the scene there too.
    auto* height = s.window.panel()->findChild<QSpinBox*>(QStringLiteral("FontHeightSpinBox"));
    QVERIFY(height);
    const int before = height->value();
    height->setFocus();
    QTRY_VERIFY(height->hasFocus());
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("40"));
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(height->value(), 40);
    s.press(QKeySequence::Undo);
    QCOMPARE(height->value(), before);
    s.press(QKeySequence::Redo);
    QCOMPARE(height->value(), 40);
}

void tst_editor::undoShowsTheObjectItChanged()
{
    Session s;
    s.window.select(s.row("Sponsor"));
    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    s.window.select(s.row("Distance"));
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->setFocus();
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.row("Sponsor"));
    QVERIFY(!s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->isChecked());
    // The focus was in the panel that went: it goes to the list, not nowhere.
    QCOMPARE(QApplication::focusWidget(), s.window.objectList());
}

// Edit > History lists the steps by name and moves the scene to the one
// picked, showing the object of the last step undone or redone on the way;
// it follows a scene replaced by New.
void tst_editor::historyJumpsToAStep()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    for (const char* name : { "Sponsor", "Distance" }) {
        s.window.select(s.row(name));
        s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    }
    QString error;
    QVERIFY2(s.window.editor()->renameObject(s.window.scene()->findObject("Camera"), "Eye", &error), qPrintable(error));
    tsObject* camera = s.window.scene()->findObject("Eye");
    const QUndoStack* stack = s.window.editor()->undoStack();

    s.press(QKeySequence(Qt::CTRL | Qt::Key_H));
    auto* history = s.window.findChild<QUndoView*>(QStringLiteral("HistoryView"));
    QVERIFY(history->isVisible());
    QCOMPARE(QApplication::focusWidget(), history);
    QStringList steps;
    for (int row = 0; row < history->model()->rowCount(); ++row)
        steps << history->model()->index(row, 0).data().toString();
    QCOMPARE(steps, QStringList({ "Before the first change", stack->text(0), stack->text(1), "Rename Camera to Eye" }));

    history->setCurrentIndex(history->model()->index(1, 0));
    QCOMPARE(stack->index(), 1);
    QCOMPARE(valueText(*s.window.scene(), "Sponsor", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(*s.window.scene(), "Distance", "setBlinkingEnable"), QByteArray("false"));
    QCOMPARE(QByteArray(camera->getName()), QByteArray("Camera"));
    QCOMPARE(s.window.view()->getObject(), s.window.scene()->findObject("Distance"));
    history->setCurrentIndex(history->model()->index(3, 0));
    QCOMPARE(QByteArray(camera->getName()), QByteArray("Eye"));
    QCOMPARE(s.window.view()->getObject(), camera);
    history->setCurrentIndex(history->model()->index(0, 0));
    QVERIFY(!s.window.isWindowModified());
    QCOMPARE(s.window.view()->getObject(), s.window.scene()->findObject("Sponsor"));

    action(s.window, "actionRedo")->trigger();
    QCOMPARE(history->currentIndex().row(), 1);

    clickButton(QMessageBox::Discard);
    action(s.window, "actionNew")->trigger();
    QCOMPARE(history->stack(), s.window.editor()->undoStack());
    QCOMPARE(history->model()->rowCount(), 1);
}

void tst_editor::objectsThroughTheMenus()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    auto* add = s.window.findChild<QMenu*>(QStringLiteral("menuAddObject"));
    emit add->aboutToShow();
    QStringList classes;
    for (QAction* a : add->actions())
        classes << a->text();
    QCOMPARE(classes, QStringList({ "Channel", "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText",
                                    "OverlayPointToPoint", "Transform" }));
    add->actions().at(3)->trigger();
    QCOMPARE(s.listed().last(), QStringLiteral("Overlay2DText"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.window.objectList()->model()->rowCount() - 1);
    QVERIFY(s.window.panel());

    // Duplicate with its key, rename with F2 in the object list.
    s.window.select(s.row("Ball"));
    s.pressInList(QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(s.listed().mid(0, 3), QStringList({ "Camera", "Ball", "Ball2" }));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 2);
    whenShown<QInputDialog>([](QInputDialog* d) {
        QCOMPARE(d->textValue(), QStringLiteral("Ball2"));
        d->setTextValue(QStringLiteral("Puck"));
        d->accept();
    });
    s.pressInList(QKeySequence(Qt::Key_F2));
    QCOMPARE(s.listed().mid(0, 3), QStringList({ "Camera", "Ball", "Puck" }));

    // A taken name is refused, and says why.
    whenShown<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("Camera"));
        d->accept();
    });
    clickButton(QMessageBox::Ok);
    action(s.window, "actionRename")->trigger();
    QCOMPARE(s.listed().at(2), QStringLiteral("Puck"));
    QCOMPARE(s.window.statusBar()->currentMessage(), QStringLiteral("Not renamed: Another object is named \"Camera\"."));

    // Renaming Ball: the panels that track it follow.
    s.window.select(s.row("Ball"));
    whenShown<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("Football"));
        d->accept();
    });
    action(s.window, "actionRename")->trigger();
    QVERIFY(s.window.statusBar()->currentMessage().isEmpty()); // the refusal is old news
    s.window.select(s.row("BallSpeed"));
    QCOMPARE(s.window.panel()->findChild<QComboBox*>(QStringLiteral("TrackedObjectRef"))->currentText(),
             QStringLiteral("Football"));

    for (int i = 0; i < 4; ++i)
        action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed(), QStringList({ "Camera", "Ball", "Main", "Replay", "Sponsor", "BallMarker", "Score", "BallSpeed",
                                       "OffsideLine", "Distance" }));
    QVERIFY(!s.window.isWindowModified());
}

// A command changes the rows of the objects it touches: the list is told of
// the rows taken or made, never listed anew, and the other rows keep their
// place, so that a large scene is not laid out again for each command or undo.
void tst_editor::objectCommandsKeepTheOtherRows()
{
    Session s;
    QAbstractItemModel* list = s.window.objectList()->model();
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(list, &QAbstractItemModel::modelReset);
    QSignalSpy layout(list, &QAbstractItemModel::layoutChanged);
    QSignalSpy relabelled(list, &QAbstractItemModel::dataChanged);
    const QStringList names = s.listed();
    const auto rowsOf = [](const QSignalSpy& spy) {
        QList<int> rows;
        for (const QList<QVariant>& call : spy)
            rows << call.at(1).toInt() << call.at(2).toInt();
        return rows;
    };

    s.window.select(s.row("Ball"));
    action(s.window, "actionDuplicate")->trigger();
    QCOMPARE(s.listed().at(2), QStringLiteral("Ball2"));
    QCOMPARE(rowsOf(inserted), QList<int>({ 2, 2 }));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 2);

    s.window.select(s.row("Sponsor"));
    const int sponsor = s.row("Sponsor");
    action(s.window, "actionRemove")->trigger();
    QVERIFY(!s.listed().contains(QStringLiteral("Sponsor")));
    QCOMPARE(rowsOf(removed), QList<int>({ sponsor, sponsor }));

    QString error;
    QVERIFY2(s.window.editor()->renameObject(s.window.scene()->findObject("Camera"), "Eye", &error), qPrintable(error));
    QCOMPARE(s.listed().at(0), QStringLiteral("Eye"));
    QCOMPARE(inserted.count() + removed.count(), 2);
    // A rename keeps the rows; the view is told to paint the new name.
    QVERIFY(!relabelled.isEmpty());
    QCOMPARE(relabelled.last().at(0).toModelIndex().row(), 0);

    action(s.window, "actionUndo")->trigger();
    action(s.window, "actionUndo")->trigger();
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed(), names);
    QCOMPARE(rowsOf(inserted), QList<int>({ 2, 2, sponsor, sponsor }));
    QCOMPARE(rowsOf(removed), QList<int>({ sponsor, sponsor, 2, 2 }));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(layout.count(), 0);
}

// Alt+Up and Alt+Down in the object list, and the Object menu, move the
// object on show; each move is an undo step, the saved file keeps the order,
// and in the panel the keys stay the table's.
void tst_editor::objectsMoveUpAndDown()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    const QStringList names = s.listed();
    QCOMPARE(names.mid(0, 3), QStringList({ "Camera", "Ball", "Main" }));
    QAction* up = action(s.window, "actionMoveUp");
    QAction* down = action(s.window, "actionMoveDown");
    const auto current = [&s] { return s.window.objectList()->currentIndex().row(); };

    s.window.select(s.row("Ball"));
    s.pressInList(QKeySequence(Qt::ALT | Qt::Key_Up));
    QCOMPARE(s.listed().mid(0, 3), QStringList({ "Ball", "Camera", "Main" }));
    QCOMPARE(current(), 0);
    QVERIFY(!up->isEnabled() && down->isEnabled());
    down->trigger();
    QCOMPARE(s.listed(), names);
    QCOMPARE(current(), 1);
    s.pressInList(QKeySequence(Qt::ALT | Qt::Key_Down));
    QCOMPARE(s.listed().mid(0, 3), QStringList({ "Camera", "Main", "Ball" }));
    QCOMPARE(current(), 2);
    QCOMPARE(s.window.editor()->undoStack()->count(), 3);

    // Undo puts it back and shows it; redo moves it again.
    s.window.select(s.row("Sponsor"));
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed(), names);
    QCOMPARE(current(), 1);
    QCOMPARE(s.listed().at(current()), QStringLiteral("Ball"));
    action(s.window, "actionRedo")->trigger();
    QCOMPARE(s.listed().at(2), QStringLiteral("Ball"));
    action(s.window, "actionSave")->trigger();
    tsScene saved;
    QString error;
    QVERIFY2(saved.loadFile(s.path, &error), qPrintable(error));
    QCOMPARE(saved.indexOfObject(saved.findObject("Ball")), 2);

    // The last object goes no further down.
    s.window.select(s.window.scene()->getNumObjects() - 1);
    QVERIFY(up->isEnabled() && !down->isEnabled());

    // In the panel's table the keys move the table's rows, not the object.
    s.window.select(s.row("OffsideLine"));
    const QStringList before = s.listed();
    auto* table = s.window.panel()->findChild<QTableView*>();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keySequence(table, QKeySequence(Qt::ALT | Qt::Key_Down));
    QCOMPARE(s.listed(), before);
    QCOMPARE(callValue(*s.window.scene(), "OffsideLine", "addVertex", 1, 0), QByteArray("0.1"));
}

// Objects go to the clipboard as scene text and come out of it into another
// window's scene or their own under names of their own; references follow
// where the scene pasted into has their objects. Paste and Cut are one step.
void tst_editor::copyCutAndPasteObjectsAcrossScenes()
{
    Session s;
    EditorWindow other{ module() };
    other.show();
    const auto keysIn = [](EditorWindow& window, const QKeySequence& keys) {
        QApplication::setActiveWindow(&window);
        window.objectList()->setFocus();
        QTest::keySequence(window.objectList(), keys);
    };
    const auto message = [](const EditorWindow& window) { return window.statusBar()->currentMessage(); };

    s.window.select(s.row("Ball"));
    keysIn(s.window, QKeySequence::Copy);
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QVERIFY(held->hasFormat(QLatin1String(tsSceneFragment::mimeType)));
    QVERIFY2(held->text().contains(QLatin1String(R"("name": "Ball")")), qPrintable(held->text())); // for a text editor too
    QCOMPARE(message(s.window), QStringLiteral("Copied Ball"));
    keysIn(other, QKeySequence::Paste);
    QCOMPARE(other.scene()->getNumObjects(), 1);

    // Of Distance's head, tail and channel, only the tail's object is there.
    s.window.select(s.row("Distance"));
    keysIn(s.window, QKeySequence::Copy);
    keysIn(other, QKeySequence::Paste);
    QCOMPARE(other.scene()->getNumObjects(), 2);
    QCOMPARE(valueText(*other.scene(), "Distance", "setTail"), QByteArray("Transform::Ball"));
    QCOMPARE(valueText(*other.scene(), "Distance", "setHead"), QByteArray(""));
    QCOMPARE(other.scene()->findObject("Distance")->getNumEntries("addChannel"), 0);
    QCOMPARE(message(other), QStringLiteral("Pasted Distance; references to objects not in this scene were cleared: 2"));
    QCOMPARE(other.objectList()->currentIndex().row(), 1);
    QCOMPARE(other.editor()->undoStack()->count(), 2);
    action(other, "actionUndo")->trigger();
    QVERIFY(!other.scene()->findObject("Distance"));

    // Into its own scene: right after the original, with every reference.
    keysIn(s.window, QKeySequence::Paste);
    QCOMPARE(s.listed().at(s.row("Distance") + 1), QStringLiteral("Distance2"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.row("Distance2"));
    QCOMPARE(valueText(*s.window.scene(), "Distance2", "setHead"), QByteArray("Transform::Camera"));
    QCOMPARE(s.window.scene()->findObject("Distance2")->getNumEntries("addChannel"), 1);
    QCOMPARE(message(s.window), QStringLiteral("Pasted Distance2"));

    // Cut takes the object out as one step and puts it on the clipboard.
    const int steps = s.window.editor()->undoStack()->count();
    s.window.select(s.row("Score"));
    keysIn(s.window, QKeySequence::Cut);
    QVERIFY(!s.window.scene()->findObject("Score"));
    QCOMPARE(s.window.editor()->undoStack()->count(), steps + 1);
    keysIn(other, QKeySequence::Paste);
    QVERIFY(other.scene()->findObject("Score"));
    action(s.window, "actionUndo")->trigger();
    QVERIFY(s.window.scene()->findObject("Score"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.row("Score"));

    // Text that is no scene objects changes nothing and says why.
    QGuiApplication::clipboard()->setText(QStringLiteral("Camera, Ball"));
    const int objects = s.window.scene()->getNumObjects();
    keysIn(s.window, QKeySequence::Paste);
    QCOMPARE(s.window.scene()->getNumObjects(), objects);
    QCOMPARE(s.window.editor()->undoStack()->count(), steps + 1);
    QVERIFY2(message(s.window).startsWith(QStringLiteral("Not pasted: the clipboard holds no objects")), qPrintable(message(s.window)));
    QGuiApplication::clipboard()->clear();
    keysIn(s.window, QKeySequence::Paste);
    QCOMPARE(message(s.window), QStringLiteral("Not pasted: the clipboard holds no text"));
    QCOMPARE(s.window.scene()->getNumObjects(), objects);

    // In a text box the keys copy its text, not the object.
    s.window.select(s.row("Score"));
    QLineEdit* box = s.box("DisplayTextEdit");
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QLatin1String(tsSceneFragment::mimeType)));
}

void tst_editor::filterNarrowsTheList_data()
{
    QTest::addColumn<QByteArray>("ballNamed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("name, any case") << QByteArray() << "bALL" << QStringList{ "Ball", "BallMarker", "BallSpeed" };
    QTest::newRow("class") << QByteArray() << "overlay2dtext" << QStringList{ "Score", "BallSpeed" };
    QTest::newRow("name or class") << QByteArray() << "ma" << QStringList{ "Main", "Sponsor", "BallMarker" };
    QTest::newRow("blanks around") << QByteArray() << " score " << QStringList{ "Score" };
    QTest::newRow("nothing") << QByteArray() << "goal" << QStringList();
    QTest::newRow("other letters, any case") << QByteArray("Bälle") << "ÄLL" << QStringList{ "Bälle" };
}

// Ctrl+F goes to the filter box; the list narrows as one types.
void tst_editor::filterNarrowsTheList()
{
    QFETCH(QByteArray, ballNamed);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    QString error;
    if (!ballNamed.isEmpty())
        QVERIFY2(s.window.editor()->renameObject(s.window.scene()->findObject("Ball"), ballNamed, &error), qPrintable(error));
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    auto* filter = s.window.findChild<QLineEdit*>(QStringLiteral("ObjectFilter"));
    QCOMPARE(QApplication::focusWidget(), filter);
    QTest::keyClicks(filter, typed);
    QCOMPARE(s.listed(), listed);
}

// The object picked stays current wherever the filter lists it; one the
// filter leaves out stays on show, and is current again once listed.
// Escape empties the box, and in an empty box goes on to the list.
void tst_editor::filterKeepsTheSelectionWhereItCan()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("BallSpeed"));
    const tsObject* speed = s.window.scene()->findObject("BallSpeed");
    const auto current = [&s] { return s.window.objectList()->currentIndex().data().toString().section(QLatin1Char(' '), 0, 0); };
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    s.press(QKeySequence(QStringLiteral("b, a, l, l")));
    QCOMPARE(current(), QStringLiteral("BallSpeed"));
    s.press(QKeySequence(Qt::Key_M));
    QCOMPARE(s.listed(), QStringList({ "BallMarker" }));
    QVERIFY(!s.window.objectList()->currentIndex().isValid());
    QCOMPARE(s.window.view()->getObject(), speed);
    s.press(QKeySequence(Qt::Key_Backspace));
    QCOMPARE(current(), QStringLiteral("BallSpeed"));

    s.press(QKeySequence(Qt::Key_Escape));
    QCOMPARE(s.listed().size(), s.window.scene()->getNumObjects());
    QCOMPARE(current(), QStringLiteral("BallSpeed"));
    s.press(QKeySequence(Qt::Key_Escape));
    QCOMPARE(QApplication::focusWidget(), s.window.objectList());

    // A pick in a narrowed list shows that object.
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Score"));
    s.window.objectList()->setCurrentIndex(s.window.objectList()->model()->index(0, 0));
    QCOMPARE(s.window.view()->getObject(), s.window.scene()->findObject("Score"));
}

// Objects added, renamed and removed under a filter are listed as the filter
// says, and removing the current object selects its neighbour in the list.
void tst_editor::commandsUnderAFilter()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ball"));
    s.window.select(s.row("Ball"));
    action(s.window, "actionDuplicate")->trigger();
    QCOMPARE(s.listed(), QStringList({ "Ball", "Ball2", "BallMarker", "BallSpeed" }));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 1);

    QString error;
    tsObject* copy = s.window.scene()->findObject("Ball2");
    QVERIFY2(s.window.editor()->renameObject(copy, "Puck", &error), qPrintable(error));
    QCOMPARE(s.listed(), QStringList({ "Ball", "BallMarker", "BallSpeed" }));
    QCOMPARE(s.window.view()->getObject(), copy);
    QVERIFY2(s.window.editor()->renameObject(copy, "Ball3", &error), qPrintable(error));
    QCOMPARE(s.listed(), QStringList({ "Ball", "Ball3", "BallMarker", "BallSpeed" }));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 1);

    s.window.select(s.row("BallMarker"));
    action(s.window, "actionRemove")->trigger();
    QCOMPARE(s.listed(), QStringList({ "Ball", "Ball3", "BallSpeed" }));
    QCOMPARE(s.window.view()->getObject(), s.window.scene()->findObject("BallSpeed"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 2);
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed(), QStringList({ "Ball", "Ball3", "BallMarker", "BallSpeed" }));

    // Taking a key back lists what the scene holds now, not what it held
    // when the shorter text was typed.
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ballm"));
    s.window.select(s.row("BallMarker"));
    action(s.window, "actionDuplicate")->trigger();
    QCOMPARE(s.listed(), QStringList({ "BallMarker", "BallMarker2" }));
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    s.press(QKeySequence(Qt::Key_End));
    s.press(QKeySequence(Qt::Key_Backspace));
    QCOMPARE(s.listed(), QStringList({ "Ball", "Ball3", "BallMarker", "BallMarker2", "BallSpeed" }));
}

// A paste into a scene without the objects' class brings the class: a
// filter naming that class lists them, and no longer after undo.
void tst_editor::filterByClassListsPastedObjectsOfANewClass()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("probe"));
    QGuiApplication::clipboard()->setText(QStringLiteral(
        R"({ "classes": [ { "name": "Probe" } ], "objects": [ { "class": "Probe", "name": "P" } ] })"));
    action(s.window, "actionPaste")->trigger();
    QVERIFY(s.window.scene()->findObject("P"));
    QCOMPARE(s.listed(), QStringList({ "P" }));
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed(), QStringList());
    action(s.window, "actionRedo")->trigger();
    QCOMPARE(s.listed(), QStringList({ "P" }));
}

// The call table marks the calls set away from their default: bold, and
// said to a screen reader in the cells' description; a tick and its undo
// change the mark at once.
void tst_editor::callsAwayFromTheirDefaultAreBold()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Score"));
    QTableWidget* table = s.window.callTable();
    const auto marked = [table](const char* call) {
        const QList<QTableWidgetItem*> found = table->findItems(QLatin1String(call), Qt::MatchExactly);
        if (found.isEmpty())
            return -1;
        const int row = found.first()->row();
        const QModelIndex values = table->model()->index(row, 1);
        const bool bold = table->item(row, 0)->font().bold() && table->item(row, 1)->font().bold();
        const bool said = values.data(Qt::AccessibleDescriptionRole).toString() == QStringLiteral("Changed from default");
        return bold == said ? int(bold) : -1;
    };
    QCOMPARE(marked("setOrigin"), 1);
    QCOMPARE(marked("addChannel"), 1);
    QCOMPARE(marked("setEnable"), 0);
    QCOMPARE(marked("setFontTypeItalic"), 0);

    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("ItalicCheckBox"))->click();
    QCOMPARE(marked("setFontTypeItalic"), 1);
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(marked("setFontTypeItalic"), 0);
}

// A write shows anew only the call that holds the value: the table's other
// rows are left as they are.
void tst_editor::aWriteChangesOnlyItsCallRow()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Score"));
    QTableWidget* table = s.window.callTable();
    QList<QTableWidgetItem*> before;
    for (int row = 0; row < table->rowCount(); ++row)
        before << table->item(row, 0) << table->item(row, 1);
    QLineEdit* x = s.box("XOffsetEdit");
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("0.3"));
    const int origin = table->findItems(QStringLiteral("setOrigin"), Qt::MatchExactly).value(0)->row();
    QCOMPARE(table->item(origin, 1)->text(), QStringLiteral("x = 0.3, y = 0.05"));
    QList<QTableWidgetItem*> after;
    for (int row = 0; row < table->rowCount(); ++row)
        after << table->item(row, 0) << table->item(row, 1);
    QCOMPARE(after, before);
}

// The selector of an open panel lists what the scene holds now: objects
// added, renamed and removed while it is on show.
void tst_editor::anOpenSelectorFollowsTheScene()
{
    Session s;
    s.window.select(s.row("BallSpeed"));
    auto* ref = s.window.panel()->findChild<QComboBox*>(QStringLiteral("TrackedObjectRef"));
    auto entries = [ref] {
        QStringList texts;
        for (int i = 0; i < ref->count(); ++i)
            texts << ref->itemText(i) + QLatin1Char('=') + ref->itemData(i).toString();
        return texts;
    };
    const QStringList before = entries();
    QCOMPARE(ref->currentText(), QStringLiteral("Ball"));

    tsToolBasedEditor* editor = s.window.editor();
    QVERIFY(editor->addObject("Transform"));
    QCOMPARE(s.window.panel()->findChild<QComboBox*>(QStringLiteral("TrackedObjectRef")), ref); // still on show
    QCOMPARE(entries(), before + QStringList{ QStringLiteral("Transform=Transform::Transform") });

    QString error;
    QVERIFY2(editor->renameObject(s.window.scene()->findObject("Ball"), "Puck", &error), qPrintable(error));
    QCOMPARE(ref->currentText(), QStringLiteral("Puck"));
    QCOMPARE(ref->itemData(ref->currentIndex()).toString(), QStringLiteral("Transform::Puck"));

    QVERIFY(editor->removeObject(s.window.scene()->findObject("Camera")));
    QVERIFY(!entries().join(QLatin1Char(' ')).contains(QStringLiteral("Camera")));
    QCOMPARE(ref->currentText(), QStringLiteral("Puck"));

    for (int i = 0; i < 3; ++i)
        editor->undoStack()->undo();
    QCOMPARE(entries(), before);
    QCOMPARE(ref->currentText(), QStringLiteral("Ball"));
}

void tst_editor::removingAReferencedObjectAsksFirst()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Ball"));
    QString asked;
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    s.pressInList(QKeySequence::Delete);
    QCOMPARE(asked, QStringLiteral("Ball is referred to by BallMarker, BallSpeed, Distance. Remove it and clear these references?"));
    QVERIFY(s.window.scene()->findObject("Ball"));

    clickButton(QMessageBox::Yes);
    s.pressInList(QKeySequence::Delete);
    QVERIFY(!s.window.scene()->findObject("Ball"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), 1); // its neighbour
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget"), QByteArray(""));

    // Removing an object that nobody refers to asks nothing.
    s.window.select(s.row("Score"));
    action(s.window, "actionRemove")->trigger();
    QVERIFY(!s.window.scene()->findObject("Score"));

    action(s.window, "actionUndo")->trigger();
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.row("Ball"));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(valueText(*s.window.scene(), "Distance", "setTail"), QByteArray("Transform::Ball"));
}

void tst_editor::newScene()
{
    Session s;
    s.window.select(s.row("Score"));
    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    clickButton(QMessageBox::Discard);
    action(s.window, "actionNew")->trigger();
    QCOMPARE(s.window.scene()->getNumObjects(), 0);
    QCOMPARE(s.window.objectList()->model()->rowCount(), 0);
    QVERIFY(!s.window.panel());
    QVERIFY(!s.window.isWindowModified());
    QVERIFY(s.window.windowTitle().startsWith(QLatin1String("Untitled")));
    QVERIFY(!action(s.window, "actionUndo")->isEnabled());
    QVERIFY(!action(s.window, "actionRemove")->isEnabled());

    // The empty area says how to fill it, and the first object takes its place.
    auto* hint = s.window.findChild<QLabel*>(QStringLiteral("EmptySceneHint"));
    QVERIFY(hint);
    QVERIFY(hint->isVisible() && !hint->text().isEmpty());
    auto* add = s.window.findChild<QMenu*>(QStringLiteral("menuAddObject"));
    emit add->aboutToShow();
    add->actions().at(1)->trigger(); // Overlay2DImage
    QVERIFY(s.window.panel());
    QVERIFY(!hint->isVisible());
}

// A scene saved into another folder names the same image files from there:
// outside its folder by their full path, inside it relative to it.
void tst_editor::savedElsewhereFileNamesNameTheSameFiles()
{
    Session s;
    const QString image = s.dir.filePath(QStringLiteral("images/sponsor-day.png"));
    QCOMPARE(valueText(*s.window.scene(), "Sponsor", "addImageFile"), QByteArray("images/sponsor-day.png"));
    // A save elsewhere that fails puts the names back, and the next save
    // writes them as they were.
    QString error;
    QVERIFY(!s.window.saveScene(s.dir.filePath(QStringLiteral("missing/scene.json")), &error));
    QCOMPARE(valueText(*s.window.scene(), "Sponsor", "addImageFile"), QByteArray("images/sponsor-day.png"));
    QVERIFY2(s.window.saveScene(s.path, &error), qPrintable(error));
    tsScene reread;
    QVERIFY2(reread.loadFile(s.path, &error), qPrintable(error));
    QCOMPARE(valueText(reread, "Sponsor", "addImageFile"), QByteArray("images/sponsor-day.png"));

    QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("sub")));
    const QString copy = s.dir.filePath(QStringLiteral("sub/copy.json"));
    QVERIFY2(s.window.saveScene(copy, &error), qPrintable(error));
    tsScene saved;
    QVERIFY2(saved.loadFile(copy, &error), qPrintable(error));
    QCOMPARE(valueText(saved, "Sponsor", "addImageFile"), image.toUtf8());
    QVERIFY(!s.window.isWindowModified());

    // Back in the first folder: relative again. A save that fails changes no name.
    QVERIFY(!s.window.saveScene(s.dir.filePath(QStringLiteral("missing/folder/scene.json")), &error));
    QCOMPARE(valueText(*s.window.scene(), "Sponsor", "addImageFile"), image.toUtf8());
    QVERIFY2(s.window.saveScene(s.path, &error), qPrintable(error));
    QCOMPARE(valueText(*s.window.scene(), "Sponsor", "addImageFile"), QByteArray("images/sponsor-day.png"));
}

void tst_editor::saveAsAddsTheExtension()
{
    Session s;
    // The usual keys also where the desktop defines none.
    QCOMPARE(action(s.window, "actionSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(action(s.window, "actionQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Open starts beside the open scene.
    QString shown;
    whenShown<QFileDialog>([&shown](QFileDialog* d) {
        shown = d->directory().absolutePath();
        QMetaObject::invokeMethod(d, "reject");
    });
    action(s.window, "actionOpen")->trigger();
    QCOMPARE(shown, QDir(s.dir.path()).absolutePath());

    s.window.select(s.row("Score"));
    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    const QString chosen = s.dir.filePath(QStringLiteral("copy"));
    whenShown<QFileDialog>([chosen](QFileDialog* d) {
        d->selectFile(chosen);
        QMetaObject::invokeMethod(d, "accept");
    });
    action(s.window, "actionSaveAs")->trigger();
    const QString saved = chosen + QStringLiteral(".json");
    QVERIFY(QFile::exists(saved));
    QVERIFY(!QFile::exists(chosen));
    QVERIFY(!s.window.isWindowModified());
    QVERIFY(s.window.windowTitle().startsWith(QLatin1String("copy.json")));
    QCOMPARE(s.window.statusBar()->currentMessage(), QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(saved)));
    QCOMPARE(EditorRecentFiles::list().value(0), saved);

    // The name with the extension added exists: asked before it is replaced.
    s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    whenShown<QFileDialog>([chosen](QFileDialog* d) {
        d->selectFile(chosen);
        QMetaObject::invokeMethod(d, "accept");
    });
    QString asked;
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    action(s.window, "actionSaveAs")->trigger();
    QCOMPARE(asked, QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(saved)));
    QVERIFY(s.window.isWindowModified());
    tsScene onDisk;
    QString error;
    QVERIFY(onDisk.loadFile(saved, &error));
    QCOMPARE(valueText(onDisk, "Score", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(EditorWindow::withSceneSuffix(QStringLiteral("a/b.scene")), QStringLiteral("a/b.scene"));
}

void tst_editor::failedSaveSaysWhy()
{
    Session s;
    const QString bad = s.dir.filePath(QStringLiteral("no/such/folder/x.json"));
    QString error;
    QVERIFY(!s.window.saveScene(bad, &error));
    QCOMPARE(s.window.statusBar()->currentMessage(), QStringLiteral("Not saved: %1").arg(error));
    QVERIFY(error.contains(bad));
}

// A writable scene in a folder that takes no new file: the message names the
// folder and offers Save As, which keeps the scene elsewhere. Root ignores
// folder permissions, so as root the save runs as an unprivileged user.
void tst_editor::readOnlyFolderOffersSaveAs()
{
    // Modes for every class of user: the unprivileged user keeps root's groups.
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("ro"));
    const QString writable = dir.filePath(QStringLiteral("rw"));
    QVERIFY(QDir().mkdir(readOnly) && QDir().mkdir(writable));
    const QString path = readOnly + QStringLiteral("/scene.json");
    QVERIFY(QFile::copy(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), path));
    for (const auto& [name, mode] : { std::pair{ dir.path(), 0755 }, { writable, 0777 }, { path, 0666 }, { readOnly, 0555 } })
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), mode_t(mode)), 0);
    const QByteArray before = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    QApplication::setActiveWindow(&window);
    window.select(window.scene()->indexOfObject(window.scene()->findObject("Score")));
    window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();

    const bool asRoot = ::geteuid() == 0;
    if (asRoot && ::seteuid(65534) != 0)
        QSKIP("cannot act as an unprivileged user here");
    // Back to root once the save failed: the file dialog runs as the test.
    auto back = qScopeGuard([asRoot] {
        if (asRoot && ::geteuid() != 0)
            QVERIFY(::seteuid(0) == 0);
    });
    QString said;
    whenShown<QMessageBox>([&said, &back](QMessageBox* box) {
        said = box->text();
        back.dismiss();
        if (::geteuid() != 0 && ::getuid() == 0)
            QVERIFY(::seteuid(0) == 0);
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QLatin1String("Save As...")) {
                b->click();
                return;
            }
        }
        box->reject();
    });
    const QString elsewhere = writable + QStringLiteral("/scene.json");
    whenShown<QFileDialog>([elsewhere](QFileDialog* d) {
        d->selectFile(elsewhere);
        QMetaObject::invokeMethod(d, "accept");
    });
    action(window, "actionSave")->trigger();
    QCOMPARE(::geteuid(), ::getuid());
    QCOMPARE(::chmod(QFile::encodeName(readOnly).constData(), 0755), 0);

    QCOMPARE(said, QStringLiteral("%1: the folder %2 is not writable, so the file cannot be saved there").arg(path, readOnly));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.windowTitle().startsWith(QLatin1String("scene.json")));
    tsScene saved;
    QVERIFY2(saved.loadFile(elsewhere, &error), qPrintable(error));
    QCOMPARE(valueText(saved, "Score", "setBlinkingEnable"), QByteArray("true"));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void tst_editor::recentFiles()
{
    QSettings().clear();
    Session s;
    const QString other = s.dir.filePath(QStringLiteral("other.json"));
    QVERIFY(QFile::copy(s.path, other));
    QString error;
    QVERIFY(s.window.saveScene(s.path, &error));
    QVERIFY(s.window.saveScene(other, &error));
    QVERIFY(s.window.saveScene(s.path, &error));
    QCOMPARE(EditorRecentFiles::list(), QStringList({ s.path, other }));

    auto* recent = s.window.findChild<QMenu*>(QStringLiteral("menuOpenRecent"));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().at(1)->text(), QStringLiteral("&2 %1").arg(QDir::toNativeSeparators(other)));
    recent->actions().at(1)->trigger();
    QVERIFY(s.window.windowTitle().startsWith(QLatin1String("other.json")));
    QCOMPARE(EditorRecentFiles::list(), QStringList({ other, s.path }));

    // A file that is gone says so and leaves the list.
    QVERIFY(QFile::remove(s.path));
    emit recent->aboutToShow();
    clickButton(QMessageBox::Ok);
    recent->actions().at(1)->trigger();
    QVERIFY(s.window.windowTitle().startsWith(QLatin1String("other.json")));
    QCOMPARE(EditorRecentFiles::list(), QStringList({ other }));

    for (int i = 0; i < EditorRecentFiles::Max + 2; ++i)
        EditorRecentFiles::add(s.dir.filePath(QStringLiteral("%1.json").arg(i)));
    QCOMPARE(EditorRecentFiles::list().size(), EditorRecentFiles::Max);
}

void tst_editor::layoutIsRemembered()
{
    QSize size;
    QList<int> split;
    {
        Session s;
        s.window.resize(900, 640);
        auto* splitter = s.window.findChild<QSplitter*>(QStringLiteral("MainSplitter"));
        splitter->setSizes({ 300, 600 });
        split = splitter->sizes();
        size = s.window.size();
        QVERIFY(s.window.close());
    }
    EditorWindow window(module());
    window.restoreLayout();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);
    QCOMPARE(window.findChild<QSplitter*>(QStringLiteral("MainSplitter"))->sizes(), split);
}

void tst_editor::aboutNamesTheVersion()
{
    EditorWindow window(module());
    QString text;
    whenShown<QMessageBox>([&text](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    action(window, "actionAbout")->trigger();
    QVERIFY2(text.startsWith(QStringLiteral("overlay-editor " KROVERLAY_VERSION)), qPrintable(text));
}

void tst_editor::windowHasTheProjectIcon()
{
    EditorWindow window(module());
    // Drawn from the SVG: the icon engine or image plugin for it must be there.
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.pixelColor(16, 16).alpha() > 0);
}

void tst_editor::classWithoutPanel()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.select(0); // a Transform
    QVERIFY(!window.panel());
    // The host's generic view stands in for the panel the module does not have.
    QVERIFY(qobject_cast<tsGenericView*>(window.view()));
    QCOMPARE(window.view()->getObject(), window.scene()->getObject(0));
    QCOMPARE(window.callTable()->rowCount(), 2);
}

void tst_editor::badSceneLeavesTheOpenOne()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "objects": [ { "class": "Overlay3D", "name": "X" } ] })");
    file.close();
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.select(4);
    const tsScene* before = window.scene();
    QVERIFY(!window.openScene(bad, &error));
    QVERIFY(error.contains(bad));
    QCOMPARE(window.scene(), before);
    QVERIFY(window.panel());
    QCOMPARE(window.objectList()->model()->rowCount(), before->getNumObjects());
}

// Opened before the window is shown, as from the command line: the list
// comes up in front of the window once it is there, and checks what the
// panel takes (an untracked origin 0 to 1, a tracked one -1 to 1), and for
// an object storing no value a box edits, what the schema refuses.
void tst_editor::outOfRangeListShowsWhatThePanelRefuses()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "objects": [ { "class": "Transform", "name": "Camera" },
        { "class": "Overlay2DText", "name": "Plain", "calls": [ ["setFontTypeHeight", "600"] ] },
        { "class": "Overlay2DText", "name": "Free", "calls": [ ["setOrigin", "-0.5", "0.25"], ["setFontTypeHeight", "9999"] ] },
        { "class": "Overlay2DText", "name": "Tracking", "calls": [ ["setOrigin", "-0.5", "-3"], ["setTrackingTarget", "Transform::Camera"] ] } ] })");
    file.close();
    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    QTRY_VERIFY(window.findChild<QMessageBox*>(QStringLiteral("OutOfRangeReport")));
    QMessageBox* box = window.findChild<QMessageBox*>(QStringLiteral("OutOfRangeReport"));
    QVERIFY(!box->isVisible());
    window.show();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
    QCOMPARE(box->informativeText().split(QLatin1Char('\n')),
             QStringList({ "Plain  setFontTypeHeight = 600 (valid range 1 to 512)",
                           "Free  setOrigin x = -0.5 (valid range 0 to 1)", "Free  setFontTypeHeight = 9999 (valid range 1 to 512)",
                           "Tracking  setOrigin y = -3 (valid range -1 to 1)" }));
}

// The list comes once the window is up: an object removed before it is
// ready is not named in it.
void tst_editor::outOfRangeListNamesOnlyObjectsTheSceneHolds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "objects": [
        { "class": "Overlay2DText", "name": "Kept", "calls": [ ["setFontTypeHeight", "600"] ] },
        { "class": "Overlay2DText", "name": "Gone", "calls": [ ["setFontTypeHeight", "700"] ] } ] })");
    file.close();
    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    window.select(1);
    action(window, "actionRemove")->trigger();
    QTRY_VERIFY(window.findChild<QMessageBox*>(QStringLiteral("OutOfRangeReport")));
    QCOMPARE(window.findChild<QMessageBox*>(QStringLiteral("OutOfRangeReport"))->informativeText(),
             QStringLiteral("Kept  setFontTypeHeight = 600 (valid range 1 to 512)"));
}

// A scene whose images are not there says so once when it opens, and the
// image table marks each missing file with its full path; the demo scene
// ships its images and opens with none missing.
void tst_editor::missingFilesAreListedAndMarked()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
    QFile here(dir.filePath(QStringLiteral("images/here.png")));
    QVERIFY(here.open(QIODevice::WriteOnly));
    here.close();
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "objects": [ { "class": "Overlay2DImage", "name": "Sponsor", "calls": [
        ["addImageFile", "images/here.png"], ["addImageFile", "images/gone.png"] ] } ] })");
    file.close();
    const QString gone = QDir::toNativeSeparators(QDir::cleanPath(dir.filePath(QStringLiteral("images/gone.png"))));

    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    QTRY_COMPARE(window.findChildren<QMessageBox*>(QStringLiteral("MissingFilesReport")).size(), 1);
    QMessageBox* box = window.findChild<QMessageBox*>(QStringLiteral("MissingFilesReport"));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->informativeText(), QStringLiteral("Sponsor  addImageFile = images/gone.png (%1)").arg(gone));
    box->close();

    window.select(0);
    auto* table = window.panel()->findChild<tsArray*>(QStringLiteral("ImagesArray"));
    QVERIFY(table);
    QAbstractItemModel* model = table->tableView()->model();
    QCOMPARE(model->data(model->index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("File not found: ") + gone);
    QVERIFY(model->data(model->index(1, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model->data(model->index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(model->data(model->index(0, 0), Qt::ToolTipRole).toString().endsWith(QLatin1String("here.png")));

    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    QTest::qWait(50);
    QVERIFY(!window.findChild<QMessageBox*>(QStringLiteral("MissingFilesReport")));
}

void tst_editor::unsavedChangesAreAskedAbout()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.select(4);
    window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    QVERIFY(window.isWindowModified());

    // Answers the question that closing asks.
    clickButton(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    clickButton(QMessageBox::Discard);
    QVERIFY(window.close());
}

void tst_editor::editInProgressIsSaved_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("widget"); // none: the generic view's first box of the call
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("nth"); // which call of that name; for an array its row
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("shown"); // in the box after the save

    QTest::newRow("text box") << QByteArray("Score") << "DisplayTextEdit" << QByteArray("setString") << 0 << 0
                              << "HOME 3 : 1 AWAY" << QByteArray("HOME 3 : 1 AWAY") << "HOME 3 : 1 AWAY";
    QTest::newRow("number box") << QByteArray("Sponsor") << "DisplayEachImageEdit" << QByteArray("setDisplayTime") << 0
                                << 0 << "12" << QByteArray("12") << "12";
    QTest::newRow("spin box") << QByteArray("Score") << "FontHeightSpinBox" << QByteArray("setFontTypeHeight") << 0 << 0
                              << "40" << QByteArray("40") << "40";
    QTest::newRow("generic view") << QByteArray("Camera") << "" << QByteArray("setPosition") << 0 << 0 << "7"
                                  << QByteArray("7 1.8 -6") << "7";
    QTest::newRow("table cell") << QByteArray("OffsideLine") << "PointsArray" << QByteArray("addVertex") << 1 << 0
                                << "0.4" << QByteArray("0.4") << QString();
    // The module's origin box writes accepted keystrokes as they come; what
    // it refuses never reaches the file, nor the valid start of it.
    QTest::newRow("origin box") << QByteArray("Score") << "XOffsetEdit" << QByteArray("setOrigin") << 0 << 0 << "0.3"
                                << QByteArray("0.3") << "0.3";
    QTest::newRow("origin box, decimal comma") << QByteArray("Score") << "XOffsetEdit" << QByteArray("setOrigin") << 0
                                               << 0 << "0,25" << QByteArray("0.5") << "0.5";
    QTest::newRow("origin box, out of range") << QByteArray("Score") << "XOffsetEdit" << QByteArray("setOrigin") << 0
                                              << 0 << "12" << QByteArray("0.5") << "0.5";
}

// Ctrl+S in the middle of typing saves what the box shows once the edit
// ends, as leaving the box would, and the typing goes on where it was.
void tst_editor::editInProgressIsSaved()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, widget);
    QFETCH(QByteArray, call);
    QFETCH(int, nth);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    QFETCH(QString, shown);

    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    const QByteArray before = callValue(*s.window.scene(), object, call, nth, index);
    QWidget* focus = typeInto(s, object, widget, call, nth, index, typed);
    s.press(QKeySequence::Save);
    QCOMPARE(savedValue(s.path, object, call, nth, index), saved);
    QVERIFY(!s.window.isWindowModified());
    QCOMPARE(s.window.editor()->undoStack()->count(), saved == before ? 0 : 1);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now == focus || focus->isAncestorOf(now));
    if (auto* box = qobject_cast<QLineEdit*>(now))
        QCOMPARE(box->text(), shown);
}

void tst_editor::editInProgressIsAskedAboutBeforeTheSceneGoes_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Ctrl+Q") << Command([](Session& s) { s.press(QKeySequence(Qt::CTRL | Qt::Key_Q)); });
    QTest::newRow("close button") << Command([](Session& s) { s.window.close(); });
    QTest::newRow("New") << Command([](Session& s) { action(s.window, "actionNew")->trigger(); });
    QTest::newRow("Open") << Command([](Session& s) {
        whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
        action(s.window, "actionOpen")->trigger();
    });
    QTest::newRow("Open Recent") << Command([](Session& s) {
        EditorRecentFiles::add(s.path);
        auto* recent = s.window.findChild<QMenu*>(QStringLiteral("menuOpenRecent"));
        emit recent->aboutToShow();
        recent->actions().first()->trigger();
    });
}

// Typing not yet written is an unsaved change like any other.
void tst_editor::editInProgressIsAskedAboutBeforeTheSceneGoes()
{
    QFETCH(Command, command);
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    typeInto(s, "Score", QStringLiteral("DisplayTextEdit"), "setString", 0, 0, QStringLiteral("HOME 3 : 1 AWAY"));
    QString asked;
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Save)->click();
    });
    command(s);
    QCOMPARE(asked, QStringLiteral("The scene has unsaved changes. Save them first?"));
    QCOMPARE(savedValue(s.path, "Score", "setString"), QByteArray("HOME 3 : 1 AWAY"));
}

void tst_editor::commandsTakeTheEditInProgress_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("holder"); // the object that has the string after the command
    QTest::addColumn<QByteArray>("string");
    const QByteArray typed("HOME 3 : 1 AWAY");
    QTest::newRow("select another") << Command([](Session& s) { s.window.select(s.row("Sponsor")); })
                                    << QByteArray("Score") << typed;
    // The edit is the step undone, not the one before it.
    QTest::newRow("undo") << Command([](Session& s) { action(s.window, "actionUndo")->trigger(); })
                          << QByteArray("Score") << QByteArray("HOME 2 : 1 AWAY");
    // The edit is a new step: nothing is left to redo.
    QTest::newRow("redo") << Command([](Session& s) { action(s.window, "actionRedo")->trigger(); })
                          << QByteArray("Score") << typed;
    QTest::newRow("duplicate") << Command([](Session& s) { action(s.window, "actionDuplicate")->trigger(); })
                               << QByteArray("Score2") << typed;
    QTest::newRow("add") << Command([](Session& s) {
        auto* add = s.window.findChild<QMenu*>(QStringLiteral("menuAddObject"));
        emit add->aboutToShow();
        add->actions().last()->trigger(); // Transform
    }) << QByteArray("Score") << typed;
    QTest::newRow("rename") << Command([](Session& s) {
        whenShown<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("Result"));
            d->accept();
        });
        action(s.window, "actionRename")->trigger();
    }) << QByteArray("Result") << typed;
    // Removed with the edit, and back with it.
    QTest::newRow("remove") << Command([](Session& s) {
        action(s.window, "actionRemove")->trigger();
        QVERIFY(!s.window.scene()->findObject("Score"));
        action(s.window, "actionUndo")->trigger();
    }) << QByteArray("Score") << typed;
}

void tst_editor::commandsTakeTheEditInProgress()
{
    QFETCH(Command, command);
    QFETCH(QByteArray, holder);
    QFETCH(QByteArray, string);
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    // Blinking on, and a step to redo that would turn it off.
    s.window.select(s.row("Score"));
    auto* blinking = s.window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"));
    blinking->click();
    blinking->click();
    action(s.window, "actionUndo")->trigger();
    QVERIFY(blinking->isChecked());

    typeInto(s, "Score", QStringLiteral("DisplayTextEdit"), "setString", 0, 0, QStringLiteral("HOME 3 : 1 AWAY"));
    command(s);
    QCOMPARE(valueText(*s.window.scene(), holder, "setString"), string);
    QCOMPARE(valueText(*s.window.scene(), holder, "setBlinkingEnable"), QByteArray("true"));
}

void tst_editor::errorPaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing module") << QStringList{ "--module", "/nonexistent/libkroverlay.so" }
                                    << "/nonexistent/libkroverlay.so: cannot load the module";
    QTest::newRow("missing entry point") << QStringList{ "--module", KROVERLAY_INCOMPLETE_MODULE_PATH }
                                         << "the module has no entry point create_tsCustomView_kroverlay";
    QTest::newRow("bad scene") << QStringList{ KROVERLAY_EXAMPLES "/../tests/lsan.supp" } << "lsan.supp:1:";
    QTest::newRow("missing scene") << QStringList{ "/nonexistent/scene.json" } << "/nonexistent/scene.json: ";
    QTest::newRow("unknown language") << QStringList{ "--lang", "xx" } << "no translation for language xx";
}

void tst_editor::errorPaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runEditor(arguments);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(QLatin1Char('\n')).filter(QStringLiteral("overlay-editor: "));
    QCOMPARE(lines.size(), 1); // one message
    QVERIFY2(lines.first().startsWith(QLatin1String("overlay-editor: ")) && lines.first().contains(message), qPrintable(run.err));
}

void tst_editor::screenshots()
{
    QTemporaryDir dir;
    const Run run = runEditor({ QStringLiteral("--screenshot"), dir.path(), QStringLiteral("--lang"), QStringLiteral("de"),
                                QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json") });
    QCOMPARE(run.status, 0);
    const QStringList paths = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(paths.size(), 6); // one per overlay object of the demo scene
    for (const QString& p : paths) {
        QVERIFY2(p.startsWith(dir.path()) && p.endsWith(QLatin1String(".png")), qPrintable(p));
        QImage image(p);
        QVERIFY2(!image.isNull() && image.width() > 400, qPrintable(p));
    }
}

namespace {

// A scene file of text overlays with these names (and one transform).
QString writeScene(const QTemporaryDir& dir, const QStringList& names)
{
    QByteArray objects = R"({ "class": "Transform", "name": "Camera" })";
    for (const QString& name : names)
        objects += R"(, { "class": "Overlay2DText", "name": ")" + name.toUtf8() + R"(" })";
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({ "objects": [ )" + objects + " ] }") < 0)
        return QString();
    return path;
}

} // namespace

void tst_editor::screenshotsOfClashingNames()
{
    QTemporaryDir dir;
    const QStringList names = { "a b", "a_b", "a.b", "a/b", "A_B", QString(300, QLatin1Char('x')) };
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const Run run = runEditor({ QStringLiteral("--screenshot"), shots, writeScene(dir, names) });
    QCOMPARE(run.status, 0);
    const QStringList paths = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(paths.size(), names.size());
    QStringList files = QDir(shots).entryList(QDir::Files);
    QCOMPARE(files.size(), names.size()); // none overwrote another
    for (const QString& p : paths) {
        QVERIFY2(QFileInfo(p).fileName().size() <= 255, qPrintable(p));
        QVERIFY2(!QImage(p).isNull(), qPrintable(p));
    }
    QCOMPARE(QFileInfo(paths[0]).fileName(), QStringLiteral("a_b.png"));
    QCOMPARE(QFileInfo(paths[1]).fileName(), QStringLiteral("a_b-2.png"));
    QCOMPARE(QFileInfo(paths[4]).fileName(), QStringLiteral("A_B-5.png")); // also apart where case does not count
}

void tst_editor::screenshotsWithoutPanel()
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots/deeper"));
    const Run run = runEditor({ QStringLiteral("--screenshot"), shots, writeScene(dir, {}) });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("no object with a panel")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("shots"))));
}

// The second file cannot be written (a folder stands in its place): the
// first one, written already, goes again.
void tst_editor::screenshotsThatFailLeaveNothing()
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    QVERIFY(QDir().mkpath(shots + QStringLiteral("/Second.png")));
    const Run run = runEditor({ QStringLiteral("--screenshot"), shots,
                                writeScene(dir, { QStringLiteral("First"), QStringLiteral("Second") }) });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("Second.png")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QDir(shots).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "Second.png" }));
}

// Tab from the object list walks the view on show (its own tab order first,
// then every other focusable bound widget) before the call table; Shift+Tab
// walks the same stops backwards.
void tst_editor::tabReachesEveryBoundWidget()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int row = 0; row < window.scene()->getNumObjects(); ++row) {
        window.select(row);
        const QByteArray name = window.scene()->getObject(row)->getName();
        tsCustomView* view = window.view();
        QTRY_VERIFY(view->isVisible());
        QList<QWidget*> expected{ window.objectList() };
        for (QWidget* w : view->getTabOrder())
            expected.append(w);
        for (int i = 0; i < view->getWidgetList().count(); ++i) {
            QWidget* w = view->getWidgetList().at(i)->getWidget();
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !expected.contains(w))
                expected.append(w);
        }
        expected.append(window.callTable());
        expected.append(window.findChild<QLineEdit*>(QStringLiteral("ObjectFilter")));
        QVERIFY2(expected.size() > 3, name.constData());

        for (const bool forward : { true, false }) {
            window.objectList()->setFocus();
            QTRY_VERIFY(window.objectList()->hasFocus());
            QList<QWidget*> seen;
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                for (QWidget* w : expected) {
                    if (w == focus || w->isAncestorOf(focus))
                        focus = w;
                }
                seen.append(focus);
                QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
            }
            QList<QWidget*> want = expected;
            if (!forward)
                std::reverse(want.begin() + 1, want.end());
            QCOMPARE(seen, want);
            QCOMPARE(QApplication::focusWidget(), window.objectList()); // round and back
        }
    }
}

// The keyboard reaches "Reset to default" with Shift+F10 as with the Menu key.
void tst_editor::shiftF10OpensTheContextMenu()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("Score"));
    QLineEdit* box = s.box("XOffsetEdit");
    box->setFocus();
    QStringList entries;
    whenShown<QMenu>([&entries](QMenu* menu) {
        for (const QAction* a : menu->actions())
            entries << a->text();
        menu->close();
    });
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY2(entries.contains(QStringLiteral("Reset to default")), qPrintable(entries.join(QLatin1Char('|'))));
}

// F6 goes from the object list into the view on show (its first stop), on to
// the call table and round; Shift+F6 goes back. A generic view is a pane too.
void tst_editor::f6MovesBetweenThePanes()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    for (const char* object : { "Score", "Camera" }) {
        s.window.select(s.row(object));
        tsCustomView* view = s.window.view();
        QTRY_VERIFY(view->isVisible());
        s.window.objectList()->setFocus();
        QTRY_VERIFY(s.window.objectList()->hasFocus());
        const auto inView = [view] { return view->isAncestorOf(QApplication::focusWidget()); };
        s.press(QKeySequence(Qt::Key_F6));
        QVERIFY2(inView(), object);
        s.press(QKeySequence(Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), s.window.callTable());
        s.press(QKeySequence(Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), s.window.objectList());
        s.press(QKeySequence(Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), s.window.callTable());
        s.press(QKeySequence(Qt::SHIFT | Qt::Key_F6));
        QVERIFY2(inView(), object);
        // From deep inside the view as from its first stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(inView());
        s.press(QKeySequence(Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), s.window.objectList());
    }
}

// A tracked overlay with a negative origin: passing "(none)" on the way from
// one object to another must not clear it. The keys open the list; Return
// there picks, and picking "(none)" clears the negative origin as it should.
void tst_editor::walkingTheTrackedObjectListPicksNothing()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.window.select(s.row("BallSpeed"));
    auto* ref = s.window.panel()->findChild<tsSingleRef*>(QStringLiteral("TrackedObjectRef"));
    QAbstractItemView* list = static_cast<QComboBox*>(ref)->view();
    ref->setFocus();
    QTRY_VERIFY(ref->hasFocus());
    const auto unchanged = [&s] {
        return valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget") == "Transform::Ball"
            && valueText(*s.window.scene(), "BallSpeed", "setOrigin", 0) == "-0.2"
            && s.window.editor()->undoStack()->count() == 0;
    };

    QTest::keyClick(ref, Qt::Key_Up);
    QVERIFY(unchanged());
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0); // "(none)", only shown
    QVERIFY(unchanged());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(ref->currentText(), QStringLiteral("Ball"));
    QVERIFY(unchanged());
    for (const Qt::Key key : { Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp }) {
        QTest::keyClick(ref, key);
        QTRY_VERIFY(list->isVisible());
        ref->hidePopup();
        QVERIFY(unchanged());
    }
    // Nor does the wheel pick, focused or not.
    QWheelEvent wheel(QPointF(5, 5), ref->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ref, &wheel);
    QVERIFY(unchanged());

    // A pick from the keyboard: the list opened, "(none)" chosen, Return.
    QTest::keyClick(ref, Qt::Key_Up);
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget"), QByteArray(""));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setOrigin", 0), QByteArray("0"));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setOrigin", 1), QByteArray("0.1"));
    QCOMPARE(s.window.editor()->undoStack()->count(), 1);
}

// The View menu's keys zoom the panel on show and every panel shown after;
// the choice is kept for the next session, and a larger system font zooms by
// its share on top of it.
void tst_editor::zoomFromTheViewMenu()
{
    QSettings().remove(QStringLiteral("view/zoom"));
    const auto zoomOf = [](const Session& s, const char* object) {
        s.window.objectList()->setCurrentIndex(s.window.objectList()->model()->index(s.row(object), 0));
        return s.window.view()->getZoom();
    };
    {
        Session s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QCOMPARE(zoomOf(s, "Score"), 1.0);
        QWidget* form = s.window.panel()->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const qreal points = form->font().pointSizeF();
        s.window.objectList()->setFocus();
        s.press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(s.window.view()->getZoom(), 1.1);
        QCOMPARE(form->font().pointSizeF(), points * 1.1);
        s.press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        s.press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(s.window.view()->getZoom(), 0.9);
        QCOMPARE(zoomOf(s, "Sponsor"), 0.9);
        QCOMPARE(zoomOf(s, "Camera"), 0.9); // the generic view too
        s.press(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(s.window.view()->getZoom(), 1.0);
        QVERIFY(!action(s.window, "actionResetZoom")->isEnabled());
        for (int i = 0; i < 3; ++i)
            action(s.window, "actionZoomIn")->trigger();
        QCOMPARE(s.window.view()->getZoom(), 1.5);
        // Every font of a panel made at that zoom follows, a table's titles too.
        s.window.objectList()->setCurrentIndex(s.window.objectList()->model()->index(s.row("OffsideLine"), 0));
        for (const QHeaderView* titles : s.window.view()->findChildren<QHeaderView*>())
            QCOMPARE(titles->font().pointSizeF(), points * 1.5);
    }
    {
        Session kept;
        QCOMPARE(zoomOf(kept, "Score"), 1.5);
    }
    const QFont systemFont = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(systemFont);
        QSettings().remove(QStringLiteral("view/zoom"));
    });
    QFont large = systemFont;
    large.setPointSizeF(systemFont.pointSizeF() * 2);
    QApplication::setFont(large);
    Session larger;
    QCOMPARE(zoomOf(larger, "Score"), 3.0);
}

namespace {

// Clicks the object's row in the list, with the keys held.
void clickRow(Session& s, const char* object, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QListView* list = s.window.objectList();
    const QRect rect = list->visualRect(list->model()->index(s.row(object), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
}

QStringList namesOf(const std::vector<tsObject*>& objects)
{
    QStringList names;
    for (const tsObject* o : objects)
        names << QString::fromUtf8(o->getName());
    return names;
}

// The bound widget of the view on show for the call.
template <class W>
W* boundTo(const tsCustomView* view, const char* call)
{
    const tsWidgetList& list = view->getWidgetList();
    for (int i = 0; i < list.count(); ++i) {
        if (qstrcmp(list.at(i)->getApiCall(), call) == 0) {
            if (auto* w = dynamic_cast<W*>(list.at(i)))
                return w;
        }
    }
    return nullptr;
}

QString selectionCount(const Session& s)
{
    return s.window.findChild<QLabel*>(QStringLiteral("SelectionCount"))->text();
}

} // namespace

void tst_editor::severalObjectsAreEditedTogether()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    clickRow(s, "Score");
    clickRow(s, "BallSpeed", Qt::ControlModifier);
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Score", "BallSpeed" }));
    QCOMPARE(selectionCount(s), QStringLiteral("2 objects selected"));
    // Their class's panel, the texts they differ in shown as mixed.
    QVERIFY(s.window.panel());
    QCOMPARE(s.window.view()->getObjects().size(), size_t(2));
    auto* text = boundTo<QLineEdit>(s.window.view(), "setString");
    QVERIFY(text);
    QCOMPARE(text->text(), QString());
    QCOMPARE(text->placeholderText(), QStringLiteral("mixed"));
    QCOMPARE(boundTo<QCheckBox>(s.window.view(), "setFontTypeItalic")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(s.window.callTable()->rowCount(), 0); // no one object's calls

    // One edit reaches both, one undo takes it back from both.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("TOGETHER"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(valueText(*s.window.scene(), "Score", "setString"), QByteArray("TOGETHER"));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setString"), QByteArray("TOGETHER"));
    const QUndoStack* stack = s.window.editor()->undoStack();
    QCOMPARE(stack->count(), 1);
    s.pressInList(QKeySequence::Undo);
    QCOMPARE(valueText(*s.window.scene(), "Score", "setString"), QByteArray("HOME 2 : 1 AWAY"));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setString"), QByteArray("112 km/h"));
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Score", "BallSpeed" }));

    // The count, and the word, in German.
    EditorLanguage languages;
    QString error;
    QVERIFY(languages.select(QStringLiteral("de"), &error));
    QCoreApplication::processEvents();
    QCOMPARE(selectionCount(s), QStringLiteral("2 Objekte ausgewählt"));
    QCOMPARE(boundTo<QLineEdit>(s.window.view(), "setString")->placeholderText(), QStringLiteral("gemischt"));
    QVERIFY(languages.select(QStringLiteral("en"), &error));
    QCoreApplication::processEvents();

    // Redone from elsewhere, the step shows both objects again.
    clickRow(s, "Camera");
    action(s.window, "actionRedo")->trigger();
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Score", "BallSpeed" }));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setString"), QByteArray("TOGETHER"));

    // Shift+click takes the rows between, Shift+Down one more, a plain click one object.
    clickRow(s, "Sponsor");
    clickRow(s, "BallMarker", Qt::ShiftModifier);
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Sponsor", "BallMarker" }));
    QTest::keyClick(s.window.objectList(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Sponsor", "BallMarker", "Score" }));
    QCOMPARE(selectionCount(s), QStringLiteral("3 objects selected"));
    clickRow(s, "Camera");
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Camera" }));
    QCOMPARE(selectionCount(s), QString());
    // Ctrl+A takes them all.
    s.pressInList(QKeySequence::SelectAll);
    QCOMPARE(int(s.window.selectedObjects().size()), s.window.scene()->getNumObjects());
    QCOMPARE(selectionCount(s), QStringLiteral("%1 objects selected").arg(s.window.scene()->getNumObjects()));
}

void tst_editor::objectsOfDifferentClassesShareTheirCalls()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    clickRow(s, "Score");
    clickRow(s, "Distance", Qt::ControlModifier);
    // No panel fits both: the generic view of the calls both classes have.
    QVERIFY(!s.window.panel());
    auto* generic = qobject_cast<tsGenericView*>(s.window.view());
    QVERIFY(generic);
    QVERIFY(boundTo<tsCheckBox>(generic, "setBlinkingEnable"));
    QVERIFY(!boundTo<QLineEdit>(generic, "setString")); // Distance has no text
    auto* blink = boundTo<tsCheckBox>(generic, "setBlinkingEnable");
    const QByteArray scoreBlinks = valueText(*s.window.scene(), "Score", "setBlinkingEnable");
    blink->click();
    const QByteArray now = valueText(*s.window.scene(), "Score", "setBlinkingEnable");
    QCOMPARE(valueText(*s.window.scene(), "Distance", "setBlinkingEnable"), now);
    s.pressInList(QKeySequence::Undo);
    QCOMPARE(valueText(*s.window.scene(), "Score", "setBlinkingEnable"), scoreBlinks);
}

void tst_editor::duplicateAndRemoveTakeTheSelection()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    clickRow(s, "Score");
    clickRow(s, "OffsideLine", Qt::ControlModifier);
    // Copy takes both.
    action(s.window, "actionCopy")->trigger();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QLatin1String("\"Score\"")) && copied.contains(QLatin1String("\"OffsideLine\"")));
    QVERIFY(!copied.contains(QLatin1String("\"BallSpeed\"")));
    s.pressInList(QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(s.listed(), QStringList({ "Camera", "Ball", "Main", "Replay", "Sponsor", "BallMarker", "Score", "Score2",
                                       "BallSpeed", "OffsideLine", "OffsideLine2", "Distance" }));
    // The copies are selected, to go on with.
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Score2", "OffsideLine2" }));
    QUndoStack* stack = s.window.editor()->undoStack();
    QCOMPARE(stack->count(), 1);

    s.pressInList(QKeySequence::Delete);
    QCOMPARE(s.listed(), QStringList({ "Camera", "Ball", "Main", "Replay", "Sponsor", "BallMarker", "Score", "BallSpeed",
                                       "OffsideLine", "Distance" }));
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->undoText(), QStringLiteral("Remove 2 objects"));
    // Undo brings both back, and shows them together again.
    clickRow(s, "Camera");
    action(s.window, "actionUndo")->trigger();
    QCOMPARE(s.listed().size(), 12);
    QCOMPARE(namesOf(s.window.selectedObjects()), QStringList({ "Score2", "OffsideLine2" }));
    stack->undo();
    QCOMPARE(s.listed().size(), 10);
    QVERIFY(!s.window.isWindowModified());
}

// Several objects selected go to the clipboard together: pasted elsewhere,
// a reference of one to another follows it; cut, the others' references
// to them are cleared, once asked. Each is one step.
void tst_editor::cutCopyAndPasteTakeTheSelection()
{
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    clickRow(s, "Ball");
    clickRow(s, "Distance", Qt::ControlModifier);
    s.pressInList(QKeySequence::Copy);
    QCOMPARE(s.window.statusBar()->currentMessage(), QStringLiteral("Copied 2 objects"));

    EditorWindow other{ module() };
    other.show();
    QApplication::setActiveWindow(&other);
    other.objectList()->setFocus();
    QTest::keySequence(other.objectList(), QKeySequence::Paste);
    QCOMPARE(namesOf(other.selectedObjects()), QStringList({ "Ball", "Distance" }));
    QCOMPARE(valueText(*other.scene(), "Distance", "setTail"), QByteArray("Transform::Ball"));
    QCOMPARE(valueText(*other.scene(), "Distance", "setHead"), QByteArray(""));
    QCOMPARE(other.editor()->undoStack()->undoText(), QStringLiteral("Paste 2 objects"));

    QString asked;
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    s.pressInList(QKeySequence::Cut);
    QCOMPARE(asked, QStringLiteral("Ball, Distance are referred to by BallMarker, BallSpeed. Remove them and clear these references?"));
    QVERIFY(!s.window.scene()->findObject("Ball") && !s.window.scene()->findObject("Distance"));
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget"), QByteArray(""));
    QUndoStack* stack = s.window.editor()->undoStack();
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QCOMPARE(valueText(*s.window.scene(), "BallSpeed", "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(s.window.scene()->findObject("Distance")->getNumEntries("addChannel"), 1);
}

// Ctrl+A and Delete over a dozen transforms that text overlays track: the
// question names a few of each and counts the rest; undo gives back the scene
// as it was, the cleared references too, and redo takes it out again.
void tst_editor::removingALargeSelectionAsksBrieflyAndUndoesWhole()
{
    QByteArray json = R"({ "objects": [ { "class": "Channel", "name": "C0" })";
    for (int i = 0; i < 12; ++i) {
        const QByteArray n = QByteArray::number(i);
        json += R"(, { "class": "Transform", "name": "Pole)" + n + R"(" }, { "class": "Overlay2DText", "name": "Tag)" + n
            + R"(", "calls": [ ["setTrackingTarget", "Transform::Pole)" + n + R"("], ["addChannel", "Channel::C0"] ] })";
    }
    json += " ] }";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poles.scene.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(json) == json.size());
    file.close();
    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QByteArray before = window.scene()->toJson();

    window.findChild<QLineEdit*>(QStringLiteral("ObjectFilter"))->setText(QStringLiteral("Pole"));
    window.objectList()->setFocus();
    QTest::keySequence(window.objectList(), QKeySequence::SelectAll);
    QCOMPARE(window.selectedObjects().size(), size_t(12));
    QString asked;
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::keySequence(window.objectList(), QKeySequence::Delete);
    QCOMPARE(asked, QStringLiteral("Pole0, Pole1, Pole2, Pole3, Pole4, and 7 more are referred to by Tag0, Tag1, Tag2, "
                                   "Tag3, Tag4, and 7 more. Remove them and clear these references?"));
    QCOMPARE(window.scene()->getNumObjects(), 13);
    QCOMPARE(valueText(*window.scene(), "Tag11", "setTrackingTarget"), QByteArray(""));
    const QByteArray removed = window.scene()->toJson();
    QUndoStack* stack = window.editor()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Remove 12 objects"));
    stack->undo();
    QCOMPARE(window.scene()->toJson(), before);
    QCOMPARE(window.scene()->objectsOfClass("Transform").size(), size_t(12));
    stack->redo();
    QCOMPARE(window.scene()->toJson(), removed);
    stack->undo();
    QCOMPARE(window.scene()->toJson(), before);
}

QTEST_MAIN(tst_editor)
#include "tst_editor.moc"
