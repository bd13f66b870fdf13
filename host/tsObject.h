// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"

#include <QByteArray>

#include <memory>
#include <vector>

class tsClassInfo;
class tsProperty;
class tsScene;

// One object of a scene: an instance name, its class, and its properties in
// the class's call order (a repeated call once per entry, adjacent).
class TSHOST_EXPORT tsObject : public guBase
{
public:
    tsObject(const tsClassInfo* classInfo, const char* name, tsScene* scene);
    ~tsObject() override;

    const tsClassInfo* getClassInfo() const { return classInfo; }
    tsScene* getScene() const { return scene; }
    // "Class::Name", the text by which references name this object.
    QByteArray refText() const;

    // The first property of that call, or null.
    tsProperty* findProperty(const char* call) const;
    int getNumProperties() const { return int(properties.size()); }
    tsProperty* getProperty(int index) const;

    // A new entry of a call of the class, with initial values, placed after
    // the existing entries of that call; null for a call the class lacks or a
    // non-repeated call that the object already has.
    tsProperty* addProperty(const char* call);
    // Removes and destroys one entry of a repeated call; false if it is not
    // such an entry of this object.
    bool removeProperty(tsProperty* property);

private:
    const tsClassInfo* classInfo;
    tsScene* scene;
    std::vector<std::unique_ptr<tsProperty>> properties;
};
