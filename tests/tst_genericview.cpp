// SPDX-License-Identifier: MIT
// The host's generic view: one row per call of a class, an editor per value
// that fits its type, range-checked like the panels' boxes, every edit told
// to the editor.
#include "tstSceneFixture.h"
#include "tsArray.h"
#include "tsCallCaption.h"
#include "tsCheckBox.h"
#include "tsColorSelect.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsGenericView.h"
#include "tsLabel.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"
#include "tsSpinBox.h"
#include "tstWhenShown.h"

#include <QUndoStack>
#include <QAccessible>
#include <QSpinBox>
#include <QCheckBox>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// A class with a call of every value type.
const QByteArray probeClass = R"({ "name": "Probe", "calls": [
    { "call": "setOn",     "args": [ { "type": "bool", "default": "true" } ] },
    { "call": "setCount",  "args": [ { "type": "int", "min": "0", "max": "10", "default": "3" } ] },
    { "call": "setGain",   "args": [ { "name": "gain", "type": "float", "min": "-1", "max": "1", "default": "0.5" } ] },
    { "call": "setLength", "args": [ { "type": "double", "min": "0" } ] },
    { "call": "setPos",    "args": [ { "type": "vec3d", "default": "0 0 0" } ] },
    { "call": "setDir",    "args": [ { "type": "vec3f", "default": "0 0 1" } ] },
    { "call": "setLabel",  "args": [ { "type": "string" } ] },
    { "call": "setFont",   "args": [ { "type": "enum", "values": [ "FONT_A", "FONT_B" ] } ] },
    { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform" } ] },
    { "call": "setTint",   "args": [ { "type": "color", "default": "1 1 1" } ] },
    { "call": "setImage",  "args": [ { "type": "file" } ] },
    { "call": "setSize",   "args": [ { "name": "w", "type": "int" }, { "name": "h", "type": "int" } ] },
    { "call": "addPoint",  "repeat": true, "args": [ { "name": "x", "type": "float" }, { "name": "y", "type": "float" } ] },
    { "call": "addChannel", "repeat": true, "args": [ { "type": "ref", "class": "Channel" } ] }
] })";

// An object of the probe class with the view already showing it. It starts with two calls set away
// from their defaults, setCount at 4 instead of 3 and setPos at 1 2 3 instead of 0 0 0, and the
// tests rely on those numbers.
struct Probe
{
    // The view takes its class, window and editor from the fixture, so f must be declared before
    // view: members are built in the order of declaration and destroyed in reverse, which also
    // lets the view go before what it points to.
    Probe() : f("Probe", R"(["setCount", "4"], ["setPos", "1 2 3"])", probeClass), view(f.object->getClassInfo(), &f.window, &f.editor)
    {
        // The constructor above gets the class only; the object whose values the editors show
        // arrives with this call.
        view.update(f.object, nullptr);
    }
    // The bound widgets of one call, in binding order.
    QList<tsCustomWidget*> widgetsOf(const char* call) const
    {
        // A caption is bound under the same call as its editors, so labels are left out. For
        // setPos this leaves three boxes, with y at index 1. A call name that matches nothing
        // gives an empty list, so callers that index the result must name a call of the probe
        // class.
        QList<tsCustomWidget*> found;
        for (int i = 0; i < view.getWidgetList().count(); ++i) {
            tsCustomWidget* w = view.getWidgetList().at(i);
            if (qstrcmp(w->getApiCall(), call) == 0 && !qobject_cast<tsLabel*>(w->getWidget()))
                found.append(w);
        }
        return found;
    }

    tstSceneFixture f;
    tsGenericView view;
};

} // namespace

// Tests that need the probe class build their own Probe, so edits and undo steps of one do not
// reach the next. Slots with a _data partner run once per row of it.
class tst_genericview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachTypeGetsItsEditor_data();
    void eachTypeGetsItsEditor();
    void rowsAreCaptionedAndTabbed();
    void numbersAreRangeChecked();
    void editsReachTheEditor();
    void callsAwayFromTheirDefaultAreMarked();
    void transformAndChannelAreEditable_data();
    void transformAndChannelAreEditable();
};

