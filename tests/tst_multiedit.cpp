// SPDX-License-Identifier: MIT
// Several objects edited together in one view: a value that differs among
// them shows as mixed in each kind of bound widget (and says so to screen
// readers) while the values they share show as they are; an edit reaches
// every object as one undo step, a vector's component box changes that
// component only, and a panel's rule answers in each object on its own.
#include "krCustomViewFactory.h"
#include "tessoraWindow.h"
#include "tsArray.h"
#include "tsCheckBox.h"
#include "tsClassInfo.h"
#include "tsColorSelect.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsGenericView.h"
#include "tsLabel.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsRefListBox.h"
#include "tsScene.h"
#include "tsSingleRef.h"
#include "tsSlider.h"
#include "tsSpinBox.h"
#include "tsToolBasedEditor.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// One call for each kind of value, so that the generic view makes one widget of each kind. The
// tests lean on its details: the defaults stand in for what an object does not store, the enum
// order is free, and the two calls marked repeat may have no entry or several.
// classesShareOnlyCallsThatTakeTheSameValues also sets its own class against these ranges, so a
// change of setGain's -1 to 1 has to be weighed there too.
const char* const probeClass = R"({ "name": "Probe", "calls": [
    { "call": "setLabel", "args": [ { "type": "string" } ] },
    { "call": "setGain", "args": [ { "type": "float", "min": "-1", "max": "1", "default": "0" } ] },
    { "call": "setPos", "args": [ { "type": "vec3d" } ] },
    { "call": "setFlag", "args": [ { "type": "bool", "default": "false" } ] },
    { "call": "setFont", "args": [ { "type": "enum", "values": ["FONT_A", "FONT_B", "FONT_C"] } ] },
    { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform" } ] },
    { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10", "default": "0" } ] },
    { "call": "setTint", "args": [ { "type": "color", "default": "1 1 1" } ] },
    { "call": "addChannel", "repeat": true, "args": [ { "type": "ref", "class": "Channel" } ] },
    { "call": "addPoint", "repeat": true, "args": [ { "name": "x", "type": "float" }, { "name": "y", "type": "float" } ] }
] })";

// A scene with two Transforms, two Channels and two objects A and B of the
// class, each with the calls given, and an edit session.
struct Pair
{
    // Each calls argument is the inside of a JSON array: call arrays set apart by commas, or
    // nothing for an object that stores no call. The text goes into the scene as it is, without
    // escaping.
    Pair(const char* className, const QByteArray& aCalls, const QByteArray& bCalls)
    {
        // References in the call texts name an object by class and name, so "Transform::Ball" is
        // the second Transform here and "Channel::Main" the first Channel. Rows that use another
        // name need an object added to this list.
        const QByteArray json = R"({ "classes": [ )" + QByteArray(probeClass) + R"( ], "objects": [
            { "class": "Transform", "name": "Camera" },
            { "class": "Transform", "name": "Ball" },
            { "class": "Channel", "name": "Main" },
            { "class": "Channel", "name": "Replay" },
            { "class": ")" + QByteArray(className) + R"(", "name": "A", "calls": [ )" + aCalls + R"( ] },
            { "class": ")" + QByteArray(className) + R"(", "name": "B", "calls": [ )" + bCalls + R"( ] } ] })";
        QString error;
        if (!scene.loadJson(json, &error))
            qWarning("scene did not load: %s", qPrintable(error));
        a = scene.findObject("A");
        b = scene.findObject("B");
    }
    // A call's values in the object: each entry's value texts, entries
    // apart by "|".
    static QByteArray text(const tsObject* o, const char* call)
    {
        // Two addPoint entries of 0.1, 0.2 and 0, 0 give "0.1 0.2|0 0". An object without an entry
        // gives an empty text, and so does one entry whose only value is empty, so this text does
        // not tell the two apart.
        QByteArrayList entries;
        for (int e = 0; e < o->getNumEntries(call); ++e) {
            const tsProperty* p = o->getEntry(call, e);
            QByteArrayList values;
            for (int v = 0; v < p->getNumPropVals(); ++v) {
                // QByteArray copies the characters, so the value outlives this buffer, which goes
                // at the end of each turn.
                guString t;
                values.append(QByteArray(p->getPropVal(v)->getValue(t)));
            }
            entries.append(values.join(' '));
        }
        return entries.join('|');
    }
    // The tests count and undo steps on the editor's own stack, which is where the edits made
    // through the widgets arrive.
    QUndoStack* stack() const { return editor.undoStack(); }

    // The order of these members matters: the editor takes the scene's address, so the scene is
    // made before it and, as members go in reverse order, destroyed after it.
    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor{ &scene };
    // Found by name in the scene once it is loaded; nothing here deletes them.
    tsObject* a = nullptr;
    tsObject* b = nullptr;
};

