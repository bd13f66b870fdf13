// SPDX-License-Identifier: MIT
// The range-checked edit box: value texts, validation while typing, tooltips,
// revert on focus-out, ranges set at run time, vector components, locale.
#include "tsRangableEditBox.h"
#include "tstGermanLocale.h"
#include "tstRefusedMark.h"
#include "tstSceneFixture.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QUndoStack>

#include <cfloat>
#include <optional>
#include <utility>

namespace {

// The class the fixture loads for a Box. Its calls cover the cases the box tells apart: two bounds
// with a default, no bounds, a default alone, a range alone, an int bound on one side only,
// vectors, a string, a read-only argument and a repeatable call with a key. The tooltips and data
// rows below repeat these numbers, so a changed bound or default has to be changed there too.
const QByteArray probeClass = R"({ "name": "Probe", "calls": [
    { "call": "setGain", "args": [ { "name": "x", "type": "float", "min": "-1", "max": "1", "default": "0" } ] },
    { "call": "setFree", "args": [ { "type": "float" } ] },
    { "call": "setSpeed", "args": [ { "type": "float", "default": "2.5" } ] },
    { "call": "setDistance", "args": [ { "type": "double", "min": "0", "max": "1000" } ] },
    { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10", "default": "5" } ] },
    { "call": "setLevel", "args": [ { "type": "int", "min": "0" } ] },
    { "call": "setDepth", "args": [ { "type": "int", "max": "10" } ] },
    { "call": "setPos", "args": [ { "type": "vec3d" } ] },
    { "call": "setDir", "args": [ { "type": "vec3f" } ] },
    { "call": "setName", "args": [ { "type": "string" } ] },
    { "call": "setLocked", "args": [ { "type": "float", "readonly": true } ] },
    { "call": "addTag", "repeat": true, "args": [ { "name": "key", "type": "string" },
                                                  { "name": "weight", "type": "float", "min": "0", "max": "1" } ] } ] })";

// One edit box bound to one call of a Probe object, in a view that also holds a second line edit
// to take the focus away.
struct Box
{
    // The calls argument lists the object's stored calls, such as ["setGain", "0.25"]. Left empty,
    // setGain reads as its default, "0", which several tests rely on.
    explicit Box(const char* call, const char* arg = nullptr, const char* key = nullptr, const QByteArray& calls = QByteArray())
        : fixture("Probe", calls, probeClass), view(fixture)
    {
        // Stands for the line edit of a designed form that the box replaces.
        // takesThePlaceholdersPlace() expects this name and this geometry on the box itself.
        auto* placeholder = new QLineEdit(view.form);
        placeholder->setObjectName(QStringLiteral("ValueEdit"));
        placeholder->setGeometry(40, 30, 80, 20);
        // A second widget that accepts the focus. Without it leave() would have nowhere to send
        // the focus, and the focus-out path could not be reached.
        other = new QLineEdit(view.form);
        other->move(200, 30);
        box = view.bind(new tsRangableEditBox(placeholder, "Probe", call, arg, key));
    }
    // Refreshes the view from the fixture's object. The box has no validator before its first
    // refresh, so tests call this before they type or set text.
    void update() { view.update(fixture.object, nullptr); }
    // For tests that send keys or depend on focus-out. Tests that only call setText() do without
    // it.
    void showActive()
    {
        view.show();
        // A widget has the keyboard focus only while its window is the active one, so the window
        // is activated and waited for before the box asks for the focus.
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
    }
    // Read from the palette, not from painted pixels, so it works on a view that was not shown.
    QColor textColor() const { return box->palette().color(QPalette::Text); }
    // True for pure red only. On other palettes the box may pick another shade, which is why
    // refusedTextIsMarkedOnAnyBase() works with textColor() instead.
    bool red() const { return textColor() == QColor(Qt::red); }
    // Ends the edit the way a user does by clicking elsewhere: the box gets a focus-out, which is
    // when it puts back the stored text after a refused edit.
    void leave()
    {
        other->setFocus();
        QTRY_VERIFY(!box->hasFocus());
    }

    // Has to stay declared before the view: members are built in this order and the view is built
    // from the fixture. On destruction the view goes first, while the fixture still exists.
    tstSceneFixture fixture;
    tstView view;
    QLineEdit* other;
    tsRangableEditBox* box;
};

// Wraps a float for setRange(), which takes a bound only when its type is that of the value.
gcVariant floatValue(float v)
{
    gcVariant value(gcVariant::Float);
    value.setFloat(v);
    return value;
}

// Counts the events of one type that reach a widget.
class EventCounter : public QObject
{
public:
    // Counting starts here, so events from earlier set-up are left out. Qt drops the filter by
    // itself when the counter is destroyed.
    EventCounter(QWidget* w, QEvent::Type type) : type(type) { w->installEventFilter(this); }
    // Returning false passes the event on, so the widget behaves as it would without the counter.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a match and 0 for any other event.
        count += event->type() == type;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data runs first and
// fills the rows for the slot of the same name. The tests build their own boxes, so no row sees
// what an earlier one left behind.
class tst_rangableeditbox : public QObject
{
    Q_OBJECT
private slots:
    void takesThePlaceholdersPlace();
    void valueTexts_data();
    void valueTexts();
    void typingOutOfRangeTurnsRedAndWritesNothing();
    void refusedTextIsMarkedOnAnyBase_data();
    void refusedTextIsMarkedOnAnyBase();
    void boundsAreInclusive_data();
    void boundsAreInclusive();
    void storedValueOutsideTheRangeShowsRed_data();
    void storedValueOutsideTheRangeShowsRed();
    void focusOutRestoresTheStoredText();
    void focusOutUndoesARefusedEdit_data();
    void focusOutUndoesARefusedEdit();
    void refusedTextKeepsTheValueFromBeforeTheEdit_data();
    void refusedTextKeepsTheValueFromBeforeTheEdit();
    void undoingAKeystrokeGivesTheStoredValueBack();
    void refusedEditGoesBackToAChangeMadeElsewhere();
    void refreshLeavesAnUnchangedBoxAlone();
    void tooltips_data();
    void tooltips();
    void validatorByType_data();
    void validatorByType();
    void noRangeMeansNoLimit();
    void hiddenHidesAndDoesNotBind();
    void disabledKeepsItsText();
    void missingPropertyOrUnmatchedKeyDisables();
    void readOnlyDisables();
    void keyPicksTheEntry();
    void sharedKeyEditsTheFirst();
    void setRangeTakesOnlyMatchingBounds();
    void setRangeChangesTheValidatorInPlace();
    void setRangeMovesBothIntBounds();
    void anotherValueTypeGetsAnotherValidator();
    void vectorComponents_data();
    void vectorComponents();
    void vectorNeverEnteredStaysSo();
    void propertiesSetTheTag();
    void castsByName();
    void germanLocale();
    void keypadDecimalTypesThePoint_data();
    void keypadDecimalTypesThePoint();
};

// The box has to take over name, geometry and parent, since code that looks the widget up by its
// name must find the box.
void tst_rangableeditbox::takesThePlaceholdersPlace()
{
    Box b("setGain");
    QCOMPARE(b.box->objectName(), QStringLiteral("ValueEdit"));
    QCOMPARE(b.box->geometry(), QRect(40, 30, 80, 20));
    QCOMPARE(b.box->parentWidget(), b.view.form);
    // One match means the placeholder is no longer found in the form under that name; two would
    // make a lookup by name ambiguous.
    QCOMPARE(b.view.form->findChildren<QLineEdit*>(QStringLiteral("ValueEdit")).size(), 1);
    QVERIFY(b.box->alignment() & Qt::AlignLeft);
    QVERIFY(!b.box->validator()); // none before the first update
}

// A component of -1 shows the whole value; 0, 1 and 2 pick one number of a vector.
void tst_rangableeditbox::valueTexts_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");

