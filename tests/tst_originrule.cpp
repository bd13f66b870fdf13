// SPDX-License-Identifier: MIT
// The origin rule, run on the image and the text panel alike: the origin
// range follows the tracking target, and picking a target that tracks
// nothing clears negative origin components.
#include "krCustomViewFactory.h"
#include "krNumberText.h"
#include "krOverlay2DImageImpl.h"
#include "krOverlay2DTextImpl.h"
#include "tsRangableEditBox.h"
#include "tsSingleRef.h"
#include "tsSlider.h"
#include "tstGermanLocale.h"
#include "tstPanelFixture.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// A version of the class whose origin values are free text, so that any
// text can stand in them, and whose other calls are the ones the rule reads.
QByteArray textOriginClass(const QByteArray& className, bool withTarget = true, bool withOrigin = true)
{
    // The two flags leave a call out altogether, which gives the tests an object whose class lacks
    // the target or the origin.
    QByteArray calls;
    if (withTarget)
        calls += R"({ "call": "setTrackingTarget", "args": [ { "type": "ref", "class": "Transform" } ] })";
    // The comma is needed only when a call already stands before this one; otherwise the JSON
    // would start its list with a comma.
    if (withOrigin)
        calls += QByteArray(withTarget ? "," : "")
            + R"({ "call": "setOrigin", "args": [ { "name": "x", "type": "string", "default": "0" },
                                                 { "name": "y", "type": "string", "default": "0" } ] })";
    return R"({ "name": ")" + className + R"(", "calls": [ )" + calls + " ] }";
}

// One front for both panels, so that each test is written once and runs on either. The two
// property functions below pass the call on to the panel class that the view turns out to be.
struct Panel : tstPanelFixture
{
    Panel(const QByteArray& className, const QByteArray& calls = QByteArray(), const QByteArray& classes = QByteArray())
        : tstPanelFixture(className.constData(), calls, classes)
    {
        refresh();
    }
    // Tries the image panel first and takes anything else for the text panel. A third panel class
    // would make the second cast null, so it needs a branch here and in setPropertyValue.
    const char* getPropertyValue(const char* call, guString& value, int index)
    {
        if (auto* image = dynamic_cast<krOverlay2DImageImpl*>(view.get()))
            return image->getPropertyValue(call, value, index);
        return dynamic_cast<krOverlay2DTextImpl*>(view.get())->getPropertyValue(call, value, index);
    }
    // As propertyTextHelpers shows, the result is 1 when the text was stored and 0 when the call
    // is unknown or the value refuses the text.
    int setPropertyValue(const char* call, const char* text, int index)
    {
        if (auto* image = dynamic_cast<krOverlay2DImageImpl*>(view.get()))
            return image->setPropertyValue(call, text, index);
        return dynamic_cast<krOverlay2DTextImpl*>(view.get())->setPropertyValue(call, text, index);
    }
};

// Counts the tooltip changes of the widgets it watches.
class TipCounter : public QObject
{
public:
    // Returns false so that each event still reaches its widget; the counter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 or 0. QWidget sends this event for each setToolTip, even with the
        // same text, so a needless rewrite is counted too.
        count += event->type() == QEvent::ToolTipChange;
        return false;
    }
    int count = 0;
};

// Adds the first column only. The rows have to begin with the class name, and further columns
// follow in the order in which they are added.
void addPanels()
{
    QTest::addColumn<QByteArray>("className");
}

