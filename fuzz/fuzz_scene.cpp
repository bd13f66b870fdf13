// SPDX-License-Identifier: MIT
// Scene files: any bytes either load into a scene that saves and reloads to
// the same scene, or are refused with a message and leave the scene as it was.
#include "tsScene.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray base = R"({ "objects": [ { "class": "Transform", "name": "Ball" },
    { "class": "Overlay2DText", "name": "T", "calls": [ ["setTrackingTarget", "Transform::Ball"] ] } ] })";

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "invariant broken: %s\n", why);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tsScene scene;
    QString error;
    if (!scene.loadJson(base, &error))
        fail("the base scene does not load");
    const QByteArray before = scene.toJson();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    error.clear();
    if (scene.loadJson(input, &error, QStringLiteral("fuzz.json"))) {
        const QByteArray saved = scene.toJson();
        tsScene again;
        if (!again.loadJson(saved, &error))
            fail("a saved scene does not load again");
        if (again.toJson() != saved)
            fail("a saved scene reloads differently");
    } else {
        if (!error.startsWith(QLatin1String("fuzz.json")))
            fail("a refused file without a message naming it");
        if (scene.toJson() != before)
            fail("a refused file changed the scene");
    }
    return 0;
}