// The generic view of the class, editing A and B together.
struct GenericPair : Pair
{
    // The base is complete before the view is made, so the class information of A, the window and
    // the editor can be passed on here.
    GenericPair(const QByteArray& aCalls, const QByteArray& bCalls)
        : Pair("Probe", aCalls, bCalls), view(new tsGenericView(a->getClassInfo(), &window, &editor))
    {
        view->resize(700, 700);
        // A comes first, and the order counts: the rows about the "first object's value" mean A's,
        // and it is B that is judged as one of the others.
        view->showObjects({ a, b });
        view->show();
    }
    // The widget bound to the call (and vector component).
    template <class W = tsCustomWidget>
    W* widget(const char* call, int component = -1) const
    {
        // A caption carries the same call as the widget it stands beside, so labels are passed
        // over. Only edit boxes are told apart by component: for setPos and 1, the boxes of
        // components 0 and 2 are skipped. Other kinds match on the call alone, whatever component
        // is asked for.
        const tsWidgetList& list = view->getWidgetList();
        for (int i = 0; i < list.count(); ++i) {
            tsCustomWidget* w = list.at(i);
            const auto* box = dynamic_cast<tsEditBox*>(w);
            const bool caption = dynamic_cast<tsLabel*>(w);
            // The first match decides. If it is not a W the result is null, and the search does
            // not go on to a later widget.
            if (qstrcmp(w->getApiCall(), call) == 0 && !caption && (!box || box->getComponent() == component))
                return dynamic_cast<W*>(w);
        }
        return nullptr;
    }
    // Declared in the derived struct, so the view is destroyed before the editor and the window
    // that it was given.
    std::unique_ptr<tsGenericView> view;
};

// What a widget shows when it shows mixed values; never one object's value.
bool showsMixed(tsCustomWidget* w)
{
    // An empty box is not enough, since objects may well share an empty text; the placeholder
    // tells the two cases apart.
    if (auto* box = dynamic_cast<tsEditBox*>(w))
        return box->text().isEmpty() && box->placeholderText() == QLatin1String("mixed");
    if (auto* box = dynamic_cast<tsCheckBox*>(w))
        return box->checkState() == Qt::PartiallyChecked;
    // Asked of the widget behind the binding, so that this one branch serves both the drop list
    // and the object selector. No entry may be current, and no text of an entry may be left
    // standing.
    if (auto* list = dynamic_cast<QComboBox*>(w->getWidget()))
        return list->currentIndex() == -1 && list->currentText().isEmpty();
    if (auto* spin = dynamic_cast<tsSpinBox*>(w))
        return spin->text().isEmpty();
    // The icon has to be gone as well as the text changed, or the button could still show the
    // colour of one object.
    if (auto* color = dynamic_cast<tsColorSelect*>(w))
        return color->text() == QLatin1String("mixed") && color->icon().isNull();
    if (auto* slider = dynamic_cast<tsSlider*>(w))
        return slider->showsMixed();
    // A list is mixed as soon as one item is partly ticked. With Main in both objects and Replay
    // only in B, Main is ticked, Replay is partly ticked, and the list counts as mixed.
    if (auto* refs = dynamic_cast<tsRefListBox*>(w)) {
        for (int i = 0; i < refs->count(); ++i) {
            if (refs->item(i)->checkState() == Qt::PartiallyChecked)
                return true;
        }
        return false;
    }
    // A table has no mark for a single row, so it shows mixed by being disabled and empty. An
    // enabled table without rows means that the objects share having no entries.
    if (auto* array = dynamic_cast<tsArray*>(w))
        return !array->isEnabled() && array->rowCount() == 0;
    // Labels end here, so a caption never counts as mixed, even beside a widget that does.
    return false;
}