// The edit boxes take a range only for float origin values.
void verifyRange(const Panel& p, bool tracked, bool floatOrigin = true)
{
    // The lower bound is the only thing that moves: -1 with a target, 0 without. The upper bound
    // stays at 1, so every check below hangs on this one choice.
    const QString low = tracked ? QStringLiteral("-1") : QStringLiteral("0");
    const QString tip = QStringLiteral("Default: 0. Valid Range is %1 to 1.").arg(low);
    for (const char* name : { "XOffsetMinLabel", "YOffsetMinLabel" })
        QCOMPARE(p.widget<QLabel>(name)->text(), low);
    for (const char* name : { "XOffsetMaxLabel", "YOffsetMaxLabel" })
        QCOMPARE(p.widget<QLabel>(name)->text(), QStringLiteral("1"));
    // The slider works in whole hundredths, so a range from -1 to 1 has the positions -100 to 100.
    for (const char* name : { "XOffsetSlider", "YOffsetSlider" }) {
        auto* slider = p.widget<tsSlider>(name);
        QCOMPARE(slider->minValue, tracked ? -1.0 : 0.0);
        QCOMPARE(slider->maxValue, 1.0);
        QCOMPARE(slider->minimum(), tracked ? -100 : 0);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->toolTip(), tip);
    }
    // With text values for the origin the boxes have no range to check, so callers pass false for
    // floatOrigin. The edit box words its tooltip differently from the slider, so the two texts
    // are compared separately.
    for (const char* name : { "XOffsetEdit", "YOffsetEdit" }) {
        if (!floatOrigin)
            break;
        auto* edit = p.widget<tsRangableEditBox>(name);
        auto* validator = qobject_cast<const QDoubleValidator*>(edit->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), tracked ? -1.0 : 0.0);
        QCOMPARE(validator->top(), 1.0);
        QCOMPARE(edit->toolTip(), QStringLiteral("Default value: 0.  Valid range is %1 to 1.").arg(low));
    }
}

} // namespace

class tst_originrule : public QObject
{
    Q_OBJECT
private slots:
    void rangeFollowsTheTarget_data();
    void rangeFollowsTheTarget();
    // Qt Test finds the rows by name, so every test that only needs the two panels has a slot of
    // its own that passes on to panels_data.
    void targetChangedByOtherMeans_data() { panels_data(); }
    void targetChangedByOtherMeans();
    void rangeFollowsEachObjectShown_data() { panels_data(); }
    void rangeFollowsEachObjectShown();
    void reset_data();
    void reset();
    void resetOnFloatOrigin_data() { panels_data(); }
    void resetOnFloatOrigin();
    void eachPickRunsTheRuleOnce_data() { panels_data(); }
    void eachPickRunsTheRuleOnce();
    void objectWithoutTrackingTarget_data() { panels_data(); }
    void objectWithoutTrackingTarget();
    void objectWithoutOrigin_data() { panels_data(); }
    void objectWithoutOrigin();
    void propertyTextHelpers_data() { panels_data(); }
    void propertyTextHelpers();
    void germanLocale_data() { panels_data(); }
    void germanLocale();
    void storedOriginOutsideTheRangeShowsRed_data() { panels_data(); }
    void storedOriginOutsideTheRangeShowsRed();
    void unchangedTargetTouchesNothing_data() { panels_data(); }
    void unchangedTargetTouchesNothing();
    void ruleRestoresCaptionsAfterALanguageChange_data() { panels_data(); }
    void ruleRestoresCaptionsAfterALanguageChange();
    void atofReadsAsTheCLibrary_data();
    void atofReadsAsTheCLibrary();

private:
    // Kept out of the slots, because Qt Test would otherwise take it for one of its own functions
    // by its place in the list.
    void panels_data();
};

void tst_originrule::panels_data()
{
    addPanels();
    QTest::newRow("image") << QByteArray("Overlay2DImage");
    QTest::newRow("text") << QByteArray("Overlay2DText");
}

void tst_originrule::rangeFollowsTheTarget_data()
{
    addPanels();
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("tracked");
    // The rule goes by the text alone. An empty text, or "Transform::" with no object after it,
    // tracks nothing; any object name after the class counts as tracked, without a look at whether
    // the object exists.
    for (const char* panel : { "Overlay2DImage", "Overlay2DText" }) {
        QTest::addRow("%s: empty", panel) << QByteArray(panel) << QByteArray("") << false;
        QTest::addRow("%s: class only", panel) << QByteArray(panel) << QByteArray("Transform::") << false;
        QTest::addRow("%s: an object", panel) << QByteArray(panel) << QByteArray("Transform::Ball") << true;
        QTest::addRow("%s: any other text", panel) << QByteArray(panel) << QByteArray("Transform::Gone") << true;
    }
}

void tst_originrule::rangeFollowsTheTarget()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, target);
    QFETCH(bool, tracked);

    Panel p(className);
    // The target is written on the property itself and not picked in the selector, so the panel
    // follows only at the update below.
    QVERIFY(p.fixture.value("setTrackingTarget")->setValue(target.constData()));
    p.view->update(nullptr, nullptr);
    verifyRange(p, tracked);
}