    // Numbers show the shortest text that reads back to them: every digit
    // the value holds, and no more.
    QTest::newRow("float half") << QByteArray("setGain") << -1 << QByteArray("0.5") << "0.5";
    // Six significant digits, a common default for printing floats, would show 0.123457 here and
    // fail the row.
    QTest::newRow("float eight digits") << QByteArray("setFree") << -1 << QByteArray("0.12345678") << "0.12345678";
    // The nearest float to 0.1 is about 0.100000001; the row wants the short text that reads back
    // to the same float.
    QTest::newRow("float tenth") << QByteArray("setFree") << -1 << QByteArray("0.1") << "0.1";
    QTest::newRow("double third") << QByteArray("setDistance") << -1 << QByteArray("0.3333333333333333")
                                  << "0.3333333333333333";
    QTest::newRow("integer") << QByteArray("setCount") << -1 << QByteArray("7") << "7";
    QTest::newRow("text") << QByteArray("setName") << -1 << QByteArray("probe one") << "probe one";
    // At least the twelve significant digits a double component was once cut to.
    QTest::newRow("double component") << QByteArray("setPos") << 1 << QByteArray("1 0.123456789012345 3")
                                      << "0.123456789012345";
    QTest::newRow("float component") << QByteArray("setDir") << 2 << QByteArray("1 2 0.12345678") << "0.12345678";
}

// The stored text goes straight into the value and is then shown by one refresh. Both the shown
// text and the stored text are compared, so a box that rewrites the value while showing it fails.
void tst_rangableeditbox::valueTexts()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);

    Box b(call.constData());
    b.box->setComponent(component);
    QVERIFY(b.fixture.value(call.constData())->setValue(stored.constData()));
    // Made after setValue() so that only notifications caused by the refresh are counted.
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.update();
    QCOMPARE(b.box->text(), shown);
    // With the cursor at 0, a text wider than the box shows its leading digits.
    QCOMPARE(b.box->cursorPosition(), 0);
    QVERIFY(b.box->isEnabled());
    QCOMPARE(spy.count(), 0); // showing writes nothing
    QCOMPARE(b.fixture.text(call.constData()), stored);
}

// The keystroke is not blocked: the box shows "2" in red while the stored value stays at its
// default of 0 and nobody is notified.
void tst_rangableeditbox::typingOutOfRangeTurnsRedAndWritesNothing()
{
    Box b("setGain");
    b.update();
    b.showActive();
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("2"));
    QCOMPARE(b.box->text(), QStringLiteral("2"));
    QCOMPARE(b.textColor(), QColor(Qt::red));
    QCOMPARE(b.box->toolTip(), QStringLiteral("This value is out of range.  The valid range is -1 to 1"));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0"));
    QCOMPARE(spy.count(), 0);

    // Setting text from code takes the same path as typing. 0.5 lies within -1 to 1, so colour and
    // tooltip go back to normal and the value is written with one notification.
    b.box->setText(QStringLiteral("0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    QCOMPARE(spy.count(), 1);
    // The signal carries the changed value and the widget that changed it, so a receiver can tell
    // where a change came from.
    QCOMPARE(spy.at(0).at(0).value<tsPropVal*>(), b.fixture.value("setGain"));
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(b.box));
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
}

// The rows come from the shared helper, which has to supply the "palette" column fetched below.
void tst_rangableeditbox::refusedTextIsMarkedOnAnyBase_data()
{
    tstRefusedMark::addPaletteRows();
}

// Accepted text takes the palette's text colour; refused text is a red that
// reads on the base, in a frame of that red, until the box shows an accepted
// value again.
void tst_rangableeditbox::refusedTextIsMarkedOnAnyBase()
{
    QFETCH(QPalette, palette);
    Box b("setGain");
    // Set on the view before the refresh, so that the box inherits the palette and takes its
    // normal text colour from it.
    b.view.setPalette(palette);
    b.update();
    b.showActive();
    QCOMPARE(b.textColor(), palette.color(QPalette::Text));
    QVERIFY(!tstRefusedMark::framedIn(b.box, Qt::red));
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("2"));
    // The shade is read from the box, not assumed to be pure red, because it depends on the base
    // colour. The frame must then have this very shade.
    const QColor refused = b.textColor();
    QVERIFY2(tstRefusedMark::readableRed(refused, palette), qPrintable(refused.name()));
    QVERIFY(tstRefusedMark::framedIn(b.box, refused));
    b.leave();
    QCOMPARE(b.textColor(), palette.color(QPalette::Text));
    QVERIFY(!tstRefusedMark::framedIn(b.box, refused));
}