// Gives to the values of the call that from holds.
void copyCall(const tsObject* from, tsObject* to, const char* call)
{
    // Surplus entries go from the end, which leaves the indexes of the others as they are. The
    // loop also stops when a removal is refused; otherwise the count would not fall and it would
    // not end.
    while (to->getNumEntries(call) > from->getNumEntries(call)
           && to->removeProperty(to->getEntry(call, to->getNumEntries(call) - 1))) {
    }
    // Entries that the target lacks are added on the way: copying one addPoint row to an object
    // without rows adds one entry and then fills its two values. The values are set on the objects
    // themselves, not through a widget, so the caller has to update the view afterwards.
    for (int e = 0; e < from->getNumEntries(call); ++e) {
        const tsProperty* source = from->getEntry(call, e);
        tsProperty* target = to->getEntry(call, e) ? to->getEntry(call, e) : to->addProperty(call);
        for (int v = 0; v < source->getNumPropVals(); ++v)
            target->getPropVal(v)->setVariant(source->getPropVal(v)->getVariant());
    }
}

// Gives the text that a screen reader gets as the description. A widget without an accessible
// interface gives an empty string, so a comparison with "mixed" fails instead of reading through a
// null pointer.
QString describedAs(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

// Picks the entry with that text, as a click in the open list does.
void pick(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    // In a helper this check returns from the helper only: the test is marked as failed, and the
    // caller goes on to its next line.
    QVERIFY(index >= 0);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is emitted by hand. It is sent even when the entry was current already,
    // as picking the same entry again would do.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Types a text as a user would, in place of what the box holds, and ends with Return so that an
// edit written only when it is finished is written too.
void typeAndFinish(QWidget* box, const QString& text)
{
    box->setFocus();
    // Selecting everything first makes the typed text replace the old one; otherwise it would be
    // put in at the cursor.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A module panel of the class, editing A and B together.
struct PanelPair : Pair
{
    // The factory picks the panel from the class information, so className decides which panel is
    // tested. As in GenericPair, the base is built first, because A and the editor are needed
    // here.
    PanelPair(const char* className, const QByteArray& aCalls, const QByteArray& bCalls)
        : Pair(className, aCalls, bCalls), view(krCustomViewFactory::create(a->getClassInfo(), &window, &editor))
    {
        view->resize(700, 500);
        view->showObjects({ a, b });
        view->show();
    }
    // Looks the widget up by its Qt object name. The result is null when no child has that name or
    // when the child is not a W.
    template <class W = QWidget>
    W* widget(const char* name) const
    {
        return view->findChild<W*>(QLatin1String(name));
    }
    // Gone before the editor and the window of the base, as in GenericPair.
    std::unique_ptr<tsCustomView> view;
};

} // namespace

// Each test, and each row of a test with data, builds its own pair, so no edit or undo step is
// carried from one to the next. Qt Test takes the rows for a slot from the slot of the same name
// ending in _data.
class tst_multiedit : public QObject
{
    Q_OBJECT
private slots:
    void differingValueShowsMixed_data();
    void differingValueShowsMixed();
    void othersAreJudgedFromWhatTheyStore_data();
    void othersAreJudgedFromWhatTheyStore();
    void editReachesEveryObjectAsOneStep_data();
    void editReachesEveryObjectAsOneStep();
    void moduleBoxEditsEachObjectsOwnValue();
    void sliderOverMixedValues();
    void originRuleAnswersInEachObject();
    void oneObjectIsEditedAlone();
    void mixedWordFollowsTheLanguage();
    void classesShareOnlyCallsThatTakeTheSameValues();
};

// In each row the objects differ in the one call that is named, and A holds a value that is not
// empty: once B is made like A, an edit box must show a text.
void tst_multiedit::differingValueShowsMixed_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("aCalls");
    QTest::addColumn<QByteArray>("bCalls");
    QTest::newRow("text box") << QByteArray("setLabel") << -1 << QByteArray(R"(["setLabel", "left"])")
                              << QByteArray(R"(["setLabel", "right"])");
    QTest::newRow("number box") << QByteArray("setGain") << -1 << QByteArray(R"(["setGain", "0.25"])")
                                << QByteArray(R"(["setGain", "-0.5"])");
    // Only the second component differs, 2 against 5. The box of component 1 is to be mixed, while
    // the boxes for 1 and 3 show their values, although all three belong to the same call.
    QTest::newRow("vector component") << QByteArray("setPos") << 1 << QByteArray(R"(["setPos", "1 2 3"])")
                                      << QByteArray(R"(["setPos", "1 5 3"])");
    QTest::newRow("check box") << QByteArray("setFlag") << -1 << QByteArray(R"(["setFlag", "true"])")
                               << QByteArray(R"(["setFlag", "false"])");
    QTest::newRow("drop list") << QByteArray("setFont") << -1 << QByteArray(R"(["setFont", "FONT_B"])")
                               << QByteArray(R"(["setFont", "FONT_C"])");
    // One object refers to Ball and the other to nothing. No reference is a value like any other
    // here, so the pair is mixed.
    QTest::newRow("object selector") << QByteArray("setTarget") << -1 << QByteArray(R"(["setTarget", "Transform::Ball"])")
                                     << QByteArray(R"(["setTarget", ""])");
    QTest::newRow("spin box") << QByteArray("setCount") << -1 << QByteArray(R"(["setCount", "2"])")
                              << QByteArray(R"(["setCount", "3"])");
    QTest::newRow("colour") << QByteArray("setTint") << -1 << QByteArray(R"(["setTint", "1 0 0"])")
                            << QByteArray(R"(["setTint", "0 0 1"])");
    // Main is in both objects and Replay only in B, which gives a ticked and a partly ticked item
    // in the same list.
    QTest::newRow("object list") << QByteArray("addChannel") << -1 << QByteArray(R"(["addChannel", "Channel::Main"])")
                                 << QByteArray(R"(["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"])");
    // One row against none. Making B like A then has to add an entry, not just change one.
    QTest::newRow("table") << QByteArray("addPoint") << -1 << QByteArray(R"(["addPoint", "0.1", "0.2"])")
                           << QByteArray();
}

void tst_multiedit::differingValueShowsMixed()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QByteArray, aCalls);
    QFETCH(QByteArray, bCalls);
    GenericPair p(aCalls, bCalls);
    tsCustomWidget* differing = p.widget(call, component);
    QVERIFY(differing);
    QVERIFY(showsMixed(differing));
    QCOMPARE(describedAs(differing->getWidget()), QStringLiteral("mixed"));
    // The context menu copies no one object's value (lists of entries have no value to copy).
    if (call != "addChannel" && call != "addPoint")
        QVERIFY(differing->copyValue().isNull());
    // Every value the two share shows as it is.
    const tsWidgetList& list = p.view->getWidgetList();
    // The loop takes in the captions and, in the vector row, the two other boxes of the same call,
    // so it also catches a mark that spreads from one component to its neighbours.
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i) != differing)
            QVERIFY2(!showsMixed(list.at(i)), list.at(i)->getApiCall());
    }
    // The list as a whole is mixed, but the channel that both objects name must still be fully
    // ticked.
    if (call == "addChannel") {
        auto* refs = static_cast<tsRefListBox*>(differing);
        QCOMPARE(refs->findItems(QStringLiteral("Main"), Qt::MatchExactly).value(0)->checkState(), Qt::Checked);
    }

    // Made alike, B shows what both hold, and nothing is mixed.
    copyCall(p.a, p.b, call);
    // copyCall went past the editor, so the widgets learn of the change only here. With both
    // arguments null, the objects shown stay the same.
    p.view->update(nullptr, nullptr);
    QVERIFY(!showsMixed(differing));
    QVERIFY(describedAs(differing->getWidget()) != QLatin1String("mixed"));
    // It is not enough that the mark is gone: the box must now hold the shared value, such as
    // "left".
    if (auto* box = dynamic_cast<tsEditBox*>(differing))
        QVERIFY(!box->text().isEmpty());
}

