// SPDX-License-Identifier: MIT
// Scene files: any bytes either load into a scene that saves and reloads to
// the same scene, or are refused with a message and leave the scene as it was.
// Pasted as the clipboard's text, they either become objects of the scene,
// which then saves and reloads to the same scene and is as it was after an
// undo, or are refused with a message, making no undo step.
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QUndoStack>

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

void checkSavesAndReloads(const tsScene& scene)
{
    QString error;
    const QByteArray saved = scene.toJson();
    tsScene again;
    if (!again.loadJson(saved, &error))
        fail("a saved scene does not load again");
    if (again.toJson() != saved)
        fail("a saved scene reloads differently");
}

void pasteInto(const QByteArray& input)
{
    tsScene scene;
    QString error;
    if (!scene.loadJson(base, &error))
        fail("the base scene does not load");
    tsToolBasedEditor editor(&scene);
    const QByteArray before = scene.toJson();
    int cleared = 0;
    error.clear();
    if (editor.pasteObjects(input, 1, &cleared, &error).empty()) {
        if (error.isEmpty())
            fail("a refused paste without a message");
        if (scene.toJson() != before || editor.undoStack()->count() != 0)
            fail("a refused paste changed the scene");
        return;
    }
    // A text no scene file can keep (no UTF-8) is not saved: nothing to check.
    if (scene.toJson().isNull())
        return;
    checkSavesAndReloads(scene);
    editor.undoStack()->undo();
    if (scene.toJson() != before)
        fail("an undone paste left the scene changed");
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
        checkSavesAndReloads(scene);
    } else {
        if (!error.startsWith(QLatin1String("fuzz.json")))
            fail("a refused file without a message naming it");
        if (scene.toJson() != before)
            fail("a refused file changed the scene");
    }
    pasteInto(input);
    return 0;
}