// Rows that are taken use text already in the form it is stored in, such as "1" and not "1.0",
// because the test compares the stored text with the typed text.
void tst_rangableeditbox::boundsAreInclusive_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("float minimum") << QByteArray("setGain") << "-1" << true;
    QTest::newRow("float maximum") << QByteArray("setGain") << "1" << true;
    QTest::newRow("float above") << QByteArray("setGain") << "1.0001" << false;
    QTest::newRow("integer minimum") << QByteArray("setCount") << "0" << true;
    QTest::newRow("integer maximum") << QByteArray("setCount") << "10" << true;
    QTest::newRow("integer above") << QByteArray("setCount") << "11" << false;
    QTest::newRow("integer below") << QByteArray("setCount") << "-1" << false;
    QTest::newRow("double maximum") << QByteArray("setDistance") << "1000" << true;
    // A side without a bound is open as far as an int goes.
    QTest::newRow("minimum only, above it") << QByteArray("setLevel") << "5" << true;
    // The largest 32-bit int. Together with -2147483648 below it shows that an open side reaches
    // the very end of the type.
    QTest::newRow("minimum only, far above") << QByteArray("setLevel") << "2147483647" << true;
    QTest::newRow("minimum only, below") << QByteArray("setLevel") << "-1" << false;
    QTest::newRow("maximum only, below it") << QByteArray("setDepth") << "-5" << true;
    QTest::newRow("maximum only, far below") << QByteArray("setDepth") << "-2147483648" << true;
    QTest::newRow("maximum only, above") << QByteArray("setDepth") << "11" << false;
}

// For "1.0001" in setGain the box turns red and the stored text is still the "0" read before
// typing. For "1" the text stays normal and "1" is stored.
void tst_rangableeditbox::boundsAreInclusive()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    Box b(call.constData());
    b.update();
    // Taken after the refresh and before the edit; this is what a refused text has to leave in
    // place.
    const QByteArray before = b.fixture.text(call.constData());
    b.box->setText(typed);
    QCOMPARE(b.red(), !taken);
    QCOMPARE(b.fixture.text(call.constData()), taken ? typed.toLatin1() : before);
}

// Unlike the typed cases, the value here is already out of range when the box first shows it.
void tst_rangableeditbox::storedValueOutsideTheRangeShowsRed_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("tip");
    const QString gainError = QStringLiteral("This value is out of range.  The valid range is -1 to 1");
    QTest::newRow("float above") << QByteArray("setGain") << QByteArray("5") << true << gainError;
    QTest::newRow("float below") << QByteArray("setGain") << QByteArray("-1.5") << true << gainError;
    QTest::newRow("float within") << QByteArray("setGain") << QByteArray("0.5") << false
                                  << "Default value: 0.  Valid range is -1 to 1.";
    QTest::newRow("integer above") << QByteArray("setCount") << QByteArray("12") << true
                                   << "This value is out of range.  The valid range is 0 to 10";
}

// The box marks such a value but neither clamps nor writes it: a stored 5 in a range of -1 to 1 is
// shown in red and stays 5, and the editor does not count as modified.
void tst_rangableeditbox::storedValueOutsideTheRangeShowsRed()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, stored);
    QFETCH(bool, red);
    QFETCH(QString, tip);

    // Scene files carry such values; the value takes any number of its type.
    Box b(call.constData(), nullptr, nullptr, R"([")" + call + R"(", ")" + stored + R"("])");
    QVERIFY(b.fixture.loaded);
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    // The second pass has nothing new to show. It would catch a box that loses its red or its
    // error tooltip when the value has not changed.
    for (int refresh = 0; refresh < 2; ++refresh) {
        b.update();
        QCOMPARE(b.box->text(), QString::fromLatin1(stored));
        QCOMPARE(b.red(), red);
        QCOMPARE(b.box->toolTip(), tip);
    }
    QCOMPARE(b.fixture.text(call.constData()), stored);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!b.fixture.editor.isModified());
}

// Neither "-" nor "-3" is accepted, so nothing was written on the way and leaving only has to
// restore text, colour and tooltip. focusOutUndoesARefusedEdit() covers edits whose start was
// written.
void tst_rangableeditbox::focusOutRestoresTheStoredText()
{
    Box b("setGain", nullptr, nullptr, R"(["setGain", "0.25"])");
    b.update();
    b.showActive();
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("-3"));
    QCOMPARE(b.textColor(), QColor(Qt::red));
    b.leave();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.25"));

    // The start of a long value shows, not its end.
    Box d("setDistance", nullptr, nullptr, R"(["setDistance", "123.456789012345"])");
    d.update();
    d.showActive();
    // Puts the cursor at the end without selecting, so a cursor at 0 after leaving shows that the
    // focus-out moved it.
    d.box->end(false);
    QTest::keyClicks(d.box, QStringLiteral("x"));
    d.leave();
    QCOMPARE(d.box->text(), QStringLiteral("123.456789012345"));
    QCOMPARE(d.box->cursorPosition(), 0);
}

// In "component accepted", "7" is accepted, "7e" is refused because the exponent is missing, and
// "7e1" reads as 70, so the vector ends as 1 70 3.
void tst_rangableeditbox::focusOutUndoesARefusedEdit_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("returned"); // typed and ended with Return first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("after");

    // "1" was accepted on its way to "1.5", and written: leaving puts 0.3 back.
    QTest::newRow("out of range") << QByteArray("setGain") << -1 << QByteArray("0.3") << "" << "1.5" << QByteArray("0.3");
    QTest::newRow("decimal comma") << QByteArray("setGain") << -1 << QByteArray("0.3") << "" << "0,5" << QByteArray("0.3");
    QTest::newRow("refused from the start") << QByteArray("setGain") << -1 << QByteArray("0.3") << "" << "-" << QByteArray("0.3");
    QTest::newRow("ends accepted") << QByteArray("setGain") << -1 << QByteArray("0.3") << "" << "0.75" << QByteArray("0.75");
    QTest::newRow("component") << QByteArray("setPos") << 1 << QByteArray("1 2 3") << "" << "7e" << QByteArray("1 2 3");
    QTest::newRow("component accepted") << QByteArray("setPos") << 1 << QByteArray("1 2 3") << "" << "7e1" << QByteArray("1 70 3");
    // Return ended the first edit: the refused second one goes back to it.
    QTest::newRow("after Return") << QByteArray("setGain") << -1 << QByteArray("0.3") << "0.75" << "1.5" << QByteArray("0.75");
    // A whole vector has no validator to hold back Return on refused text.
    QTest::newRow("refused Return, vector") << QByteArray("setPos") << -1 << QByteArray("1 2 3") << "4 5 6x" << "7"
                                            << QByteArray("1 2 3");
}

