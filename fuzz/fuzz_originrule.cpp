// SPDX-License-Identifier: MIT
// The origin rule under any origin texts and tracking targets: nothing is
// written while an object is tracked; otherwise exactly the components that
// read below 0 (as strtod reads them in the C locale) become "0", and the
// host hears of it once if any changed. The rule's number reading is strtod's
// in the C locale, bit for bit.
#include "fuzzText.h"
#include "fuzzWidgets.h"
#include "krCustomViewFactory.h"
#include "krNumberText.h"
#include "krOriginRule.h"
#include "tessoraWindow.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

QByteArray scene(const char* className)
{
    // Free text in every value the rule reads, so that any text can stand there.
    return R"({ "classes": [ { "name": ")" + QByteArray(className) + R"(", "calls": [
        { "call": "setTrackingTarget", "args": [ { "type": "string" } ] },
        { "call": "setOrigin", "args": [ { "name": "x", "type": "string" }, { "name": "y", "type": "string" } ] } ] } ],
        "objects": [ { "class": ")" + className + R"(", "name": "O" } ] })";
}

[[noreturn]] void fail(const char* why, const QByteArray& x, const QByteArray& y, const QByteArray& target)
{
    std::fprintf(stderr, "invariant broken: %s (x \"%s\", y \"%s\", target \"%s\")\n", why, x.constData(),
                 y.constData(), target.constData());
    std::abort();
}

double cLibrary(const QByteArray& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.constData(), nullptr, c);
}

bool negative(const QByteArray& text)
{
    return cLibrary(text) < 0.0;
}

// Bit for bit: the sign of a zero counts; any NaN is a NaN.
bool sameReading(const QByteArray& text)
{
    const double mine = krNumberText::atof(text.constData());
    const double theirs = cLibrary(text);
    return std::memcmp(&mine, &theirs, sizeof mine) == 0 || (std::isnan(mine) && std::isnan(theirs));
}

QByteArray textOf(const tsObject* o, int index)
{
    guString text;
    return QByteArray(o->findProperty("setOrigin")->getPropVal(index)->getValue(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzStartWidgets(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const char* className = in.ConsumeIntegralInRange(0, 1) ? "Overlay2DText" : "Overlay2DImage";
    tsScene s;
    QString error;
    if (!s.loadJson(scene(className), &error))
        fail("scene", QByteArray(), QByteArray(), error.toUtf8());
    tsObject* object = s.findObject("O");
    tessoraWindow window;
    tsToolBasedEditor editor(&s);
    std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(object->getClassInfo(), &window, &editor));

    const char* targets[] = { "", "Transform::", "Transform::Ball", nullptr };
    const int pick = in.ConsumeIntegralInRange(0, 3);
    const QByteArray target = targets[pick] ? QByteArray(targets[pick]) : fuzzText(in, "Transform:abc ");
    const QByteArray x = fuzzText(in, "0123456789abcdefxXpPinfty.-+eE ,\t");
    const QByteArray y = fuzzText(in);
    if (!sameReading(x) || !sameReading(y))
        fail("atof reads otherwise than strtod", x, y, QByteArray());
    object->findProperty("setTrackingTarget")->getPropVal(0)->setValue(target.constData());
    object->findProperty("setOrigin")->getPropVal(0)->setValue(x.constData());
    object->findProperty("setOrigin")->getPropVal(1)->setValue(y.constData());
    panel->update(object, nullptr);

    int notifications = 0;
    QObject::connect(&editor, &tsToolBasedEditor::objectChanged, [&] { ++notifications; });
    krOriginRule::resetNegativeOrigin(*panel);

    const bool tracked = !target.isEmpty() && target != "Transform::";
    const QByteArray wantX = !tracked && negative(x) ? QByteArray("0") : x;
    const QByteArray wantY = !tracked && negative(y) ? QByteArray("0") : y;
    if (textOf(object, 0) != wantX || textOf(object, 1) != wantY)
        fail("wrong origin after the rule", x, y, target);
    if (notifications != ((wantX != x || wantY != y) ? 1 : 0))
        fail("wrong number of notifications", x, y, target);
    return 0;
}
