// SPDX-License-Identifier: MIT
#pragma once

#include "tsClassInfo.h"
#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class tsProperty;
class tsPropVal;

class tsObject;
class tsSceneContent;

// The classes and objects being edited, and their scene file. The built-in
// catalogue of classes comes first; a scene file's own classes replace
// built-in ones of the same name. Loading is all or nothing: a failed load
// leaves the scene as it was and says where the file is wrong. Names are
// indexed: finding an object or class, and listing a class's objects, take
// the same time in a scene of any size. A file too large for the memory left
// is refused like a bad one, with a message that says so.
class TSHOST_EXPORT tsScene
{
    Q_DECLARE_TR_FUNCTIONS(tsScene)
public:
    // A scene file larger than this is refused: no real scene comes near it.
    static constexpr qint64 maxFileSize = qint64(1) << 30;

    tsScene();
    ~tsScene();
    tsScene(const tsScene&) = delete;
    tsScene& operator=(const tsScene&) = delete;

    // Regular files of at most maxFileSize only: a device or a pipe is
    // refused, never read.
    bool loadFile(const QString& path, QString* error);
    // source names the text in messages, like a file name.
    bool loadJson(const QByteArray& json, QString* error, const QString& source = QStringLiteral("scene"));
    // Writes the scene file as tsFileSaver does: a failed save leaves the old
    // file whole and says why; the file keeps its owner, mode, ACL,
    // extended attributes and other names (hard links).
    bool saveFile(const QString& path, QString* error) const;
    // Null, and why in error, when a text of the scene is no UTF-8: a file
    // could not keep it as it is.
    QByteArray toJson(QString* error = nullptr) const;
    // The file the scene was loaded from or last saved as (empty for a new
    // scene): relative file names in its values are relative to its folder.
    const QString& getFilePath() const { return filePath; }
    void setFilePath(const QString& path) { filePath = path; }

    // Changes whenever an object is added, removed or renamed or another
    // file is loaded: what a widget shows of the scene beyond its own
    // object's values (the objects a selector or list offers) holds while it
    // stays.
    quint64 getRosterStamp() const { return rosterStamp; }

    tsObject* findObject(const char* name) const;
    tsClassInfo* findClass(const char* name) const;
    int getNumObjects() const;
    tsObject* getObject(int index) const;
    // visit(object, property, value) for every value the objects store, in
    // scene order. A call an object does not store holds its initial values,
    // which name no object or file and lie in range, so a walk over the whole
    // scene for references, file names or values out of range reads only
    // these and makes no call that an object has not made.
    void forEachStoredValue(const std::function<void(tsObject*, tsProperty*, tsPropVal*)>& visit) const;
    // The objects of a class in scene order, kept as the scene changes: a
    // host's selectors fill their entries from it on every refresh. Valid
    // until the next change of the scene's objects.
    const std::vector<tsObject*>& objectsOfClass(const char* className) const;
    // The object that a reference text "Class::Name" names, or null.
    tsObject* resolveRef(const QByteArray& ref) const;
    // The reference values that read ref, in scene order, looked up in an
    // index the scene keeps (tsReferenceIndex) rather than by a walk.
    std::vector<tsPropVal*> valuesNaming(const QByteArray& ref) const;
    // The same for any of these references.
    std::vector<tsPropVal*> valuesNaming(const std::vector<QByteArray>& refs) const;

    // Adds an object of a class with every non-repeated call at its initial
    // value; null for an unknown class or a name already taken.
    tsObject* createObject(const char* className, const char* name);

private:
    // Takes the text: read from a file, it is let go once parsed.
    bool load(QByteArray json, const QString& source, QString* error);
    static QString outOfMemory(const QString& source);

    std::unique_ptr<tsSceneContent> content;

    QString filePath;
    quint64 rosterStamp;

public:
    // Primitives of the editor's object operations (add, remove, rename,
    // duplicate, and their undo).
    int getNumClasses() const;
    tsClassInfo* getClass(int index) const;
    // The classes the scene file defined itself, in its order.
    const std::vector<QByteArray>& getFileClassNames() const;
    // Adds a class as one the scene file defines (saving writes it): the
    // class of objects pasted from another scene. False, and the class
    // destroyed, for a name the scene has.
    bool addFileClass(std::unique_ptr<tsClassInfo> info);
    // Takes such a class out again; null where objects are of it or the
    // scene file does not define it.
    std::unique_ptr<tsClassInfo> takeFileClass(const char* name);
    // -1 for an object that is not in the scene.
    int indexOfObject(const tsObject* object) const;
    // Puts an object made for this scene (or taken out of it) at that place
    // (clamped to the list); null, and the object destroyed, if its name is
    // taken or it belongs to another scene.
    tsObject* insertObject(int index, std::unique_ptr<tsObject> object);
    // Takes the object out of the scene and hands it over; null if it is not
    // in the scene.
    std::unique_ptr<tsObject> takeObject(tsObject* object);
    // Takes these objects out in one pass and hands them over in scene
    // order, adding each one's place to places; puts such objects back at
    // those places in one pass (see tsSceneContent).
    std::vector<std::unique_ptr<tsObject>> takeObjects(const std::vector<tsObject*>& objects, std::vector<int>* places);
    void insertObjects(std::vector<std::unique_ptr<tsObject>> objects, const std::vector<int>& places);
    // Puts an object of the scene at another place (clamped to the list);
    // false if it is not in the scene.
    bool moveObject(tsObject* object, int index);
    // False, changing nothing, for an empty name or one another object has.
    bool renameObject(tsObject* object, const char* name);
};