// Stores a value, may run a first edit ended with Return, then types the row's keys over it and
// leaves. The value must be the last accepted text, or the one from before the edit if the edit
// ended refused.
void tst_rangableeditbox::focusOutUndoesARefusedEdit()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QByteArray, stored);
    QFETCH(QString, returned);
    QFETCH(QString, keys);
    QFETCH(QByteArray, after);

    Box b(call.constData(), nullptr, nullptr, R"([")" + call + R"(", ")" + stored + R"("])");
    b.box->setComponent(component);
    b.update();
    b.showActive();
    // The focus stays in the box after Return, so the keys that follow are a second edit within
    // one visit. Which value a refused second edit goes back to depends on whether the first text
    // was accepted.
    if (!returned.isEmpty()) {
        b.box->selectAll();
        QTest::keyClicks(b.box, returned);
        QTest::keyClick(b.box, Qt::Key_Return);
    }
    b.box->selectAll();
    QTest::keyClicks(b.box, keys);
    // Made after the typing so that it counts only what leaving causes.
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.leave();
    QCOMPARE(b.fixture.text(call.constData()), after);
    QCOMPARE(spy.count(), 0); // the value was put back as the text was refused
    // A component box shows its own number as stored, so "7e1" has become "70" by now; a
    // whole-value box shows the full text.
    QCOMPARE(b.box->text(), component == -1 ? QString::fromLatin1(after)
                                            : QString::fromLatin1(after.split(' ').at(component)));
    QVERIFY(!b.red());
}

// The first character of the refused text must be acceptable alone and must change the value, as
// the test checks that it was written: "1" of "12", "0" of "0,25", "7" of "7e".
void tst_rangableeditbox::refusedTextKeepsTheValueFromBeforeTheEdit_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("refused"); // its start is accepted on the way
    QTest::addColumn<QString>("accepted"); // typed over it
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("out of range") << QByteArray("setGain") << -1 << QByteArray("0.3") << "12" << "0.5" << QByteArray("0.5");
    QTest::newRow("decimal comma") << QByteArray("setGain") << -1 << QByteArray("0.3") << "0,25" << "0.25"
                                   << QByteArray("0.25");
    QTest::newRow("component") << QByteArray("setPos") << 1 << QByteArray("1 2 3") << "7e" << "7e1" << QByteArray("1 70 3");
}

// Whoever reads the scene while the box is red (a save, the call list, a
// slider on the same value) finds the value from before the edit, never the
// valid start of the refused text; the undo step holds only accepted text.
void tst_rangableeditbox::refusedTextKeepsTheValueFromBeforeTheEdit()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QByteArray, stored);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    QFETCH(QByteArray, after);

    Box b(call.constData(), nullptr, nullptr, R"([")" + call + R"(", ")" + stored + R"("])");
    b.box->setComponent(component);
    b.update();
    b.showActive();
    b.box->selectAll();
    // Traced for "12": "1" is within -1 to 1 and replaces 0.3 in the scene. The "2" then makes 12,
    // which is out of range, so 0.3 has to come back at once and not only on focus-out.
    QTest::keyClick(b.box, refused.at(0).toLatin1());
    QVERIFY(!b.red());
    QVERIFY(b.fixture.text(call.constData()) != stored); // accepted keystrokes are written as they come
    QTest::keyClicks(b.box, refused.mid(1));
    QVERIFY(b.red());
    QCOMPARE(b.box->text(), refused);
    QCOMPARE(b.fixture.text(call.constData()), stored);
    // The accepted first character must not leave an undo step behind, nor mark the scene as
    // modified, once the text has turned red.
    QCOMPARE(b.fixture.editor.undoStack()->count(), 0);
    QVERIFY(!b.fixture.editor.isModified());

    b.box->selectAll();
    QTest::keyClicks(b.box, accepted);
    QCOMPARE(b.fixture.text(call.constData()), after);
    // Typing "0.5" writes more than once, yet the edit is a single undo step. One undo therefore
    // goes back to the value from before the first keystroke.
    QCOMPARE(b.fixture.editor.undoStack()->count(), 1);
    b.fixture.editor.undoStack()->undo();
    QCOMPARE(b.fixture.text(call.constData()), stored);
}

// The value must come back exactly, not merely close to it, when a keystroke is taken back.
void tst_rangableeditbox::undoingAKeystrokeGivesTheStoredValueBack()
{
    Box b("setFree", nullptr, nullptr, R"(["setFree", "0.12345678"])");
    b.update();
    b.showActive();
    const float stored = b.fixture.value("setFree")->getVariant().getFloat();
    b.box->end(false);
    // The text is now 0.123456789. Neighbouring floats are about 7.5e-9 apart here and the text
    // moved by 9e-9, so it reads as a different float.
    QTest::keyClick(b.box, Qt::Key_9);
    QVERIFY(b.fixture.value("setFree")->getVariant().getFloat() != stored);
    QTest::keyClick(b.box, Qt::Key_Backspace);
    QCOMPARE(b.fixture.value("setFree")->getVariant().getFloat(), stored);
    QCOMPARE(b.fixture.text("setFree"), QByteArray("0.12345678"));

    // Text that reads as the stored value is no edit.
    Box c("setFree", nullptr, nullptr, R"(["setFree", "0.12345678"])");
    c.update();
    c.showActive();
    QSignalSpy spy(&c.fixture.editor, &tsToolBasedEditor::valueChanged);
    c.box->end(false);
    // A trailing zero changes the text but not the number, so there must be no write, no
    // notification and no modified flag.
    QTest::keyClick(c.box, Qt::Key_0);
    QCOMPARE(c.box->text(), QStringLiteral("0.123456780"));
    c.leave();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!c.fixture.editor.isModified());
    QCOMPARE(c.fixture.text("setFree"), QByteArray("0.12345678"));
}