void tst_multiedit::othersAreJudgedFromWhatTheyStore_data()
{
    QTest::addColumn<QByteArray>("aCalls");
    QTest::addColumn<QByteArray>("bCalls");
    QTest::addColumn<QByteArray>("mixedCall");
    // A stores 0 and B stores nothing. The class's default for setGain is 0 as well, so the values
    // are equal and no call is expected to be mixed.
    QTest::newRow("A holds the initial value") << QByteArray(R"(["setGain", "0"])") << QByteArray() << QByteArray();
    // Now A's 0.5 is compared with the default 0 that stands for B's missing value, and the two
    // differ.
    QTest::newRow("A holds another") << QByteArray(R"(["setGain", "0.5"])") << QByteArray() << QByteArray("setGain");
    // The same the other way round: A stores nothing, so its default false meets B's true.
    QTest::newRow("B holds another") << QByteArray() << QByteArray(R"(["setFlag", "true"])") << QByteArray("setFlag");
    QTest::newRow("B names a channel") << QByteArray() << QByteArray(R"(["addChannel", "Channel::Main"])")
                                       << QByteArray("addChannel");
}

// Showing several objects reads the values that each stores and the class's
// initial values for the rest, and makes none of the others whole: thousands
// selected at once would each be.
void tst_multiedit::othersAreJudgedFromWhatTheyStore()
{
    QFETCH(QByteArray, aCalls);
    QFETCH(QByteArray, bCalls);
    QFETCH(QByteArray, mixedCall);
    GenericPair p(aCalls, bCalls);
    const tsWidgetList& list = p.view->getWidgetList();
    for (int i = 0; i < list.count(); ++i) {
        // The caption of the mixed call has the same call name but does not show values, so it is
        // expected to stay unmarked.
        const bool differs = mixedCall == list.at(i)->getApiCall() && !dynamic_cast<tsLabel*>(list.at(i));
        QVERIFY2(showsMixed(list.at(i)) == differs, list.at(i)->getApiCall());
    }
    // A pair with the same calls that was never put in a view gives the number to compare with. If
    // showing B had filled in its missing calls, B would store more properties than its double. A
    // is left out of the comparison.
    const Pair unshown("Probe", aCalls, bCalls);
    QCOMPARE(p.b->storedProperties().size(), unshown.b->storedProperties().size());
}