void tst_originrule::targetChangedByOtherMeans()
{
    QFETCH(QByteArray, className);
    Panel p(className);
    // A new panel has no target, which is the starting point; the test then goes to tracked and
    // back, since each direction has to move the bounds.
    verifyRange(p, false);
    p.fixture.value("setTrackingTarget")->setValue("Transform::Camera");
    p.view->update(nullptr, nullptr);
    verifyRange(p, true);
    p.fixture.value("setTrackingTarget")->setValue("");
    p.view->update(nullptr, nullptr);
    verifyRange(p, false);
}

void tst_originrule::reset_data()
{
    addPanels();
    QTest::addColumn<QString>("pick"); // the object picked, or empty for none
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QByteArray>("y");
    QTest::addColumn<QByteArray>("newX");
    QTest::addColumn<QByteArray>("newY");
    // How many times objectChanged is expected: once for a pick that clears something, however
    // many components it clears, and not at all when nothing is negative.
    QTest::addColumn<int>("notifications");
    for (const char* panel : { "Overlay2DImage", "Overlay2DText" }) {
        const QByteArray c(panel);
        QTest::addRow("%s: x negative", panel) << c << QString() << QByteArray("-0.5") << QByteArray("0.3") << QByteArray("0") << QByteArray("0.3") << 1;
        QTest::addRow("%s: y negative", panel) << c << QString() << QByteArray("0.2") << QByteArray("-2") << QByteArray("0.2") << QByteArray("0") << 1;
        QTest::addRow("%s: both negative", panel) << c << QString() << QByteArray("-0.5") << QByteArray("-0.7") << QByteArray("0") << QByteArray("0") << 1;
        // Minus zero is not below zero, so the text "-0" stays as it was written and nothing is
        // notified.
        QTest::addRow("%s: minus zero", panel) << c << QString() << QByteArray("-0") << QByteArray("0") << QByteArray("-0") << QByteArray("0") << 0;
        // "abc" reads as 0 and is left alone. "  -1e-3" reads as -0.001 once the blanks are
        // skipped, so it is replaced by "0".
        QTest::addRow("%s: no number, blanks", panel) << c << QString() << QByteArray("abc") << QByteArray("  -1e-3") << QByteArray("abc") << QByteArray("0") << 1;
        // Only negative values are cleared: 1.5 and 2 stay, although they lie above the upper
        // bound of 1.
        QTest::addRow("%s: above one", panel) << c << QString() << QByteArray("1.5") << QByteArray("2") << QByteArray("1.5") << QByteArray("2") << 0;
        // -0x1p-2 is -0.25 and is cleared. "+0.5junk" is read up to the first letter, as 0.5, and
        // keeps its text, junk included.
        QTest::addRow("%s: hexadecimal", panel) << c << QString() << QByteArray("-0x1p-2") << QByteArray("+0.5junk") << QByteArray("0") << QByteArray("+0.5junk") << 1;
        // Ball is picked here, so the negative values are allowed and both stay, even -3, which
        // lies below the tracked range.
        QTest::addRow("%s: tracked", panel) << c << QStringLiteral("Ball") << QByteArray("-0.5") << QByteArray("-3") << QByteArray("-0.5") << QByteArray("-3") << 0;
    }
}

void tst_originrule::reset()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, pick);
    QFETCH(QByteArray, x);
    QFETCH(QByteArray, y);
    QFETCH(QByteArray, newX);
    QFETCH(QByteArray, newY);
    QFETCH(int, notifications);

    Panel p(className, R"(["setOrigin", ")" + x + R"(", ")" + y + R"("])", textOriginClass(className));
    QVERIFY(p.fixture.loaded);
    // Set up after the panel is built, so that only the notifications of the pick are counted.
    QSignalSpy changes(&p.fixture.editor, &tsToolBasedEditor::objectChanged);
    p.pick(pick);
    QCOMPARE(p.fixture.text("setOrigin", 0), newX);
    QCOMPARE(p.fixture.text("setOrigin", 1), newY);
    QCOMPARE(changes.count(), notifications);
    // The notification names the object and gives no widget as its source.
    if (notifications) {
        QCOMPARE(changes.at(0).at(0).value<tsObject*>(), p.fixture.object);
        QVERIFY(!changes.at(0).at(1).value<tsCustomWidget*>());
    }
    // The bounds follow the pick. The edit boxes are left out, because the class used here keeps
    // its origin as text.
    verifyRange(p, !pick.isEmpty(), false);
}