// A value changed elsewhere while the box has the focus (a slider on the
// same value) is what a refused edit goes back to; the box's own accepted
// keystrokes are not, whatever refreshes come between.
void tst_rangableeditbox::refusedEditGoesBackToAChangeMadeElsewhere()
{
    // The value goes from 0.25 to 0.3 elsewhere, to 0.5 by the box, and then 1.5 is refused. The
    // box must return to 0.3.
    Box b("setGain", nullptr, nullptr, R"(["setGain", "0.25"])");
    b.update();
    b.showActive();
    // Writing to the value directly stands for another widget changing it while this box has the
    // focus.
    QVERIFY(b.fixture.value("setGain")->setValue("0.3"));
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.3"));
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("0.5"));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    // At this refresh the stored 0.5 is the box's own writing. Taking it for a change from
    // elsewhere would make the refused edit end at 0.5.
    b.update();
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("1.5"));
    QVERIFY(b.red());
    b.leave();
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.3"));
    QCOMPARE(b.box->text(), QStringLiteral("0.3"));
}

// Views may refresh often, so a refresh with nothing new must not disturb the text, the cursor,
// the tooltip, the palette or the validator.
void tst_rangableeditbox::refreshLeavesAnUnchangedBoxAlone()
{
    Box b("setGain");
    b.update();
    b.box->setText(QStringLiteral("0.50")); // written as 0.5
    // A refresh that sets the text again would move the cursor to 0, so a cursor still at 2 shows
    // that the text was left alone.
    b.box->setCursorPosition(2);
    // Becomes null if the validator is deleted, so a new validator that happens to get the same
    // address is not mistaken for the old one.
    const QPointer<const QValidator> validator = b.box->validator();
    // Both counters are installed after the text was set, so the refreshes below are the only
    // source of what they count.
    EventCounter tips(b.box, QEvent::ToolTipChange);
    EventCounter palettes(b.box, QEvent::PaletteChange);
    b.update();
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.50"));
    QCOMPARE(b.box->cursorPosition(), 2);
    QCOMPARE(tips.count, 0);
    QCOMPARE(palettes.count, 0);
    QVERIFY(validator);
    QCOMPARE(b.box->validator(), validator.data());

    // A value changed elsewhere is shown.
    b.fixture.value("setGain")->setValue("0.25");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    QCOMPARE(b.box->cursorPosition(), 0);

    // Refused text is no value: a refresh puts the stored one back.
    b.box->setText(QStringLiteral("-3"));
    QVERIFY(b.red());
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    QVERIFY(!b.red());
}

// An empty string means no tooltip at all. An argument without a range has no range message to
// give, so its error text is empty even where a default exists.
void tst_rangableeditbox::tooltips_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("error");

    QTest::newRow("default and range") << QByteArray("setGain") << "Default value: 0.  Valid range is -1 to 1."
                                       << "This value is out of range.  The valid range is -1 to 1";
    QTest::newRow("integer") << QByteArray("setCount") << "Default value: 5.  Valid range is 0 to 10."
                             << "This value is out of range.  The valid range is 0 to 10";
    QTest::newRow("range only") << QByteArray("setDistance") << "Valid range is 0 to 1000."
                                << "This value is out of range.  The valid range is 0 to 1000";
    QTest::newRow("default only") << QByteArray("setSpeed") << "Default value: 2.5." << QString();
    QTest::newRow("neither") << QByteArray("setFree") << QString() << QString();
}

void tst_rangableeditbox::tooltips()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, normal);
    QFETCH(QString, error);

    Box b(call.constData());
    b.update();
    QCOMPARE(b.box->toolTip(), normal);
    // A lone minus sign is not a number, so it is refused for each numeric type here, with or
    // without a range.
    b.box->setText(QStringLiteral("-"));
    QCOMPARE(b.box->toolTip(), error);
}

// An empty name stands for an argument that gets no validator.
void tst_rangableeditbox::validatorByType_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("validator");
    QTest::newRow("float") << QByteArray("setGain") << "FloatValidator";
    QTest::newRow("double") << QByteArray("setDistance") << "DoubleValidator";
    QTest::newRow("int") << QByteArray("setCount") << "IntValidator";
    QTest::newRow("text") << QByteArray("setName") << QString();
}

void tst_rangableeditbox::validatorByType()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, validator);

    Box b(call.constData());
    b.update();
    // Only the setName row gets here, which is why that call can be named directly.
    if (validator.isEmpty()) {
        QVERIFY(!b.box->validator());
        b.box->setText(QStringLiteral("renamed"));
        QCOMPARE(b.fixture.text("setName"), QByteArray("renamed")); // no validator: every change is written
        return;
    }
    QCOMPARE(b.box->validator()->objectName(), validator);
    // Being a child of the box, the validator is deleted along with it.
    QCOMPARE(b.box->validator()->parent(), b.box);
    // Holds for the float and double validators, while the int validator fails the cast and skips
    // the check. Qt does not accept a text with more decimals than this limit, and a double such
    // as 0.3333333333333333 already has 16.
    if (auto* d = qobject_cast<const QDoubleValidator*>(b.box->validator()))
        QCOMPARE(d->decimals(), 20);
    b.update();
    QCOMPARE(b.box->findChildren<QValidator*>().size(), 1); // installed once
}

// The three texts lie well inside the range of a float, whose largest value is about 3.4e38.
void tst_rangableeditbox::noRangeMeansNoLimit()
{
    Box b("setFree");
    b.update();
    for (const char* text : { "12345.5", "-7", "1e30" }) {
        b.box->setText(QLatin1String(text));
        QCOMPARE(b.textColor(), QColor(Qt::black));
        // Compared as numbers, since the stored text of 1e30 may be spelled differently from the
        // typed one.
        QCOMPARE(b.fixture.value("setFree")->getVariant().getFloat(), QByteArray(text).toFloat());
    }
}

// A hidden box is skipped by the binding: it gets no value and no validator, so text set on it has
// nowhere to go.
void tst_rangableeditbox::hiddenHidesAndDoesNotBind()
{
    Box b("setGain");
    b.box->setHostHidden(true);
    b.view.show();
    b.update();
    QVERIFY(b.box->isHidden());
    QVERIFY(!b.box->getPropVal());
    QVERIFY(!b.box->validator());
    b.box->setText(QStringLiteral("0.5")); // unbound: nothing written, nothing crashes
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0"));
}

