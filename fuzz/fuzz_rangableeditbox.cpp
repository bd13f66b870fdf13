// SPDX-License-Identifier: MIT
// The range-checked edit box under any sequence of typed texts, focus
// changes, ranges, host refreshes and outside writes. Every value the box
// writes is text its validator accepts, within the range in force; nothing is
// written while the text is not acceptable; the text is red exactly while the
// last typed text was not taken (accepted and written) and the box has not
// lost focus since.
#include "fuzzText.h"
#include "fuzzWidgets.h"
#include "tessoraWindow.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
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
    { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10" } ] } ] } ],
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

bool withinRange(const tsRangableEditBox& box, const tsPropVal& value)
{
    if (auto* d = qobject_cast<const QDoubleValidator*>(box.validator())) {
        const double v = value.getVariant().getDouble();
        return v >= d->bottom() && v <= d->top();
    }
    if (auto* i = qobject_cast<const QIntValidator*>(box.validator())) {
        const int v = value.getVariant().getInt();
        return v >= i->bottom() && v <= i->top();
    }
    return false;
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
    const char* calls[] = { "setGain", "setDistance", "setCount" };
    const char* call = calls[in.ConsumeIntegralInRange(0, 2)];
    auto* box = new tsRangableEditBox(new QLineEdit(view.viewport()), "Probe", call, nullptr, nullptr);
    view.bind(box);
    view.update(object, nullptr);
    tsPropVal* value = box->getPropVal();

    bool wrote = false;
    QObject::connect(&editor, &tsToolBasedEditor::valueChanged, [&](tsPropVal* written, tsCustomWidget* writer) {
        wrote = true;
        if (writer != box || written != value)
            fail("a write from elsewhere", box->text());
        if (!acceptable(*box, box->text()))
            fail("wrote text the validator does not accept", box->text());
        if (!withinRange(*box, *value))
            fail("wrote a value outside the range", box->text());
    });

    bool red = false;
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: { // the user types a whole new text
            const QString text = QString::fromLatin1(fuzzText(in));
            if (text == box->text())
                break;
            guString before;
            const QByteArray stored = value->getValue(before);
            wrote = false;
            box->setText(text);
            guString after;
            if (!acceptable(*box, text) && stored != value->getValue(after))
                fail("wrote while the text is not acceptable", text);
            red = !wrote;
            break;
        }
        case 1: {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &out);
            red = false;
            break;
        }
        case 2: {
            const gcVariant low = bound(in);
            const gcVariant high = bound(in);
            box->setRange(low, high);
            break;
        }
        case 3:
            view.update(nullptr, nullptr);
            red = false;
            break;
        case 4: // someone else writes the value
            value->setValue(fuzzText(in).constData());
            break;
        }
        const QColor color = box->palette().color(QPalette::Text);
        if (color != (red ? QColor(Qt::red) : QColor(Qt::black)))
            fail(red ? "not red after text that was refused" : "red without refused text", box->text());
    }
    return 0;
}
