// SPDX-License-Identifier: MIT
#include "tsAddObjectCommand.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsObjectState.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsToolBasedEditor.h"

#include <QHash>

#include <algorithm>

tsAddObjectCommand::tsAddObjectCommand(tsToolBasedEditor* editor, const char* className, const QByteArray& name,
                                       int index, const tsObjectState* values, const QString& text)
    : tsUndoCommand(editor, nullptr, text), scene(editor->getScene()), places{ index }
{
    // The scene makes objects at its end; this one waits outside until redo
    // puts it in its place.
    object = scene->createObject(className, name.constData());
    if (object) {
        objects.push_back(object);
        taken.push_back(scene->takeObject(object));
    }
    if (object && values)
        values->restore(object);
}

tsAddObjectCommand::tsAddObjectCommand(tsToolBasedEditor* editor, const std::vector<tsObject*>& originals,
                                       const QString& text)
    : tsUndoCommand(editor, nullptr, text), scene(editor->getScene())
{
    QHash<const tsObject*, int> indexOf;
    for (const tsObject* o : originals)
        indexOf.insert(o, -1);
    for (int i = 0; i < scene->getNumObjects(); ++i) {
        const auto at = indexOf.find(scene->getObject(i));
        if (at != indexOf.end())
            *at = i;
    }
    // The copies are made at the scene's end, so that each name given sees
    // the copies named before it, then taken out together until redo.
    struct Copy
    {
        int index;
        tsObject* original;
        tsObject* copy;
    };
    std::vector<Copy> copies;
    QHash<QByteArray, int> tried;
    const auto notTaken = [](const QByteArray&) { return false; };
    for (tsObject* original : originals) {
        const int index = indexOf.value(original, -1);
        if (index < 0)
            continue;
        const QByteArray name = tsSceneEdit::uniqueName(*scene, original->getName(), notTaken, &tried);
        if (tsObject* copy = scene->createObject(original->getClassInfo()->getName(), name.constData())) {
            objects.push_back(copy);
            copies.push_back({ index, original, copy });
        }
    }
    object = objects.empty() ? nullptr : objects.front();
    std::vector<int> made;
    std::vector<std::unique_ptr<tsObject>> out = scene->takeObjects(objects, &made);
    // Each copy right after its original: before it in the scene are the
    // copies of the originals before its own.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.index < b.index; });
    QHash<const tsObject*, size_t> rank;
    for (size_t i = 0; i < copies.size(); ++i) {
        rank.insert(copies[i].copy, i);
        places.push_back(copies[i].index + int(i) + 1);
    }
    taken.resize(out.size());
    for (auto& o : out) {
        const size_t at = rank.value(o.get());
        taken[at] = std::move(o);
    }
    for (const Copy& c : copies)
        tsObjectState(c.original).restore(c.copy);
}

tsAddObjectCommand::~tsAddObjectCommand() = default;

void tsAddObjectCommand::undo()
{
    places.clear();
    taken = scene->takeObjects(objects, &places);
    editor->announceObjectList();
}

void tsAddObjectCommand::redo()
{
    scene->insertObjects(std::move(taken), places);
    taken.clear();
    editor->announceObjectList();
    for (tsObject* o : objects)
        editor->announceRestore(o);
}
