// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class tsObject;
class tsPropVal;
class tsScene;

// What the editor's object operations need to know of a scene and do to it
// besides adding and taking out objects: which names are free, and which
// values refer to an object.
class TSHOST_EXPORT tsSceneEdit
{
public:
    // base when no object has it; else base with its trailing digits
    // replaced by the first free number from 2 ("Ball" gives "Ball2").
    static QByteArray uniqueName(const tsScene& scene, const QByteArray& base);
    // The same, for a name that must also differ from the names isTaken
    // says are taken (of objects not yet in the scene). For names given one
    // after another while nothing is freed, tried keeps for each stem the
    // number its last search ended at: the numbers below it are taken, so a
    // paste of many objects of one stem does not count from 2 for each.
    static QByteArray uniqueName(const tsScene& scene, const QByteArray& base,
                                 const std::function<bool(const QByteArray&)>& isTaken,
                                 QHash<QByteArray, int>* tried = nullptr);
    // Why object cannot be named so, or an empty text when it can.
    static QString checkName(const tsScene& scene, const tsObject* object, const QByteArray& name);

    // The reference values of other objects that name object, in scene order.
    static std::vector<tsPropVal*> references(const tsScene& scene, const tsObject* object);
    // The other objects that refer to object, each once, in scene order.
    static std::vector<tsObject*> referrers(const tsScene& scene, const tsObject* object);
    // The reference values of objects outside this set that name any object
    // of it, in scene order: what removing the set together clears.
    static std::vector<tsPropVal*> references(const tsScene& scene, const std::vector<tsObject*>& objects);
    // The objects outside this set that refer to any of it, each once, in
    // scene order.
    static std::vector<tsObject*> referrers(const tsScene& scene, const std::vector<tsObject*>& objects);
    // The objects that hold these values, each once, in the values' order.
    static std::vector<tsObject*> objectsOf(const std::vector<tsPropVal*>& values);
    // Makes each of these references (as references() found them) name
    // nothing: an entry of a repeated call ("addChannel") goes, any other
    // reference becomes empty. Taking what was found, not the object, lets a
    // removal look them up once.
    static void clearReferences(const std::vector<tsPropVal*>& references);
    // Makes every value that reads from read to instead (an object's new
    // reference text after a rename); gives the objects changed.
    static std::vector<tsObject*> retarget(const tsScene& scene, const QByteArray& from, const QByteArray& to);
    // Makes every file name in the scene's values name the same file as seen
    // from a scene at toSceneFile (stored as tsFileChooser stores a choice:
    // relative inside its folder, else absolute), where it was read as from
    // fromSceneFile; gives the objects changed.
    static std::vector<tsObject*> rebaseFileNames(const tsScene& scene, const QString& fromSceneFile,
                                                  const QString& toSceneFile);
};
