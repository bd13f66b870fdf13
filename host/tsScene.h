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
    // The file the scene was loaded from or last saved as (empty for a new
    // scene): relative file names in its values are relative to its folder.
    const QString& getFilePath() const { return filePath; }
    void setFilePath(const QString& path) { filePath = path; }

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
    QString filePath;
};