// While the host keeps the box disabled, a refresh leaves its text as it is. Once enabled again,
// the next refresh brings the stored 0.5.
void tst_rangableeditbox::disabledKeepsItsText()
{
    Box b("setGain", nullptr, nullptr, R"(["setGain", "0.5"])");
    b.box->setHostDisabled(true);
    b.box->setText(QStringLiteral("typed before"));
    b.update();
    QVERIFY(!b.box->isEnabled());
    QCOMPARE(b.box->text(), QStringLiteral("typed before"));
    b.box->setHostDisabled(false);
    b.update();
    QVERIFY(b.box->isEnabled());
    QCOMPARE(b.box->text(), QStringLiteral("0.5"));
}

// Two ways of finding no value: a call the class does not have, and an existing call with no entry
// under the wanted key. Both leave the box disabled and unbound.
void tst_rangableeditbox::missingPropertyOrUnmatchedKeyDisables()
{
    Box missing("setNothing");
    missing.update();
    QVERIFY(!missing.box->isEnabled());
    QVERIFY(!missing.box->getPropVal());

    Box unmatched("addTag", "weight", "zzz", R"(["addTag", "a", "0.5"])");
    unmatched.update();
    QVERIFY(!unmatched.box->isEnabled());
    QVERIFY(!unmatched.box->getPropVal());
    // 0.75 is within the 0 to 1 range of the weight, so only the missing binding keeps it from
    // being written.
    unmatched.box->setText(QStringLiteral("0.75"));
    QCOMPARE(unmatched.fixture.text("addTag", 1), QByteArray("0.5"));
}

// A read-only value is still bound and shown, unlike a missing one; the box is merely disabled.
void tst_rangableeditbox::readOnlyDisables()
{
    Box b("setLocked", nullptr, nullptr, R"(["setLocked", "0.5"])");
    b.update();
    QVERIFY(b.box->getPropVal());
    QVERIFY(!b.box->isEnabled());
    QCOMPARE(b.box->text(), QStringLiteral("0.5"));
}

// The key is compared with the entry's "key" argument: "b" selects the second addTag call, whose
// weight is 0.25.
void tst_rangableeditbox::keyPicksTheEntry()
{
    Box b("addTag", "weight", "b", R"(["addTag", "a", "0.5"], ["addTag", "b", "0.25"])");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    b.box->setText(QStringLiteral("1"));
    const tsObject* o = b.fixture.object;
    guString text;
    // The last property is the entry "b", and value 1 is its weight after the key at 0. The
    // fixture's text(), used on the next line, reads the entry "a", which must be unchanged.
    QCOMPARE(QByteArray(o->getProperty(o->getNumProperties() - 1)->getPropVal(1)->getValue(text)), QByteArray("1"));
    QCOMPARE(b.fixture.text("addTag", 1), QByteArray("0.5"));
}

// When two entries share the key, the earlier one is shown and edited and the later one keeps its
// value.
void tst_rangableeditbox::sharedKeyEditsTheFirst()
{
    Box b("addTag", "weight", "b", R"(["addTag", "a", "0.5"], ["addTag", "b", "0.25"], ["addTag", "b", "0.75"])");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    b.box->setText(QStringLiteral("1"));
    const tsObject* o = b.fixture.object;
    // The three calls are the last properties, so n - 2 is the first entry with key "b" and n - 1
    // the second.
    const int n = o->getNumProperties();
    guString first, second;
    QCOMPARE(QByteArray(o->getProperty(n - 2)->getPropVal(1)->getValue(first)), QByteArray("1"));
    QCOMPARE(QByteArray(o->getProperty(n - 1)->getPropVal(1)->getValue(second)), QByteArray("0.75"));
}