void tst_multiedit::editReachesEveryObjectAsOneStep_data()
{
    // The column carries the action as an int, and the test turns it back with an enum of its own.
    // Both lists must have the same names in the same order, or a row would run another row's
    // action.
    enum Action { Type, Click, Pick, SetColor, Tick, AddRow, SetCell, PasteValue };
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("aCalls");
    QTest::addColumn<QByteArray>("bCalls");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("aAfter");
    QTest::addColumn<QByteArray>("bAfter");
    QTest::newRow("text box over mixed") << QByteArray("setLabel") << -1 << QByteArray(R"(["setLabel", "left"])")
                                         << QByteArray(R"(["setLabel", "right"])") << int(Type) << QStringLiteral("both")
                                         << QByteArray("both") << QByteArray("both");
    // Typed as the first object's value, it is still an edit of the other.
    QTest::newRow("first's value typed over mixed")
        << QByteArray("setGain") << -1 << QByteArray(R"(["setGain", "0.25"])") << QByteArray(R"(["setGain", "-0.5"])")
        << int(Type) << QStringLiteral("0.25") << QByteArray("0.25") << QByteArray("0.25");
    // Each object keeps its own other components: 1 2 3 becomes 1 9 3, and 4 5 6 becomes 4 9 6.
    // Writing A's whole vector to both would give B 1 9 3.
    QTest::newRow("one component of a vector")
        << QByteArray("setPos") << 1 << QByteArray(R"(["setPos", "1 2 3"])") << QByteArray(R"(["setPos", "4 5 6"])")
        << int(Type) << QStringLiteral("9") << QByteArray("1 9 3") << QByteArray("4 9 6");
    // A click on a partly checked box sets true in both objects, so B changes although A already
    // held that value. The input column is not used.
    QTest::newRow("check box over mixed") << QByteArray("setFlag") << -1 << QByteArray(R"(["setFlag", "true"])")
                                          << QByteArray(R"(["setFlag", "false"])") << int(Click) << QString()
                                          << QByteArray("true") << QByteArray("true");
    QTest::newRow("drop list") << QByteArray("setFont") << -1 << QByteArray(R"(["setFont", "FONT_B"])")
                               << QByteArray(R"(["setFont", "FONT_C"])") << int(Pick) << QStringLiteral("FONT_B")
                               << QByteArray("FONT_B") << QByteArray("FONT_B");
    // B stores no target at all, so the edit has to give it one. The list shows the bare name,
    // while the object stores it with its class.
    QTest::newRow("object selector") << QByteArray("setTarget") << -1 << QByteArray(R"(["setTarget", "Transform::Ball"])")
                                     << QByteArray() << int(Pick) << QStringLiteral("Camera")
                                     << QByteArray("Transform::Camera") << QByteArray("Transform::Camera");
    // The typed 2 is what A already holds. An edit dropped as "no change" after a look at A alone
    // would leave B at 3.
    QTest::newRow("spin box, first's value") << QByteArray("setCount") << -1 << QByteArray(R"(["setCount", "2"])")
                                             << QByteArray(R"(["setCount", "3"])") << int(Type) << QStringLiteral("2")
                                             << QByteArray("2") << QByteArray("2");
    QTest::newRow("colour") << QByteArray("setTint") << -1 << QByteArray(R"(["setTint", "1 0 0"])")
                            << QByteArray(R"(["setTint", "0 0 1"])") << int(SetColor) << QStringLiteral("#00ff00")
                            << QByteArray("0 1 0") << QByteArray("0 1 0");
    QTest::newRow("partly ticked object") << QByteArray("addChannel") << -1 << QByteArray()
                                          << QByteArray(R"(["addChannel", "Channel::Replay"])") << int(Tick)
                                          << QStringLiteral("Replay") << QByteArray("Channel::Replay")
                                          << QByteArray("Channel::Replay");
    // The context menu's Paste value, of the first object's own value.
    QTest::newRow("first's value pasted over mixed")
        << QByteArray("setFlag") << -1 << QByteArray(R"(["setFlag", "true"])") << QByteArray(R"(["setFlag", "false"])")
        << int(PasteValue) << QStringLiteral("true") << QByteArray("true") << QByteArray("true");
    // Both tables start alike, since a table that shows mixed is disabled. The new row starts with
    // 0 in both columns.
    QTest::newRow("table row") << QByteArray("addPoint") << -1 << QByteArray(R"(["addPoint", "0.1", "0.2"])")
                               << QByteArray(R"(["addPoint", "0.1", "0.2"])") << int(AddRow) << QString()
                               << QByteArray("0.1 0.2|0 0") << QByteArray("0.1 0.2|0 0");
    // Row 0, column 1 is the y of the only point, so 0.2 becomes 0.7 and x stays at 0.1.
    QTest::newRow("table cell") << QByteArray("addPoint") << -1 << QByteArray(R"(["addPoint", "0.1", "0.2"])")
                                << QByteArray(R"(["addPoint", "0.1", "0.2"])") << int(SetCell) << QStringLiteral("0.7")
                                << QByteArray("0.1 0.7") << QByteArray("0.1 0.7");
}