void tst_originrule::resetOnFloatOrigin()
{
    QFETCH(QByteArray, className);
    // Starts tracked, so that -0.5 is within the range until the target is taken away. The class
    // is the one the panel normally has, with float values.
    Panel p(className, R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "-0.5", "0.25"])");
    verifyRange(p, true);
    p.pick(QString());
    QCOMPARE(p.fixture.text("setOrigin", 0), QByteArray("0"));
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.25"));
    // The panel shows the reset value at once.
    QCOMPARE(p.widget<QLineEdit>("XOffsetEdit")->text(), QStringLiteral("0"));
    QCOMPARE(p.widget<tsSlider>("XOffsetSlider")->value(), 0);
}

void tst_originrule::eachPickRunsTheRuleOnce()
{
    QFETCH(QByteArray, className);
    Panel p(className, R"(["setOrigin", "-0.5", "-0.5"])");
    QSignalSpy changes(&p.fixture.editor, &tsToolBasedEditor::objectChanged);
    QSignalSpy values(&p.fixture.editor, &tsToolBasedEditor::valueChanged);
    // Picking an object widens the range and clears nothing, so both components are still -0.5 for
    // the next pick.
    p.pick(QStringLiteral("Ball"));
    verifyRange(p, true);
    QCOMPARE(changes.count(), 0);
    // Both components are cleared by this pick, and one notification covers the two.
    p.pick(QString());
    verifyRange(p, false);
    QCOMPARE(changes.count(), 1);
    p.pick(QString()); // nothing negative is left
    QCOMPARE(changes.count(), 1);
    // The rule's own writes are not among these: they are announced through objectChanged. The
    // third pick counts although the target was already empty.
    QCOMPARE(values.count(), 3); // each pick is one write by the selector
}

void tst_originrule::objectWithoutTrackingTarget()
{
    QFETCH(QByteArray, className);
    // Without the call there is no target to read, and the panel treats that as tracking nothing:
    // the range starts at 0 and the selector is disabled.
    Panel p(className, R"(["setOrigin", "-0.5", "0"])", textOriginClass(className, false, true));
    QVERIFY(p.fixture.loaded);
    for (const char* name : { "XOffsetMinLabel", "YOffsetMinLabel" })
        QCOMPARE(p.widget<QLabel>(name)->text(), QStringLiteral("0"));
    QCOMPARE(p.widget<tsSlider>("XOffsetSlider")->minValue, 0.0);
    QVERIFY(!p.widget<tsSingleRef>("TrackedObjectRef")->isEnabled());
}

void tst_originrule::objectWithoutOrigin()
{
    QFETCH(QByteArray, className);
    // The target is there but the origin is not. Captions and slider still follow the target,
    // while the edit box is disabled and has no validator.
    Panel p(className, R"(["setTrackingTarget", "Transform::Ball"])", textOriginClass(className, true, false));
    QVERIFY(p.fixture.loaded);
    for (const char* name : { "XOffsetMinLabel", "YOffsetMinLabel" })
        QCOMPARE(p.widget<QLabel>(name)->text(), QStringLiteral("-1"));
    QCOMPARE(p.widget<tsSlider>("XOffsetSlider")->toolTip(), QStringLiteral("Default: 0. Valid Range is -1 to 1."));
    auto* edit = p.widget<tsRangableEditBox>("XOffsetEdit");
    QVERIFY(!edit->isEnabled());
    QVERIFY(!edit->validator());
    QSignalSpy changes(&p.fixture.editor, &tsToolBasedEditor::objectChanged);
    // The pick has no origin to clear, so nothing is notified, yet the captions still move to the
    // untracked range.
    p.pick(QString());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(p.widget<QLabel>("XOffsetMinLabel")->text(), QStringLiteral("0"));
}

void tst_originrule::propertyTextHelpers()
{
    QFETCH(QByteArray, className);
    Panel p(className, R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "0.25", "0.5"])");
    // The starting text shows that a failed read leaves the caller's buffer as it was and answers
    // with null.
    guString text("unchanged");
    QVERIFY(!p.getPropertyValue("setNothing", text, -1));
    QCOMPARE(text.c_str(), "unchanged");
    // The origin has the indexes 0 and 1, so 2 is the first one outside it.
    QVERIFY(!p.getPropertyValue("setOrigin", text, 2));
    QCOMPARE(text.c_str(), "unchanged");
    // With -1 as index the target's value is read. The returned text and the buffer hold the same
    // characters.
    QCOMPARE(p.getPropertyValue("setTrackingTarget", text, -1), text.c_str());
    QCOMPARE(text.c_str(), "Transform::Ball");
    QCOMPARE(QByteArray(p.getPropertyValue("setOrigin", text, 1)), QByteArray("0.5"));
    QCOMPARE(p.setPropertyValue("setNothing", "1", 0), 0);
    // "x" is no number, so the float value refuses it; the next line stores 0.75 through the same
    // path.
    QCOMPARE(p.setPropertyValue("setOrigin", "x", 0), 0);
    QCOMPARE(p.setPropertyValue("setOrigin", "0.75", 0), 1);
    QCOMPARE(p.fixture.text("setOrigin", 0), QByteArray("0.75"));
}