// Each bound is judged separately: one of another type is ignored and the present bound on that
// side stays.
void tst_rangableeditbox::setRangeTakesOnlyMatchingBounds()
{
    Box b("setGain");
    b.update();
    const QValidator* before = b.box->validator();
    gcVariant intLow(gcVariant::Int), intHigh(gcVariant::Int);
    intLow.setInt(0);
    intHigh.setInt(5);
    // Both bounds are ints on a float value, so the range stays -1 to 1 and even the validator
    // object is the same.
    b.box->setRange(intLow, intHigh);
    QCOMPARE(b.box->validator(), before);
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));

    gcVariant floatLow(gcVariant::Float);
    floatLow.setFloat(0.0f);
    // The float minimum is taken and the int maximum is not, which gives 0 to 1 from the former -1
    // to 1.
    b.box->setRange(floatLow, intHigh);
    auto* validator = qobject_cast<const QDoubleValidator*>(b.box->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0.0);
    QCOMPARE(validator->top(), 1.0);
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is 0 to 1."));
    b.box->setText(QStringLiteral("-0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::red));

    // The stored value against the new range: red when it falls outside.
    Box s("setGain", nullptr, nullptr, R"(["setGain", "0.5"])");
    s.update();
    QSignalSpy spy(&s.fixture.editor, &tsToolBasedEditor::valueChanged);
    // The stored 0.5 lies below 0.6, so the box turns red without any edit. The tooltip must say
    // 0.6, not the longer decimal expansion of that float.
    s.box->setRange(floatValue(0.6f), floatValue(1.0f));
    QVERIFY(s.red());
    QCOMPARE(s.box->toolTip(), QStringLiteral("This value is out of range.  The valid range is 0.6 to 1"));
    // Widening the range takes the red away again. Neither change of range may write to the value
    // or notify, as checked below.
    s.box->setRange(floatValue(0.0f), floatValue(1.0f));
    QVERIFY(!s.red());
    QCOMPARE(s.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is 0 to 1."));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(s.fixture.text("setGain"), QByteArray("0.5"));

    // With no value there is no type to match the bounds against, so no validator may be made.
    Box unbound("setNothing");
    unbound.update();
    unbound.box->setRange(floatLow, floatLow);
    QVERIFY(!unbound.box->validator());
}

// A range may be set over and over while the program runs. Making a new validator each time would
// pile up children of the box or leave pointers to the old one dangling.
void tst_rangableeditbox::setRangeChangesTheValidatorInPlace()
{
    Box b("setGain");
    b.update();
    const QPointer<const QValidator> first = b.box->validator();
    gcVariant low(gcVariant::Float), high(gcVariant::Float);
    high.setFloat(1.0f);
    for (int i = 0; i < 10000; ++i) {
        // Even passes set the minimum to 0 and odd ones to -1. The last pass is 9999, an odd
        // number, so -1 is what remains.
        low.setFloat(i % 2 ? -1.0f : 0.0f);
        b.box->setRange(low, high);
    }
    QCOMPARE(b.box->findChildren<QValidator*>().size(), 1);
    QVERIFY(first);
    QCOMPARE(b.box->validator(), first.data());
    QCOMPARE(qobject_cast<const QDoubleValidator*>(b.box->validator())->bottom(), -1.0); // the last call: odd i
    // The number of decimals is set when the validator is made and must survive the changes of
    // range.
    QCOMPARE(qobject_cast<const QDoubleValidator*>(b.box->validator())->decimals(), 20);
}

// An int box's range changes on both sides, in the validator it has.
void tst_rangableeditbox::setRangeMovesBothIntBounds()
{
    // The range starts as 0 to 10 and becomes 5 to 20. The stored default of 5 is the new minimum
    // and so still valid.
    Box b("setCount");
    b.update();
    gcVariant low(gcVariant::Int), high(gcVariant::Int);
    low.setInt(5);
    high.setInt(20);
    b.box->setRange(low, high);
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 5.  Valid range is 5 to 20."));
    // 15 would fail the old maximum and 4 would pass the old minimum, so together they show that
    // both sides moved. The order matters for the final check: 20 is the last accepted text, and
    // 21 and 4 must not replace it.
    for (const auto& [typed, taken] : { std::pair{ "15", true }, std::pair{ "20", true }, std::pair{ "21", false },
                                        std::pair{ "4", false } }) {
        b.box->setText(QLatin1String(typed));
        QVERIFY2(b.red() != taken, typed);
    }
    QCOMPARE(b.fixture.text("setCount"), QByteArray("20"));
}

// The validator follows the type of the value found at each refresh, not the type seen first.
void tst_rangableeditbox::anotherValueTypeGetsAnotherValidator()
{
    Box b("setCount");
    b.update();
    QCOMPARE(b.box->validator()->objectName(), QStringLiteral("IntValidator"));
    // The same call, of type float in another scene's class.
    tstSceneFixture floats("Probe", R"(["setCount", "0.5"])",
                           R"({ "name": "Probe", "calls": [ { "call": "setCount", "args": [ { "type": "float" } ] } ] })");
    b.view.update(floats.object, nullptr);
    QCOMPARE(b.box->validator()->objectName(), QStringLiteral("FloatValidator"));
    // The int validator has to be gone, not just replaced as the active one, or one would be left
    // behind with each change of type.
    QCOMPARE(b.box->findChildren<QValidator*>().size(), 1);
    QCOMPARE(b.box->text(), QStringLiteral("0.5"));
    QVERIFY(!b.red());
}

void tst_rangableeditbox::vectorComponents_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // after typing; the vector starts as 1 2 3
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("notifications");

    QTest::newRow("y") << QByteArray("setPos") << 1 << "7.5" << QByteArray("1 7.5 3") << false << 1;
    QTest::newRow("x negative") << QByteArray("setPos") << 0 << "-0.25" << QByteArray("-0.25 2 3") << false << 1;
    // Read as a double: as a float, 0.1 would be stored as 0.10000000149011612.
    QTest::newRow("double, no float") << QByteArray("setPos") << 1 << "0.1" << QByteArray("1 0.1 3") << false << 1;
    // "2.0" is the number already stored, so the text is accepted without a write or a
    // notification.
    QTest::newRow("same number") << QByteArray("setPos") << 1 << "2.0" << QByteArray("1 2 3") << false << 0;
    QTest::newRow("float z") << QByteArray("setDir") << 2 << "-4" << QByteArray("1 2 -4") << false << 1;
    // Only text that reads whole as one finite number is written.
    QTest::newRow("empty") << QByteArray("setPos") << 1 << "" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("not a number") << QByteArray("setPos") << 1 << "abc" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("grouped number") << QByteArray("setPos") << 1 << "1,500" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("number and more") << QByteArray("setPos") << 1 << "5 6" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("infinity") << QByteArray("setPos") << 1 << "inf" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("nan") << QByteArray("setPos") << 1 << "nan" << QByteArray("1 2 3") << true << 0;
    QTest::newRow("beyond double") << QByteArray("setPos") << 1 << "1e400" << QByteArray("1 2 3") << true << 0;
    // The largest float is about 3.4e38, so 1e39 is refused for a vec3f, though a double could
    // hold it. The row above goes beyond the double's limit of about 1.8e308.
    QTest::newRow("beyond float") << QByteArray("setDir") << 1 << "1e39" << QByteArray("1 2 3") << true << 0;
}

// The full vector is compared after each edit, so a write to one component that disturbs the other
// two is caught.
void tst_rangableeditbox::vectorComponents()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, red);
    QFETCH(int, notifications);

    Box b(call.constData(), nullptr, nullptr, R"([")" + call + R"(", "1 2 3"])");
    b.box->setComponent(component);
    b.update();
    // The vector 1 2 3 holds component + 1 at each index, so showing the wrong component fails
    // here.
    QCOMPARE(b.box->text(), QString::number(component + 1));
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.box->setText(typed);
    QCOMPARE(b.fixture.text(call.constData()), stored);
    QCOMPARE(b.red(), red);
    QCOMPARE(spy.count(), notifications);
}

// A vector nobody has entered is different from one entered as zeros: its text is null. The box
// shows 0 for it, and neither showing it nor a refused edit may turn it into an entered value.
void tst_rangableeditbox::vectorNeverEnteredStaysSo()
{
    Box b("setPos");
    b.box->setComponent(0);
    // Made before the first refresh, so a box that stores the zero it displays would be caught.
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0"));
    QVERIFY(!b.red());
    QVERIFY(b.fixture.text("setPos").isNull()); // still not entered
    b.update();
    QVERIFY(b.fixture.text("setPos").isNull());
    QCOMPARE(spy.count(), 0);
    // A refused edit of it leaves it not entered.
    b.showActive();
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("5e"));
    QVERIFY(b.fixture.text("setPos").isNull()); // "5" was written on the way, and taken back
    b.leave();
    QVERIFY(b.fixture.text("setPos").isNull());
    QCOMPARE(b.box->text(), QStringLiteral("0"));
}