void tst_genericview::initTestCase()
{
    // The file dialog keeps its last folder and history in settings: the
    // tests', never the user's.
    QStandardPaths::setTestModeEnabled(true);
}

// The editor column is the exact class name, and count is the number of widgets bound for the
// call, captions aside: a vector has one box per component, two plain arguments have one box each,
// and a repeated call has a single widget for all its entries.
void tst_genericview::eachTypeGetsItsEditor_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<int>("count");
    QTest::newRow("bool") << QByteArray("setOn") << QByteArray("tsCheckBox") << 1;
    QTest::newRow("int") << QByteArray("setCount") << QByteArray("tsSpinBox") << 1;
    QTest::newRow("float") << QByteArray("setGain") << QByteArray("tsEditBox") << 1;
    QTest::newRow("double") << QByteArray("setLength") << QByteArray("tsEditBox") << 1;
    QTest::newRow("vec3d") << QByteArray("setPos") << QByteArray("tsEditBox") << 3;
    QTest::newRow("vec3f") << QByteArray("setDir") << QByteArray("tsEditBox") << 3;
    QTest::newRow("string") << QByteArray("setLabel") << QByteArray("tsEditBox") << 1;
    QTest::newRow("enum") << QByteArray("setFont") << QByteArray("tsDropList") << 1;
    QTest::newRow("ref") << QByteArray("setTarget") << QByteArray("tsSingleRef") << 1;
    QTest::newRow("color") << QByteArray("setTint") << QByteArray("tsColorSelect") << 1;
    QTest::newRow("file") << QByteArray("setImage") << QByteArray("tsEditBox") << 1;
    QTest::newRow("two values") << QByteArray("setSize") << QByteArray("tsSpinBox") << 2;
    QTest::newRow("repeated") << QByteArray("addPoint") << QByteArray("tsArray") << 1;
    // A repeated call whose one argument is a reference gets a list box, where addPoint with its
    // two floats gets a table.
    QTest::newRow("repeated ref") << QByteArray("addChannel") << QByteArray("tsRefListBox") << 1;
}

