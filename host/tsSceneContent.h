// SPDX-License-Identifier: MIT
#pragma once

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsReferenceIndex.h"
#include "tshost_global.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

class tsScene;

// The classes and objects of one scene, with the indexes that keep finding
// them independent of how many there are: names by hash, each class's
// objects in scene order, and the values naming each object
// (tsReferenceIndex). A scene file is read into a content of its own, which
// becomes the scene's once all of it has been read.
class TSHOST_EXPORT tsSceneContent
{
public:
    tsSceneContent() = default;
    tsSceneContent(const tsSceneContent&) = delete;
    tsSceneContent& operator=(const tsSceneContent&) = delete;

    // Adds a class, or replaces the one of its name (objects of the old one
    // must be gone: there are none while a file is read).
    void putClass(std::unique_ptr<tsClassInfo> info);
    // Takes out a class that no object here is of, with its place among the
    // file's classes, and hands it over; null for an unknown class or one
    // that objects are of.
    std::unique_ptr<tsClassInfo> takeClass(const char* name);
    tsClassInfo* findClass(const char* name) const;
    const std::vector<std::unique_ptr<tsClassInfo>>& getClasses() const { return classes; }

    // Adds an object with every non-repeated call of its class at its initial
    // value (made when first asked for, see tsObject); null for a name that
    // is empty or taken.
    tsObject* createObject(tsClassInfo* info, const char* name, tsScene* scene);
    tsObject* findObject(const char* name) const;
    const std::vector<std::unique_ptr<tsObject>>& getObjects() const { return objects; }
    // The objects of that class in scene order; empty for a class with none.
    const std::vector<tsObject*>& objectsOfClass(const char* className) const;
    // -1 for an object that is not here.
    int indexOfObject(const tsObject* object) const;
    // Puts an object (made for this scene, or taken out of it) at that place,
    // clamped to the list; null, and the object destroyed, if its name is
    // empty or taken.
    tsObject* insertObject(int index, std::unique_ptr<tsObject> object);
    // Takes the object out and hands it over; null if it is not here.
    std::unique_ptr<tsObject> takeObject(tsObject* object);
    // Takes these objects out in one walk of the list and hands them over in
    // scene order, each one's place (ascending) added to places; objects not
    // here are passed over. A large selection taken out one at a time would
    // walk and shift the list for each.
    std::vector<std::unique_ptr<tsObject>> takeObjects(const std::vector<tsObject*>& some, std::vector<int>* places);
    // Puts objects back at the places takeObjects gave (ascending, each the
    // object's place once all are in) in one walk; an object whose name is
    // empty or taken is destroyed.
    void insertObjects(std::vector<std::unique_ptr<tsObject>> some, const std::vector<int>& places);
    // Puts the object at another place, clamped to the list, the objects
    // between shifting by one; false if it is not here.
    bool moveObject(tsObject* object, int index);
    // False, changing nothing, for an empty name or one another object has.
    bool renameObject(tsObject* object, const char* name);
    // The object that a reference text "Class::Name" names, or null.
    tsObject* resolveRef(const QByteArray& ref) const;
    // The reference values that read ref, in scene order (by object, then
    // in each object's order), whether an object has that name or not.
    std::vector<tsPropVal*> valuesNaming(const QByteArray& ref) const;
    // The same for any of these references, put in scene order once.
    std::vector<tsPropVal*> valuesNaming(const std::vector<QByteArray>& refs) const;

    // The classes the scene file defined itself, in its order: they are
    // written back, the built-in ones are not.
    std::vector<QByteArray> fileClassNames;

private:
    // An object joins or leaves the index of references with the content.
    void attach(tsObject* object);
    void detach(tsObject* object);
    // Where the object just put at that place in the scene goes in the list
    // of its class (which does not hold it yet).
    size_t placeInClass(const std::vector<tsObject*>& ofClass, size_t at) const;
    // Puts these objects in scene order.
    void sortInSceneOrder(std::vector<tsObject*>& some) const;
    // Makes the lists of these classes again from the object list, in one walk.
    void relistClasses(const QSet<const tsClassInfo*>& changed);
    // The list of the objects of that class, made empty if there is none.
    std::vector<tsObject*>& listOfClass(const tsClassInfo* info);

    // Declared before the objects, so that it outlives them.
    tsReferenceIndex references;
    std::vector<std::unique_ptr<tsClassInfo>> classes;
    QHash<QByteArray, tsClassInfo*> classIndex;
    std::vector<std::unique_ptr<tsObject>> objects;
    // Keyed by each object's own name, not a copy of it (a scene has
    // millions): an object of the content is renamed by renameObject only.
    QHash<QByteArray, tsObject*> objectIndex;
    QHash<QByteArray, std::vector<tsObject*>> objectsByClass;
};