// The call, class and argument names can arrive as properties after construction, so a box can be
// set up without passing them to its constructor.
void tst_rangableeditbox::propertiesSetTheTag()
{
    tsRangableEditBox box(nullptr, "Designed");
    QCOMPARE(box.objectName(), QStringLiteral("Designed"));
    QVERIFY(box.setProperty("apiCall", QStringLiteral("setGain")));
    QVERIFY(box.setProperty("apiClass", QStringLiteral("Probe")));
    // An unknown name still reports success, but the check further down shows that no property was
    // stored under it.
    QVERIFY(box.setProperty("colour", QStringLiteral("red")));
    QCOMPARE(box.getApiCall(), "setGain");
    QCOMPARE(box.getApiClass(), "Probe");
    QVERIFY(!box.QObject::property("colour").isValid()); // other names are ignored
    // The qualified call goes to QObject's setProperty and not to the box's own one used above;
    // both routes must reach the tag.
    box.QObject::setProperty("apiArg", QStringLiteral("x")); // as a .ui file sets it
    QCOMPARE(box.getApiArg(), "x");
}

// The box has two base classes, so its tsCustomWidget part may lie at another address than the box
// itself. The expected pointers are therefore cast to the base first and only then to void*.
void tst_rangableeditbox::castsByName()
{
    Box b("setGain");
    QCOMPARE(b.box->qt_metacast("tsCustomWidget"), static_cast<void*>(static_cast<tsCustomWidget*>(b.box)));
    QCOMPARE(b.box->qt_metacast("tsRangableEditBox"), static_cast<void*>(b.box));
    QCOMPARE(b.box->qt_metacast("QLineEdit"), static_cast<void*>(static_cast<QLineEdit*>(b.box)));
    QCOMPARE(QByteArray(b.box->metaObject()->className()), QByteArray("tsRangableEditBox"));
}

void tst_rangableeditbox::germanLocale()
{
    // Created before the box and kept until the end, so loading, showing and reading all happen
    // under a locale with a decimal comma.
    const tstGermanLocale german;
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    // Stored texts use a point whatever the locale, and the box must show and read them the same
    // way.
    Box b("setGain", nullptr, nullptr, R"(["setGain", "-0.25"])");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("-0.25"));
    b.box->setText(QStringLiteral("0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    // "0,500" passes a C-locale validator as five hundred; the value refuses it.
    for (const char* grouped : { "0,5", "0,500" }) {
        // Both comma texts must leave the 0.5 that was accepted before; a value read as 0 or as
        // 500 would show in the stored text.
        b.box->setText(QLatin1String(grouped));
        QCOMPARE(b.textColor(), QColor(Qt::red));
        QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    }
}

// Key code, typed mark and keypad flag are separate columns because the same key arrives in
// different combinations. What decides is the keypad flag together with a numeric value.
void tst_rangableeditbox::keypadDecimalTypesThePoint_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("mark"); // what the key types
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored"); // once the box is left

    // A German keypad reports its key as comma, others as period typing ",".
    QTest::newRow("keypad comma") << QByteArray("setGain") << -1 << int(Qt::Key_Comma) << "," << true << false << "0.5" << QByteArray("0.5");
    QTest::newRow("keypad comma, German") << QByteArray("setGain") << -1 << int(Qt::Key_Comma) << "," << true << true << "0.5" << QByteArray("0.5");
    QTest::newRow("keypad period typing a comma")
        << QByteArray("setDistance") << -1 << int(Qt::Key_Period) << "," << true << true << "0.5" << QByteArray("0.5");
    QTest::newRow("keypad, vector component") << QByteArray("setPos") << 1 << int(Qt::Key_Comma) << "," << true << true << "0.5" << QByteArray("0.5");
    // The main keyboard's comma is no decimal point: refused, as before.
    QTest::newRow("main keyboard comma") << QByteArray("setGain") << -1 << int(Qt::Key_Comma) << "," << false << true << "0,5" << QByteArray("0");
    // A text takes the mark as typed.
    QTest::newRow("keypad comma in a text") << QByteArray("setName") << -1 << int(Qt::Key_Comma) << "," << true << true << "0,5" << QByteArray("0,5");
}

// Types 0, the row's decimal key and 5, and expects "0.5" where the keypad key was turned into a
// point, or "0,5" where the mark was kept.
void tst_rangableeditbox::keypadDecimalTypesThePoint()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(int, key);
    QFETCH(QString, mark);
    QFETCH(bool, keypad);
    QFETCH(bool, german);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);

    // Only the German rows create the locale. Declared before the box, it is also destroyed after
    // it, so the box lives entirely under one locale.
    std::optional<tstGermanLocale> locale;
    if (german) {
        locale.emplace();
        if (!locale->isActive())
            QSKIP("the de_DE.UTF-8 locale is not installed");
    }
    Box b(call.constData());
    b.box->setComponent(component);
    b.update();
    b.showActive();
    b.box->clear();
    QTest::keyClick(b.box, Qt::Key_0);
    // keyClick() derives the text from the key code. This call sends the two separately, which is
    // needed for a period key that types a comma.
    QTest::sendKeyEvent(QTest::Click, b.box, Qt::Key(key), mark, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClick(b.box, Qt::Key_5);
    // Checked before leaving, because the refused "0,5" of the main keyboard is replaced by the
    // stored text on focus-out.
    QCOMPARE(b.box->text(), shown);
    b.leave();
    const QByteArray text = b.fixture.text(call.constData());
    // A row for a component compares only that number of the vector. value() gives an empty text
    // when the component is missing, where at() would stop the program.
    QCOMPARE(component < 0 ? text : text.split(' ').value(component), stored);
}

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// below it because a Q_OBJECT class defined in a source file has its generated code compiled along
// with that file.
QTEST_MAIN(tst_rangableeditbox)
#include "tst_rangableeditbox.moc"
