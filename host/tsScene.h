// SPDX-License-Identifier: MIT
#pragma once

#include "tsClassInfo.h"
#include "tshost_global.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class tsObject;

// The classes and objects being edited, and their scene file. The built-in
// catalogue of classes comes first; a scene file's own classes replace
// built-in ones of the same name. Loading is all or nothing: a failed load
// leaves the scene as it was and says where the file is wrong.
class TSHOST_EXPORT tsScene
{
public:
    tsScene();
    ~tsScene();
    tsScene(const tsScene&) = delete;
    tsScene& operator=(const tsScene&) = delete;

    bool loadFile(const QString& path, QString* error);
    // source names the text in messages, like a file name.
    bool loadJson(const QByteArray& json, QString* error, const QString& source = QStringLiteral("scene"));
    // Writes through a temporary file: a failed save leaves the old file whole.
    bool saveFile(const QString& path, QString* error) const;
    QByteArray toJson() const;

    tsObject* findObject(const char* name) const;
    tsClassInfo* findClass(const char* name) const;
    int getNumObjects() const { return int(objects.size()); }
    tsObject* getObject(int index) const;
    std::vector<tsObject*> objectsOfClass(const char* className) const;
    // The object that a reference text "Class::Name" names, or null.
    tsObject* resolveRef(const QByteArray& ref) const;

    // Adds an object of a class with every non-repeated call at its initial
    // value; null for an unknown class or a name already taken.
    tsObject* createObject(const char* className, const char* name);

private:
    struct Content;
    bool parse(const QByteArray& json, const QString& source, Content* content, QString* error);

    std::vector<std::unique_ptr<tsClassInfo>> classes;
    std::vector<QByteArray> fileClassNames;
    std::vector<std::unique_ptr<tsObject>> objects;

public:
    // Primitives of the editor's object operations (add, remove, rename,
    // duplicate, and their undo).
    int getNumClasses() const { return int(classes.size()); }
    tsClassInfo* getClass(int index) const;
    // -1 for an object that is not in the scene.
    int indexOfObject(const tsObject* object) const;
    // Puts an object made for this scene (or taken out of it) at that place
    // (clamped to the list); null, and the object destroyed, if its name is
    // taken or it belongs to another scene.
    tsObject* insertObject(int index, std::unique_ptr<tsObject> object);
    // Takes the object out of the scene and hands it over; null if it is not
    // in the scene.
    std::unique_ptr<tsObject> takeObject(tsObject* object);
    // False, changing nothing, for an empty name or one another object has.
    bool renameObject(tsObject* object, const char* name);
};