void tst_originrule::germanLocale()
{
    QFETCH(QByteArray, className);
    // Set before the panel is made. With a decimal comma, the C library's own atof would stop at
    // the point in "-0.5" and read -0, which is not negative, and the component would not be
    // cleared.
    const tstGermanLocale german;
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    Panel p(className, R"(["setOrigin", "-0.5", "0.5"])", textOriginClass(className));
    p.pick(QString());
    QCOMPARE(p.fixture.text("setOrigin", 0), QByteArray("0"));
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.5"));
}

void tst_originrule::storedOriginOutsideTheRangeShowsRed()
{
    QFETCH(QByteArray, className);
    // Untracked, with an origin left from a file: shown as it is, in red,
    // and not written.
    Panel p(className, R"(["setOrigin", "-0.5", "0.5"])");
    // Both signals are watched, so that a write by a widget and a change by the rule would each be
    // noticed when the panel only shows the object.
    QSignalSpy values(&p.fixture.editor, &tsToolBasedEditor::valueChanged);
    QSignalSpy objects(&p.fixture.editor, &tsToolBasedEditor::objectChanged);
    p.view->update(nullptr, nullptr);
    auto* x = p.widget<tsRangableEditBox>("XOffsetEdit");
    auto* y = p.widget<tsRangableEditBox>("YOffsetEdit");
    QCOMPARE(x->text(), QStringLiteral("-0.5"));
    QCOMPARE(x->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(x->toolTip(), QStringLiteral("This value is out of range.  The valid range is 0 to 1"));
    QCOMPARE(y->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(p.fixture.text("setOrigin", 0), QByteArray("-0.5"));
    QCOMPARE(values.count() + objects.count(), 0);

    // Tracking an object, -0.5 is in range again.
    p.fixture.value("setTrackingTarget")->setValue("Transform::Ball");
    p.view->update(nullptr, nullptr);
    QCOMPARE(x->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(x->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
}

// The panel moves between objects of one class: each shows in its own range,
// also when the one before was in the same range.
void tst_originrule::rangeFollowsEachObjectShown()
{
    QFETCH(QByteArray, className);
    Panel p(className);
    tsObject* untracked = p.fixture.object;
    // Two more objects of the class, both with a target, so that the panel can move between equal
    // ranges as well as between different ones.
    tsObject* tracked = p.fixture.scene.createObject(className.constData(), "Follower");
    QVERIFY(tracked);
    tsObject* alsoTracked = p.fixture.scene.createObject(className.constData(), "Other follower");
    QVERIFY(alsoTracked);
    // Written on the objects while the panel shows another one, so that each state is first seen
    // when its object is shown.
    tracked->findProperty("setTrackingTarget")->getPropVal(0)->setValue("Transform::Ball");
    alsoTracked->findProperty("setTrackingTarget")->getPropVal(0)->setValue("Transform::Camera");
    alsoTracked->findProperty("setOrigin")->getPropVal(0)->setValue("-0.5");

    p.view->update(tracked, nullptr);
    verifyRange(p, true);
    // The range is the same as for the object before, but the value is new: -0.5 has to be judged
    // by -1 to 1 and must not turn red.
    p.view->update(alsoTracked, nullptr);
    verifyRange(p, true);
    QCOMPARE(p.widget<tsRangableEditBox>("XOffsetEdit")->text(), QStringLiteral("-0.5"));
    QVERIFY(p.widget("XOffsetEdit")->palette().color(QPalette::Text) != QColor(Qt::red));
    // The way back to 0 to 1, and then once more to the tracked object, so that neither range
    // sticks.
    p.view->update(untracked, nullptr);
    verifyRange(p, false);
    p.view->update(alsoTracked, nullptr);
    verifyRange(p, true);
}

void tst_originrule::unchangedTargetTouchesNothing()
{
    QFETCH(QByteArray, className);
    Panel p(className, R"(["setOrigin", "0.25", "0.5"])");
    TipCounter tips;
    // All four widgets whose tooltips carry the range are watched, from after the first showing
    // onwards.
    for (const char* name : { "XOffsetSlider", "YOffsetSlider", "XOffsetEdit", "YOffsetEdit" })
        p.widget(name)->installEventFilter(&tips);
    // The guarded pointer turns null if the validator is deleted. Comparing addresses alone could
    // miss a new validator made at the same place.
    const QPointer<const QValidator> validator = p.widget<tsRangableEditBox>("XOffsetEdit")->validator();
    // One update keeps the object and the other names the same object again; neither may set a
    // tooltip.
    p.view->update(nullptr, nullptr);
    p.view->update(p.fixture.object, nullptr);
    QCOMPARE(tips.count, 0);
    QVERIFY(validator);
    QCOMPARE(p.widget<tsRangableEditBox>("XOffsetEdit")->validator(), validator.data());

    // The counterpart: a new target does set the tooltips, but the range changes inside the same
    // validator, which is not replaced.
    p.fixture.value("setTrackingTarget")->setValue("Transform::Ball");
    p.view->update(nullptr, nullptr);
    verifyRange(p, true);
    QVERIFY(tips.count > 0);
    QCOMPARE(p.widget<tsRangableEditBox>("XOffsetEdit")->validator(), validator.data());
}

void tst_originrule::ruleRestoresCaptionsAfterALanguageChange()
{
    QFETCH(QByteArray, className);
    Panel p(className);
    verifyRange(p, false);
    // The captions belong to a form somewhere above the label, so the search climbs to the first
    // parent that has the slot. It ends with null if there is none.
    QWidget* form = p.widget<QLabel>("XOffsetMinLabel");
    while (form && form->metaObject()->indexOfSlot("languageChange()") < 0)
        form = form->parentWidget();
    QVERIFY(form);
    QVERIFY(QMetaObject::invokeMethod(form, "languageChange"));
    // The form writes its own text, -1, although the range of this untracked object starts at 0.
    QCOMPARE(p.widget<QLabel>("XOffsetMinLabel")->text(), QStringLiteral("-1")); // the form's text
    // The target is the same as before, so the captions must be set again even though the range
    // itself did not change.
    if (auto* image = dynamic_cast<krOverlay2DImageImpl*>(p.view.get()))
        image->updateOriginRange();
    else
        dynamic_cast<krOverlay2DTextImpl*>(p.view.get())->updateOriginRange();
    verifyRange(p, false);
}

void tst_originrule::atofReadsAsTheCLibrary_data()
{
    QTest::addColumn<QByteArray>("text");
    // The texts cover signs, blanks, hexadecimal, infinities and numbers that break off. "0xg"
    // ends after its 0, "1,5" after its 1, "-0x1.8p1" is -3, "1e400" is too large and gives
    // infinity, and "-1e-400" is so small that it gives minus zero.
    for (const char* text : { "0.5", "  -1e-3", "+0.5junk", "abc", "", "-", "-X", "- 1", "--1", "-0", "0x1p-2",
                              "-0x1.8p1", "0x", "0xg", "0xnan", "0xinf", "inf", "-Infinity", "nan", "nan(12)",
                              "1e400", "-1e400", "1e-400", "-1e-400", "1e", "1e+", ".5", "5.", ".", "1,5" })
        QTest::newRow(text) << QByteArray(text);
}

void tst_originrule::atofReadsAsTheCLibrary()
{
    QFETCH(QByteArray, text);
    // The expected value comes from a C locale made for this call, so the locale that the process
    // happens to run in has no effect on it.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double expected = strtod_l(text.constData(), nullptr, c);
    freelocale(c);
    // Compared by bytes, because == takes 0 and -0 for equal. Two NaNs pass whatever their bits
    // are, since == would never find them equal.
    const double read = krNumberText::atof(text.constData());
    // Bit for bit: the sign of a zero and a NaN count.
    QVERIFY2(std::memcmp(&read, &expected, sizeof read) == 0 || (std::isnan(read) && std::isnan(expected)),
             qPrintable(QStringLiteral("%1 read, %2 expected").arg(read).arg(expected)));
}

QTEST_MAIN(tst_originrule)
#include "tst_originrule.moc"