void tst_multiedit::editReachesEveryObjectAsOneStep()
{
    // Must list the same names in the same order as the enum in the data function, whose numbers
    // arrive here as plain ints.
    enum Action { Type, Click, Pick, SetColor, Tick, AddRow, SetCell, PasteValue };
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QByteArray, aCalls);
    QFETCH(QByteArray, bCalls);
    QFETCH(int, action);
    QFETCH(QString, input);
    QFETCH(QByteArray, aAfter);
    QFETCH(QByteArray, bAfter);
    GenericPair p(aCalls, bCalls);
    // The texts are read before the edit, so that undo is measured against what the objects really
    // held, also where a row gives an object no call.
    const QByteArray aBefore = Pair::text(p.a, call);
    const QByteArray bBefore = Pair::text(p.b, call);
    tsCustomWidget* w = p.widget(call, component);
    QVERIFY(w);
    switch (Action(action)) {
    case Type: typeAndFinish(w->getWidget(), input); break;
    case Click: static_cast<tsCheckBox*>(w)->click(); break;
    case Pick: pick(static_cast<QComboBox*>(w->getWidget()), input); break;
    case SetColor: QVERIFY(static_cast<tsColorSelect*>(w)->setColor(QColor(input))); break;
    case Tick: {
        auto* refs = static_cast<tsRefListBox*>(w);
        QListWidgetItem* item = refs->findItems(input, Qt::MatchExactly).value(0);
        // The item must start out partly ticked, or the row would not test the step from "some of
        // the objects" to "all of them".
        QCOMPARE(item->checkState(), Qt::PartiallyChecked);
        item->setCheckState(Qt::Checked);
        break;
    }
    case AddRow: QVERIFY(static_cast<tsArray*>(w)->addRow()); break;
    case SetCell: QVERIFY(static_cast<tsArray*>(w)->setCell(0, 1, input.toUtf8())); break;
    case PasteValue: QVERIFY(w->pasteValue(input.toUtf8())); break;
    }
    QCOMPARE(Pair::text(p.a, call), aAfter);
    QCOMPARE(Pair::text(p.b, call), bAfter);
    // Two objects were written, yet one undo has to take back both.
    QCOMPARE(p.stack()->count(), 1);
    QVERIFY(!showsMixed(w));

    p.stack()->undo();
    QCOMPARE(Pair::text(p.a, call), aBefore);
    QCOMPARE(Pair::text(p.b, call), bBefore);
    // Rows that began with different values must show as mixed again, and the table rows, which
    // began alike, must not. The comparison is repeated while events are processed, so the widget
    // may catch up after undo has returned.
    QTRY_COMPARE(showsMixed(w), aBefore != bBefore);
    p.stack()->redo();
    QCOMPARE(Pair::text(p.a, call), aAfter);
    QCOMPARE(Pair::text(p.b, call), bAfter);
}

