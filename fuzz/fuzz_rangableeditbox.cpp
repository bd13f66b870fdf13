// SPDX-License-Identifier: MIT
// The range-checked edit box, on a whole value or one vector component,
// under any sequence of typed texts, focus changes, ranges, host refreshes
// and outside writes. While typing, every value the box writes is what its
// text reads as, text its validator accepts, within the range in force;
// refused text puts back at once the value held at focus-in (nothing without
// the focus), so no valid start of it stays stored. Leaving the box on
// refused text shows that value again, with at most one notification;
// leaving it on accepted text writes nothing. The text is red exactly when
// it is refused or does not read as the stored value.
#include "fuzzText.h"
#include "fuzzWidgets.h"
#include "tessoraWindow.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsPropValSchema.h"
#include "tsRangableEditBox.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QDoubleValidator>
#include <QFocusEvent>
#include <QIntValidator>

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray scene = R"({ "classes": [ { "name": "Probe", "calls": [
    { "call": "setGain", "args": [ { "type": "float", "min": "-1", "max": "1", "default": "0" } ] },
    { "call": "setDistance", "args": [ { "type": "double" } ] },
    { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10" } ] },
    { "call": "setPos", "args": [ { "type": "vec3d" } ] },
    { "call": "setDir", "args": [ { "type": "vec3f" } ] } ] } ],
    "objects": [ { "class": "Probe", "name": "P" } ] })";

class View : public tsCustomView
{
public:
    View(tessoraWindow* w, tsToolBasedEditor* e) : tsCustomView(w, e) {}
    void bind(tsCustomWidget* w) { widgetList.append(w); }
};

[[noreturn]] void fail(const char* why, const QString& text)
{
    std::fprintf(stderr, "invariant broken: %s (text \"%s\")\n", why, qPrintable(text));
    std::abort();
}

bool acceptable(const tsRangableEditBox& box, QString text)
{
    int position = 0;
    return box.validator() && box.validator()->validate(text, position) == QValidator::Acceptable;
}

bool withinRange(const tsRangableEditBox& box, double v)
{
    if (auto* d = qobject_cast<const QDoubleValidator*>(box.validator()))
        return v >= d->bottom() && v <= d->top();
    if (auto* i = qobject_cast<const QIntValidator*>(box.validator()))
        return v >= i->bottom() && v <= i->top();
    return false;
}

QByteArray textOf(const tsPropVal& value)
{
    guString text;
    return QByteArray(value.getValue(text));
}

// The vector's text with one component's text in place of its own.
QByteArray withComponent(const tsPropVal& value, int component, const QByteArray& text)
{
    const QByteArray stored = textOf(value);
    QList<QByteArray> parts = stored.isNull() ? QList<QByteArray>{ "0", "0", "0" } : stored.split(' ');
    parts[component] = text;
    return parts.join(' ');
}

// The text as a value of the box's kind, by the host's own reading; false
// when it is none.
bool readAs(const tsPropVal& value, int component, const QString& text, gcVariant* out)
{
    const QByteArray t = text.toLatin1();
    if (component != -1 && (t.trimmed() != t || t.contains(' ')))
        return false;
    *out = value.getVariant();
    return value.getSchema()->parse(component == -1 ? t : withComponent(value, component, t), out);
}

// The text the box shows for the stored value.
QString shownText(const tsPropVal& value, int component)
{
    const QByteArray stored = textOf(value);
    if (component == -1)
        return QString::fromLatin1(stored);
    return stored.isNull() ? QStringLiteral("0") : QString::fromLatin1(stored.split(' ').at(component));
}

double numberOf(const tsPropVal& value, int component)
{
    const gcVariant& v = value.getVariant();
    if (component == -1)
        return v.getDouble();
    if (v.getVec3d())
        return component == 0 ? v.getVec3d()->x : component == 1 ? v.getVec3d()->y : v.getVec3d()->z;
    if (v.getVec3f())
        return component == 0 ? v.getVec3f()->x : component == 1 ? v.getVec3f()->y : v.getVec3f()->z;
    return 0.0;
}