void tst_genericview::eachTypeGetsItsEditor()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, editor);
    QFETCH(int, count);
    Probe p;
    const QList<tsCustomWidget*> widgets = p.widgetsOf(call);
    // QCOMPARE leaves the test on a mismatch, so the fixed indices used further down are in range.
    QCOMPARE(widgets.size(), count);
    for (tsCustomWidget* w : widgets) {
        QCOMPARE(QByteArray(w->getWidget()->metaObject()->className()), editor);
        QCOMPARE(w->getApiClass(), "Probe");
        QVERIFY2(w->getWidget()->isEnabled(), call.constData());
        // An editor of a single value must be tied to that value. The table and the reference list
        // stand for a whole list of entries and are let through without one.
        QVERIFY(w->getPropVal() || w->isArrayWidget() || qobject_cast<tsRefListBox*>(w->getWidget()));
    }
    // Binding order has to be component order, since edits pick a box by its index.
    if (call == "setPos" || call == "setDir") {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(static_cast<tsEditBox*>(widgets[c]->getWidget())->getComponent(), c);
    }
    if (call == "setPos")
        QCOMPARE(static_cast<QLineEdit*>(widgets[2]->getWidget())->text(), QStringLiteral("3"));
    if (call == "setSize")
        QCOMPARE(widgets[1]->getApiArg(), "h");
    // The value the scene uses is kept as the item's data, so the check does not depend on the
    // text shown in the list.
    if (call == "setFont")
        QCOMPARE(static_cast<QComboBox*>(widgets[0]->getWidget())->itemData(1).toString(), QStringLiteral("FONT_B"));
    if (call == "setTarget")
        QCOMPARE(static_cast<tsSingleRef*>(widgets[0]->getWidget())->getChildClass(), "Transform");
    // One column per argument: x is column 0 and y column 1, titled by the argument names.
    if (call == "addPoint") {
        auto* array = static_cast<tsArray*>(widgets[0]->getWidget());
        QCOMPARE(array->columnCount(), 2);
        QCOMPARE(array->columnTitle(1), QStringLiteral("y"));
    }
    if (call == "setImage") {
        // The box and a browse button beside it, which F4 in the box stands for.
        QWidget* box = widgets[0]->getWidget();
        QVERIFY(box->parentWidget()->findChild<QToolButton*>());
        p.view.show();
        // The key press needs a box with keyboard focus, and focus is only given within the active
        // window.
        QApplication::setActiveWindow(&p.view);
        QVERIFY(QTest::qWaitForWindowActive(&p.view));
        box->setFocus();
        bool opened = false;
        // Set up before the key press, because opened is read as soon as keyClick returns.
        // Rejecting closes the dialog without choosing a file.
        whenShown<QFileDialog>([&opened](QFileDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        QTest::keyClick(box, Qt::Key_F4);
        QVERIFY(opened);
    }
}

void tst_genericview::rowsAreCaptionedAndTabbed()
{
    Probe p;
    QList<tsLabel*> captions;
    QList<QWidget*> focusable;
    for (int i = 0; i < p.view.getWidgetList().count(); ++i) {
        QWidget* w = p.view.getWidgetList().at(i)->getWidget();
        // Captions are kept apart from the tab stops; a bound widget that does not accept Tab
        // focus lands in neither list.
        if (auto* label = qobject_cast<tsLabel*>(w))
            captions << label;
        else if (w->focusPolicy() & Qt::TabFocus)
            focusable << w;
    }
    // One caption per call, not per editor: the 14 calls of the probe class give 14 captions,
    // though setPos alone has three boxes.
    QCOMPARE(captions.size(), int(p.f.object->getClassInfo()->getCalls().size()));
    // A caption reads as words, the call in its tooltip, and labels the
    // call's one editor.
    QCOMPARE(captions.first()->text(), QStringLiteral("On"));
    QCOMPARE(captions.first()->toolTip(), QStringLiteral("setOn"));
    QCOMPARE(captions.first()->buddy(), p.widgetsOf("setOn")[0]->getWidget());
    QCOMPARE(captions.last()->text(), QStringLiteral("Channel"));
    QCOMPARE(captions.last()->toolTip(), QStringLiteral("addChannel"));
    // An edit's step is named by the caption too.
    qobject_cast<QCheckBox*>(p.widgetsOf("setOn")[0]->getWidget())->click();
    QCOMPARE(p.f.editor.undoStack()->undoText(), QStringLiteral("Change On of Subject"));
    // Every editor is a tab stop, in row order.
    QCOMPARE(p.view.getTabOrder(), focusable);
    // The argument's own name is shown on a label as well. The comparison is case-sensitive, so a
    // caption reading Gain would not count as a match.
    bool gainLabelled = false;
    for (QLabel* label : p.view.findChildren<QLabel*>())
        gainLabelled |= label->text() == QLatin1String("gain");
    QVERIFY(gainLabelled);
}

void tst_genericview::numbersAreRangeChecked()
{
    Probe p;
    auto* count = static_cast<tsSpinBox*>(p.widgetsOf("setCount")[0]->getWidget());
    auto* gain = static_cast<tsEditBox*>(p.widgetsOf("setGain")[0]->getWidget());
    // The object's own 4, not the default of 3, which appears only in the tooltip.
    QCOMPARE(count->value(), 4);
    QCOMPARE(count->toolTip(), QStringLiteral("Default value: 3.  Valid range is 0 to 10."));
    // 4 plus 10 would be 14; the box stops at its maximum, and the 10 it stops at is what gets
    // written.
    count->stepBy(10);
    QCOMPARE(p.f.text("setCount"), QByteArray("10"));
    // Selecting first makes the typed 2 replace the text. Added to the end of 0.5 it would read
    // 0.52, which is within -1 to 1 and would be accepted.
    gain->selectAll();
    QTest::keyClicks(gain, QStringLiteral("2"));
    QCOMPARE(gain->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(gain->toolTip().contains(QStringLiteral("-1 to 1")));
    // Sent by hand in place of Enter or a loss of focus. The refused 2 is not written, and the box
    // goes back to the value the object still has.
    emit gain->editingFinished();
    QCOMPARE(p.f.text("setGain"), QByteArray("0.5"));
    QCOMPARE(gain->text(), QStringLiteral("0.5"));
}

// Edits go through the view's notify path, with the writing widget, as
// from a panel: the editor's undo takes them the same way.
void tst_genericview::editsReachTheEditor()
{
    Probe p;
    // The spies start after the Probe is built, so anything sent during the first update is not
    // counted. A changed value is expected on the first, a new entry of a repeated call on the
    // second.
    QSignalSpy values(&p.f.editor, &tsToolBasedEditor::valueChanged);
    QSignalSpy objects(&p.f.editor, &tsToolBasedEditor::objectChanged);
    tsCustomWidget* on = p.widgetsOf("setOn")[0];
    static_cast<QCheckBox*>(on->getWidget())->click();
    QCOMPARE(p.f.text("setOn"), QByteArray("false"));
    QCOMPARE(values.count(), 1);
    // The second argument of the signal is the widget that made the edit, which lets a receiver
    // tell the writer from other views of the value.
    QCOMPARE(values.at(0).at(1).value<tsCustomWidget*>(), on);

    // A box edits one component, but the call is written whole: with 1 2 3 stored, -7 in the y box
    // must give 1 -7 3, the other two untouched.
    auto* y = static_cast<tsEditBox*>(p.widgetsOf("setPos")[1]->getWidget());
    QVERIFY(y->edit(QStringLiteral("-7")));
    QCOMPARE(p.f.text("setPos"), QByteArray("1 -7 3"));
    QCOMPARE(values.count(), 2);

    // A combo box sends activated for a user's pick but not for an index set in code, so the test
    // sends it itself. The list shows the bare name Ball, while the stored reference carries the
    // class in front.
    auto* target = static_cast<tsSingleRef*>(p.widgetsOf("setTarget")[0]->getWidget());
    emit target->activated(target->findText(QStringLiteral("Ball")));
    QCOMPARE(p.f.text("setTarget"), QByteArray("Transform::Ball"));

    auto* points = static_cast<tsArray*>(p.widgetsOf("addPoint")[0]->getWidget());
    QVERIFY(points->addRow());
    QCOMPARE(objects.count(), 1);
    QCOMPARE(p.f.object->getNumEntries("addPoint"), 1);
    QVERIFY(p.f.editor.isModified());
}

// A call set away from its default has a bold caption, and a reader hears
// so after the tooltip of each of its editors; the default written back, or
// a new entry of a repeated call, changes the mark at once.
void tst_genericview::callsAwayFromTheirDefaultAreMarked()
{
    Probe p;
    // The counterpart of widgetsOf: same call, but only the caption. It gives null when there is
    // none.
    const auto caption = [&p](const char* call) {
        for (int i = 0; i < p.view.getWidgetList().count(); ++i) {
            tsCustomWidget* w = p.view.getWidgetList().at(i);
            if (qstrcmp(w->getApiCall(), call) == 0 && qobject_cast<tsCallCaption*>(w->getWidget()))
                return static_cast<tsCallCaption*>(w->getWidget());
        }
        // The cast keeps both return statements of the lambda at the same type, which a plain
        // nullptr would not.
        return static_cast<tsCallCaption*>(nullptr);
    };
    // Asks the accessibility interface, as a screen reader does, instead of reading the tooltip.
    const auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    const QString note = QStringLiteral("Changed from default.");
    auto* count = static_cast<QSpinBox*>(p.widgetsOf("setCount")[0]->getWidget());
    auto* z = p.widgetsOf("setPos")[2]->getWidget();
    auto* gain = static_cast<tsEditBox*>(p.widgetsOf("setGain")[0]->getWidget());
    auto* points = static_cast<tsArray*>(p.widgetsOf("addPoint")[0]->getWidget());

    // setCount and setPos were set by the Probe; setGain still has its default and addPoint has no
    // entries.
    QVERIFY(caption("setCount")->font().bold() && caption("setPos")->font().bold());
    QVERIFY(!caption("setGain")->font().bold() && !caption("addPoint")->font().bold());
    QCOMPARE(description(count), count->toolTip() + QStringLiteral("  ") + note);
    QVERIFY(description(z).endsWith(note));
    QCOMPARE(description(gain), gain->toolTip());

    // 3 is the default, so the mark must go as soon as it is written, with no update of the view
    // in between.
    count->setValue(3);
    QCOMPARE(p.f.text("setCount"), QByteArray("3"));
    QVERIFY(!caption("setCount")->font().bold());
    QCOMPARE(description(count), count->toolTip());
    QVERIFY(gain->edit(QStringLiteral("0.25")));
    QVERIFY(caption("setGain")->font().bold());
    QVERIFY(description(gain).endsWith(note));
    // The description follows a new tooltip (a refused entry's).
    gain->setToolTip(QStringLiteral("Out of range."));
    QCOMPARE(description(gain), QStringLiteral("Out of range.  ") + note);
    QVERIFY(points->addRow());
    QVERIFY(caption("addPoint")->font().bold());
    QVERIFY(description(points).endsWith(note));

    // Undo puts the mark back with the value.
    p.f.editor.undoStack()->undo();
    p.f.editor.undoStack()->undo();
    p.view.update(nullptr, nullptr);
    QVERIFY(!caption("setGain")->font().bold() && !caption("addPoint")->font().bold());

    // Zoomed, marked captions stay bold and grow with the others.
    const qreal size = caption("setGain")->font().pointSizeF();
    p.view.setZoom(1.5);
    QVERIFY(caption("setPos")->font().bold() && !caption("setGain")->font().bold());
    QCOMPARE(caption("setPos")->font().pointSizeF(), caption("setGain")->font().pointSizeF());
    QVERIFY(caption("setPos")->font().pointSizeF() > size);
    // Marking a caption after the zoom must change its weight only: it has to keep the zoomed size
    // and match one that was bold before.
    QVERIFY(gain->edit(QStringLiteral("0.25")));
    QVERIFY(caption("setGain")->font().bold());
    QCOMPARE(caption("setGain")->font().pointSizeF(), caption("setPos")->font().pointSizeF());
}

// The editors column counts bound widgets other than labels, so a vector value adds three to it.
void tst_genericview::transformAndChannelAreEditable_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("editors");
    QTest::newRow("Transform") << QByteArray("Transform") << 6;
    QTest::newRow("Channel") << QByteArray("Channel") << 2;
}

void tst_genericview::transformAndChannelAreEditable()
{
    QFETCH(QByteArray, className);
    QFETCH(int, editors);
    tstSceneFixture f(className.constData());
    tsGenericView view(f.object->getClassInfo(), &f.window, &f.editor);
    view.update(f.object, nullptr);
    view.resize(500, 300);
    view.show();
    // The visibility and width checks below need a view that is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int found = 0;
    for (int i = 0; i < view.getWidgetList().count(); ++i) {
        QWidget* w = view.getWidgetList().at(i)->getWidget();
        if (!qobject_cast<tsLabel*>(w)) {
            QVERIFY(w->isEnabled());
            QVERIFY(w->isVisible());
            ++found;
        }
    }
    QCOMPARE(found, editors);
    // The rows fill the view's width.
    QCOMPARE(view.contentsWidth(), view.viewport()->width());
}

// Supplies a main that creates the application object, which must exist before a widget is built,
// and then runs the slots.
QTEST_MAIN(tst_genericview)
#include "tst_genericview.moc"
