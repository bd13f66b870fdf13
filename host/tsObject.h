// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"
#include "tsClassInfo.h"

#include <QByteArray>

#include <memory>
#include <vector>

class tsProperty;
class tsScene;

// One object of a scene: an instance name, its class, and its properties in
// the class's call order (a repeated call once per entry, adjacent).
class TSHOST_EXPORT tsObject : public guBase
{
public:
    tsObject(tsClassInfo* classInfo, const char* name, tsScene* scene);
    ~tsObject() override;

    // The class, as a host object: what the custom-view factory is given.
    tsClassInfo* getClassInfo() const { return classInfo; }
    tsScene* getScene() const { return scene; }
    // "Class::Name", the text by which references name this object.
    QByteArray refText() const;

    // The first property of that call, or null.
    tsProperty* findProperty(const char* call) const;
    int getNumProperties() const { return int(properties.size()); }
    tsProperty* getProperty(int index) const;
    // The entries of one call (one for a non-repeated call the object has),
    // without a walk over the other properties: a line strip may hold
    // thousands of points.
    int getNumEntries(const char* call) const;
    tsProperty* getEntry(const char* call, int index) const;
    // The first entry of a call whose first value reads key: how a bound
    // widget's key picks one of several same-named properties. A null key
    // picks the first entry.
    tsProperty* findEntry(const char* call, const char* key) const;

    // A new entry of a call of the class, with initial values, placed at
    // index among the entries of that call (-1 or past the end: after them);
    // null for a call the class lacks or a non-repeated call that the object
    // already has.
    tsProperty* addProperty(const char* call, int index = -1);
    // Removes and destroys one entry of a repeated call; false if it is not
    // such an entry of this object.
    bool removeProperty(tsProperty* property);

    // Changes whenever a property is added or removed or a value or mark of
    // one is written (tsPropVal::setValue, setVariant), or a view is told of
    // a change (tsCustomView::notifyValueChange, notifyObjectChange: a value
    // written in place), and is never given to two objects: a copy of the
    // values taken at one revision still holds while the revision stays,
    // whatever the number of properties.
    quint64 getRevision() const { return revision; }
    void touch();
    // Changes whenever an entry is added or removed, and no two objects ever
    // share one: a widget that found its property under this stamp may keep
    // it while the stamp stays.
    quint64 getEntriesStamp() const { return entriesStamp; }

    // A number never handed out before, for this stamp and any other.
    static quint64 newStamp();

private:
    tsClassInfo* classInfo;
    tsScene* scene;
    // The entries of call i of the class are properties[blockStart[i]]
    // to properties[blockStart[i + 1] - 1].
    std::vector<std::unique_ptr<tsProperty>> properties;
    std::vector<int> blockStart;
    quint64 revision;
    quint64 entriesStamp;
};