// The module's own box writes as it is typed in; each object keeps the
// values the edit did not touch.
void tst_multiedit::moduleBoxEditsEachObjectsOwnValue()
{
    // Only the y values, 0.3 and -0.4, show whether each object kept its own: the typed x ends up
    // the same in both.
    PanelPair p("Overlay2DText", R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "0.2", "0.3"])",
                R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "0.6", "-0.4"])");
    auto* x = p.widget<QLineEdit>("XOffsetEdit");
    x->setFocus();
    // The whole text is selected so that the keys replace it.
    x->selectAll();
    // Four keys pass through several texts on the way to 0.55, and all of them must end up in the
    // single undo step counted below.
    QTest::keyClicks(x, QStringLiteral("0.55"));
    QTest::keyClick(x, Qt::Key_Tab);
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("0.55 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.55 -0.4"));
    QCOMPARE(p.stack()->count(), 1);
    p.stack()->undo();
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("0.2 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.6 -0.4"));
}

void tst_multiedit::sliderOverMixedValues()
{
    // The x values differ and the y values are equal, so one slider must be mixed while its
    // neighbour in the same call is not.
    PanelPair p("Overlay2DText", R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "0.2", "0.3"])",
                R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "0.6", "0.3"])");
    auto* x = p.widget<tsSlider>("XOffsetSlider");
    auto* y = p.widget<tsSlider>("YOffsetSlider");
    QVERIFY(x->showsMixed());
    QVERIFY(!y->showsMixed());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(x);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("mixed"));
    // A drag is one step, for both objects.
    x->setFocus();
    // Pressing and releasing the handle bound the drag. The positions are hundredths, so 30, 40
    // and 70 stand for 0.3, 0.4 and 0.7, and only the last may remain.
    x->setSliderDown(true);
    for (int position : { 30, 40, 70 })
        x->setSliderPosition(position);
    x->setSliderDown(false);
    QVERIFY(!x->showsMixed());
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("0.7"));
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("0.7 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.7 0.3"));
    QCOMPARE(p.stack()->count(), 1);
    // Undo goes back to where each object was before the drag, 0.2 and 0.6, not to a position
    // passed on the way.
    p.stack()->undo();
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("0.2 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.6 0.3"));
    QVERIFY(x->showsMixed());
}

