// SPDX-License-Identifier: MIT
#include "tsScene.h"

#include "tsFileSaver.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsSceneContent.h"
#include "tsSceneReader.h"
#include "tsSceneWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <utility>

namespace {

// A content holding the built-in classes. The catalogue is compiled in: if it
// does not read, the build is broken, and no scene could be edited.
std::unique_ptr<tsSceneContent> withBuiltInClasses()
{
    auto content = std::make_unique<tsSceneContent>();
    QString error;
    if (!tsSceneReader::readCatalogue(QStringLiteral(":/tshost/classes.json"), content.get(), &error))
        qFatal("The built-in class catalogue is broken: %s", qPrintable(error));
    return content;
}

// What a scene file holds, or false with why. A FIFO would block and a device
// like /dev/zero never ends, so only regular files are opened.
bool readSceneFile(const QString& path, QByteArray* json, QString* error)
{
    const QFileInfo info(path);
    // A missing path passes this test, so that the failed open below supplies the system's own
    // error text.
    if (info.exists() && !info.isFile()) {
        *error = tsScene::tr("%1: not a regular file: a scene is read from a regular file only").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Tested before the buffer is allocated. A file of exactly 1 GiB still passes.
    if (file.size() > tsScene::maxFileSize) {
        *error = tsScene::tr("%1: %2 bytes is more than a scene file may hold (1 GiB)").arg(path, QString::number(file.size()));
        return false;
    }
    // Read in one block of the file's size: readAll grows its buffer in
    // steps, leaving up to half of it unused while the scene is read.
    json->resize(file.size());
    const qint64 got = file.read(json->data(), json->size());
    // A failed read returns -1, which becomes size 0; a short read cuts off the part of the buffer
    // that was not filled.
    json->resize(qMax<qint64>(got, 0));
    // What lies past that size: a file that grew since, or one whose size
    // is not known ahead (then 0).
    if (got >= 0)
        json->append(file.readAll());
    // One test covers both reads, as readAll has no way of its own to report an error.
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

// content is filled here and later replaced only by another complete one, so the methods below use
// it without a null check.
tsScene::tsScene()
    : content(withBuiltInClasses())
    , rosterStamp(tsObject::newStamp())
{
}

// Defined here, where tsSceneContent is a complete type: the unique_ptr needs that to destroy it,
// and the header only declares the class.
tsScene::~tsScene() = default;

// The message is gathered locally, so error may be null. filePath changes only after a successful
// load, so a refused file leaves relative file names resolving against the old folder.
bool tsScene::loadFile(const QString& path, QString* error)
{
    QString message;
    bool read = false;
    try {
        QByteArray json;
        read = readSceneFile(path, &json, &message) && load(std::move(json), path, &message);
    } catch (const std::bad_alloc&) {
        // Unwinding has already freed the file's text and the partly built content, which leaves
        // room for making this message.
        message = outOfMemory(path);
    }
    if (!read) {
        if (error)
            *error = message;
        return false;
    }
    filePath = path;
    return true;
}

// Leaves filePath alone, unlike loadFile: source serves messages only, and a caller whose text
// belongs to a file sets the path itself.
bool tsScene::loadJson(const QByteArray& json, QString* error, const QString& source)
{
    QString message;
    bool read = false;
    try {
        read = load(json, source, &message);
    } catch (const std::bad_alloc&) {
        message = outOfMemory(source);
    }
    if (!read && error)
        *error = message;
    return read;
}

QString tsScene::outOfMemory(const QString& source)
{
    return tr("%1: there is not enough memory to load the scene").arg(source);
}

// Each load starts from a fresh set of built-in classes, so classes defined by the previous scene
// file do not carry over. Running out of memory here throws, and loadFile and loadJson turn that
// into a message.
bool tsScene::load(QByteArray json, const QString& source, QString* error)
{
    // Read into a content of its own, which replaces the scene's only once
    // all of it was read: a file refused, or too large for the memory left,
    // leaves the scene as it was.
    std::unique_ptr<tsSceneContent> loaded = withBuiltInClasses();
    if (!tsSceneReader::readScene(json, source, this, loaded.get(), error))
        return false;
    // Destroys the old content with its objects and classes: pointers got earlier from findObject,
    // findClass and the like dangle from here on.
    content = std::move(loaded);
    rosterStamp = tsObject::newStamp();
    return true;
}

QByteArray tsScene::toJson(QString* error) const
{
    return tsSceneWriter::write(*content, error);
}

// Does not record the path, being const: a caller that saves under a new name follows up with
// setFilePath.
bool tsScene::saveFile(const QString& path, QString* error) const
{
    QString refused;
    const QByteArray json = toJson(&refused);
    // Null marks a refusal, and returning here leaves the target file untouched.
    if (json.isNull()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, refused);
        return false;
    }
    return tsFileSaver::save(path, json, error);
}

tsObject* tsScene::findObject(const char* name) const
{
    return content->findObject(name);
}

tsClassInfo* tsScene::findClass(const char* name) const
{
    return content->findClass(name);
}

int tsScene::getNumObjects() const
{
    return int(content->getObjects().size());
}

// An index out of range gives null: with three objects, both -1 and 3 do.
tsObject* tsScene::getObject(int index) const
{
    if (index < 0 || index >= getNumObjects())
        return nullptr;
    return content->getObjects()[size_t(index)].get();
}

// visit runs inside loops over the live lists, so it must not add or remove objects or properties;
// collect them first and change them after the walk.
void tsScene::forEachStoredValue(const std::function<void(tsObject*, tsProperty*, tsPropVal*)>& visit) const
{
    for (const auto& object : content->getObjects()) {
        for (const auto& property : object->storedProperties()) {
            for (int v = 0; v < property->getNumPropVals(); ++v)
                visit(object.get(), property.get(), property->getPropVal(v));
        }
    }
}

// The list belongs to content, so loading another scene ends its life too.
const std::vector<tsObject*>& tsScene::objectsOfClass(const char* className) const
{
    return content->objectsOfClass(className);
}

tsObject* tsScene::resolveRef(const QByteArray& ref) const
{
    return content->resolveRef(ref);
}

std::vector<tsPropVal*> tsScene::valuesNaming(const QByteArray& ref) const
{
    return content->valuesNaming(ref);
}

std::vector<tsPropVal*> tsScene::valuesNaming(const std::vector<QByteArray>& refs) const
{
    return content->valuesNaming(refs);
}

tsObject* tsScene::createObject(const char* className, const char* name)
{
    tsObject* made = content->createObject(findClass(className), name, this);
    // Only a success draws a new stamp, so a refused name or class causes no needless refresh of
    // the widgets that compare stamps.
    if (made)
        rosterStamp = tsObject::newStamp();
    return made;
}

int tsScene::getNumClasses() const
{
    return int(content->getClasses().size());
}

tsClassInfo* tsScene::getClass(int index) const
{
    const auto& classes = content->getClasses();
    if (index < 0 || index >= int(classes.size()))
        return nullptr;
    return classes[size_t(index)].get();
}

const std::vector<QByteArray>& tsScene::getFileClassNames() const
{
    return content->fileClassNames;
}

bool tsScene::addFileClass(std::unique_ptr<tsClassInfo> info)
{
    // Any class of that name blocks the new one, built-in ones included.
    if (findClass(info->getName()))
        return false;
    // The name must be recorded before the next line, which moves info away and leaves it null.
    content->fileClassNames.push_back(info->getName());
    content->putClass(std::move(info));
    return true;
}

std::unique_ptr<tsClassInfo> tsScene::takeFileClass(const char* name)
{
    const auto& names = content->fileClassNames;
    // Only names recorded as the scene file's own go further, so this cannot take out a built-in
    // class.
    if (std::find(names.begin(), names.end(), QByteArray(name)) == names.end())
        return nullptr;
    return content->takeClass(name);
}

int tsScene::indexOfObject(const tsObject* object) const
{
    return content->indexOfObject(object);
}

tsObject* tsScene::insertObject(int index, std::unique_ptr<tsObject> object)
{
    if (!object || object->getScene() != this)
        return nullptr;
    tsObject* put = content->insertObject(index, std::move(object));
    if (put)
        rosterStamp = tsObject::newStamp();
    return put;
}

std::unique_ptr<tsObject> tsScene::takeObject(tsObject* object)
{
    std::unique_ptr<tsObject> taken = content->takeObject(object);
    if (taken)
        rosterStamp = tsObject::newStamp();
    return taken;
}

std::vector<std::unique_ptr<tsObject>> tsScene::takeObjects(const std::vector<tsObject*>& objects, std::vector<int>* places)
{
    std::vector<std::unique_ptr<tsObject>> taken = content->takeObjects(objects, places);
    // An empty result means that nothing left the scene, so what widgets show of it still holds.
    if (!taken.empty())
        rosterStamp = tsObject::newStamp();
    return taken;
}

void tsScene::insertObjects(std::vector<std::unique_ptr<tsObject>> objects, const std::vector<int>& places)
{
    // An object of another scene is destroyed but its slot stays, as null, so that the others keep
    // their index and with it their entry in places. With A, X, B and places 2, 5, 7, dropping X
    // still leaves B paired with 7; erasing the slot would pair it with 5.
    for (auto& object : objects) {
        if (object && object->getScene() != this)
            object.reset();
    }
    content->insertObjects(std::move(objects), places);
    // Drawn even if no object went in, as no result is looked at here; at worst a widget refreshes
    // once for nothing.
    rosterStamp = tsObject::newStamp();
}

bool tsScene::moveObject(tsObject* object, int index)
{
    if (!content->moveObject(object, index))
        return false;
    // A move counts as a roster change as well, because objectsOfClass lists objects in scene
    // order.
    rosterStamp = tsObject::newStamp();
    return true;
}

// Changes the name only. Values that refer to the object keep the old text until
// tsSceneEdit::retarget rewrites them, as tsRenameObjectCommand does right after this call.
bool tsScene::renameObject(tsObject* object, const char* name)
{
    if (!content->renameObject(object, name))
        return false;
    rosterStamp = tsObject::newStamp();
    return true;
}