gcVariant bound(FuzzedDataProvider& in)
{
    const int kind = in.ConsumeIntegralInRange(0, 3);
    const float number = in.ConsumeIntegral<int16_t>() / 1000.0f;
    gcVariant v;
    if (kind == 1)
        v.setFloat(number);
    else if (kind == 2)
        v.setDouble(number);
    else if (kind == 3)
        v.setInt(int(number));
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzStartWidgets(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    tsScene s;
    QString error;
    if (!s.loadJson(scene, &error))
        fail("scene", error);
    tsObject* object = s.findObject("P");
    tessoraWindow window;
    tsToolBasedEditor editor(&s);
    View view(&window, &editor);
    const char* calls[] = { "setGain", "setDistance", "setCount", "setPos", "setDir" };
    const int call = in.ConsumeIntegralInRange(0, 4);
    const int component = call >= 3 ? in.ConsumeIntegralInRange(0, 2) : -1;
    auto* box = new tsRangableEditBox(new QLineEdit(view.viewport()), "Probe", calls[call], nullptr, nullptr);
    box->setComponent(component);
    view.bind(box);
    view.update(object, nullptr);
    tsPropVal* value = box->getPropVal();

    // What the box is to go back to, followed as the box follows it.
    bool holding = false;
    gcVariant held;
    QByteArray seen = textOf(*value);

    int writes = 0;
    bool leaving = false;
    // After an outside write the box's colour is the old value's until the
    // box next looks at the value.
    bool stale = false;
    QObject::connect(&editor, &tsToolBasedEditor::valueChanged, [&](tsPropVal* written, tsCustomWidget* writer) {
        ++writes;
        if (writer != box || written != value)
            fail("a write from elsewhere", box->text());
        if (leaving)
            return; // checked when the focus-out is done
        gcVariant typed;
        if (!acceptable(*box, box->text()) || !readAs(*value, component, box->text(), &typed)) {
            if (!holding || textOf(*value) != QByteArray(value->getSchema()->format(held)))
                fail("wrote text that is refused, not the value held at focus-in", box->text());
            return;
        }
        if (typed != value->getVariant())
            fail("wrote something else than the text reads as", box->text());
        if (!withinRange(*box, numberOf(*value, component)))
            fail("wrote a value outside the range", box->text());
    });

    while (in.remaining_bytes() > 0) {
        const int op = in.ConsumeIntegralInRange(0, 5);
        const bool wasStale = stale;
        if (op == 5)
            stale = true;
        else if (op == 2 || op == 4)
            stale = false;
        switch (op) {
        case 0: { // the user types a whole new text
            const QString text = QString::fromLatin1(fuzzText(in));
            if (text == box->text())
                break;
            const QByteArray stored = textOf(*value);
            writes = 0;
            box->setText(text);
            stale = false;
            if (!acceptable(*box, text)
                && textOf(*value) != (holding ? QByteArray(value->getSchema()->format(held)) : stored))
                fail("refused text left something else stored than the value held at focus-in", text);
            if (writes > 1)
                fail("more than one write for one change", text);
            if (box->palette().color(QPalette::Text) != QColor(Qt::red))
                seen = textOf(*value); // taken: the box knows the value it holds now
            break;
        }
        case 1: {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &focusIn);
            if (!holding) {
                holding = true;
                held = value->getVariant();
                seen = textOf(*value);
            }
            break;
        }
        case 2: {
            const bool refused = box->palette().color(QPalette::Text) == QColor(Qt::red);
            const QByteArray before = textOf(*value);
            writes = 0;
            leaving = true;
            QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &focusOut);
            leaving = false;
            const QByteArray after = textOf(*value);
            if (writes > 1)
                fail("more than one write when leaving", box->text());
            if (writes != (before != after ? 1 : 0))
                fail("a change when leaving not told, or told without one", box->text());
            if (!wasStale && refused && holding && after != QByteArray(value->getSchema()->format(held)))
                fail("leaving refused text did not put back the value held at focus-in", box->text());
            if (!wasStale && (!refused || !holding) && after != before)
                fail("leaving wrote without refused text", box->text());
            if (box->text() != shownText(*value, component))
                fail("leaving does not show the stored value", box->text());
            holding = false;
            seen = after;
            break;
        }
        case 3: {
            const gcVariant low = bound(in);
            const gcVariant high = bound(in);
            box->setRange(low, high);
            break;
        }
        case 4:
            if (holding && textOf(*value) != seen)
                held = value->getVariant(); // changed elsewhere while focused
            view.update(nullptr, nullptr);
            seen = textOf(*value);
            break;
        case 5: // someone else writes the value; the box hears of it at the next refresh
            value->setValue(component == -1 ? fuzzText(in).constData()
                                            : withComponent(*value, component, fuzzText(in)).constData());
            break;
        }
        if (stale)
            continue;
        gcVariant typed;
        const bool accepted = acceptable(*box, box->text())
            && (box->text() == shownText(*value, component)
                || (readAs(*value, component, box->text(), &typed) && typed == value->getVariant()));
        const bool red = box->palette().color(QPalette::Text) == QColor(Qt::red);
        if (red == accepted)
            fail(red ? "red on text that shows the stored value" : "black on text that is refused or not stored",
                 box->text());
    }
    return 0;
}