// Picking no target clears each overlay's own negative components, and no
// other: the first's rule is not copied to the second.
void tst_multiedit::originRuleAnswersInEachObject()
{
    // The objects are negative in different components. Copying A's result to both would give B "0
    // 0.3" in place of its own "0.2 0".
    PanelPair p("Overlay2DText", R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "-0.5", "0.3"])",
                R"(["setTrackingTarget", "Transform::Camera"], ["setOrigin", "0.2", "-0.4"])");
    auto* target = p.widget<tsSingleRef>("TrackedObjectRef");
    // The targets differ, so no entry is current before the pick.
    QCOMPARE(target->currentIndex(), -1);
    pick(target, QStringLiteral("(none)"));
    QCOMPARE(Pair::text(p.a, "setTrackingTarget"), QByteArray(""));
    QCOMPARE(Pair::text(p.b, "setTrackingTarget"), QByteArray(""));
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("0 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.2 0"));
    // The two new targets and the two cleared components belong to one step, and the undo below
    // brings all four back.
    QCOMPARE(p.stack()->count(), 1);
    QCOMPARE(p.view->getObject(), p.a);
    QCOMPARE(p.widget<QLineEdit>("YOffsetEdit")->text(), QStringLiteral("0.3"));

    p.stack()->undo();
    QCOMPARE(Pair::text(p.a, "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(Pair::text(p.b, "setTrackingTarget"), QByteArray("Transform::Camera"));
    QCOMPARE(Pair::text(p.a, "setOrigin"), QByteArray("-0.5 0.3"));
    QCOMPARE(Pair::text(p.b, "setOrigin"), QByteArray("0.2 -0.4"));
}

// Showing another object on its own ends the editing of several: an edit
// then reaches that object alone, and nothing shows as mixed.
void tst_multiedit::oneObjectIsEditedAlone()
{
    GenericPair p(R"(["setLabel", "left"])", R"(["setLabel", "right"])");
    // Naming an object here replaces the pair that the view was showing. From then on B's value is
    // shown and only B is written.
    p.view->update(p.b, nullptr);
    auto* box = p.widget<tsEditBox>("setLabel");
    QCOMPARE(box->text(), QStringLiteral("right"));
    QVERIFY(box->edit(QStringLiteral("alone")));
    QCOMPARE(Pair::text(p.a, "setLabel"), QByteArray("left"));
    QCOMPARE(Pair::text(p.b, "setLabel"), QByteArray("alone"));
}

void tst_multiedit::mixedWordFollowsTheLanguage()
{
    // B stores no tint, so A's red is compared with the default 1 1 1. That makes the colour mixed
    // as well as the label, and gives two kinds of widget whose word has to change.
    GenericPair p(R"(["setLabel", "left"], ["setTint", "1 0 0"])", R"(["setLabel", "right"])");
    auto* box = p.widget<tsEditBox>("setLabel");
    auto* color = p.widget<tsColorSelect>("setTint");
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/tshost/i18n/tshost_de.qm")));
    // Installing a translator makes Qt post language change events to the windows, so the widgets
    // have their new words only after the events have been processed.
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(box->placeholderText(), QStringLiteral("gemischt"));
    QCOMPARE(describedAs(box), QStringLiteral("gemischt"));
    QCOMPARE(color->text(), QStringLiteral("gemischt"));
    // Taking the translator out again checks the way back to "mixed" and leaves the tests that
    // follow without the German texts.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(box->placeholderText(), QStringLiteral("mixed"));
}

// Objects of different classes are edited through the calls their classes
// share; a call whose values one class keeps in another range, or does
// not let the user write, is not shared, or an edit would store in the
// other objects what they refuse.
void tst_multiedit::classesShareOnlyCallsThatTakeTheSameValues()
{
    // Probe and Gauge agree on setLabel and setCount. They differ on setGain, where 1.5 fits -2 to
    // 2 but not -1 to 1, and on setFlag, which is readonly in Gauge. No objects are needed, as
    // only the classes are compared.
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(R"({ "classes": [ )" + QByteArray(probeClass) + R"(,
        { "name": "Gauge", "calls": [
            { "call": "setLabel", "args": [ { "type": "string" } ] },
            { "call": "setGain", "args": [ { "type": "float", "min": "-2", "max": "2", "default": "0" } ] },
            { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10", "default": "0" } ] },
            { "call": "setFlag", "args": [ { "type": "bool", "default": "false", "readonly": true } ] } ] } ],
        "objects": [] })",
                             &error),
             qPrintable(error));
    // The shared class information is an object of its own, owned by the caller.
    const std::unique_ptr<tsClassInfo> shared = tsClassInfo::sharedBy({ scene.findClass("Probe"), scene.findClass("Gauge") });
    QVERIFY(shared->findCall("setLabel"));
    QVERIFY(shared->findCall("setCount"));
    QVERIFY(!shared->findCall("setGain"));
    QVERIFY(!shared->findCall("setFlag"));
}

// Makes a main that runs all the slots. The moc output is included below because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_multiedit)
#include "tst_multiedit.moc"
