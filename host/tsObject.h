// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"
#include "tsClassInfo.h"

#include <QByteArray>

#include <memory>
#include <utility>
#include <vector>

class tsProperty;
class tsPropVal;
class tsReferenceIndex;
class tsScene;

// One object of a scene: an instance name, its class, and its properties in
// the class's call order (a repeated call once per entry, adjacent).
//
// An object stores only the calls made on it: those its scene file gave, the
// entries added since and the calls written or asked for. The first access
// to its properties makes the rest, each at its class's initial value, so
// every accessor below sees every non-repeated call of the class. A class of
// thousands of calls thus costs nothing per object until one is shown, and
// the walks over a whole scene (saving, references, file names) read only
// what is stored: a call not stored holds its initial value, is not set and
// was not in the file, which such a walk has nothing to do with. Calls whose
// initial values a walk must find are stored from the start
// (tsClassInfo::Call::alwaysStored).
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
    int getNumProperties() const;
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
    // The same among the stored properties only, without making the calls
    // not stored: null for a call not stored, which holds its initial
    // values. What a look at the values of many objects reads.
    const tsProperty* findStoredEntry(const char* call, const char* key) const;

    // A new entry of a call of the class, with initial values, placed at
    // index among the entries of that call (-1 or past the end: after them);
    // null for a call the class lacks or a non-repeated call that the object
    // already has.
    tsProperty* addProperty(const char* call, int index = -1);
    // What reading a scene file and making an object fill, without making
    // the calls not stored: the property of a non-repeated call (stored now
    // if it was not), or a new last entry of a repeated one; null for a call
    // the class lacks.
    tsProperty* storeCall(const char* call);
    // The properties stored so far, in the order above; what a walk over a
    // whole scene reads.
    const std::vector<std::unique_ptr<tsProperty>>& storedProperties() const { return properties; }
    // Removes and destroys one entry of a repeated call; false if it is not
    // such an entry of this object.
    bool removeProperty(tsProperty* property);
    // Moves the entry at index from among the entries of a repeated call to
    // index to, the entries between shifting by one; false, changing
    // nothing, when either index is outside them.
    bool moveEntry(const char* call, int from, int to);

    // Changes whenever a property is added or removed or a value or mark of
    // one is written (tsPropVal::setValue, setVariant), or a view is told of
    // a change (tsCustomView::notifyValueChange, notifyObjectChange: a value
    // written in place), and is never given to two objects: a copy of the
    // values taken at one revision still holds while the revision stays,
    // whatever the number of properties.
    quint64 getRevision() const { return revision; }
    void touch();
    // Told by a value of the object after each write: the scene's index of
    // references follows a reference value.
    void valueWritten(tsPropVal* value);

    // A number never handed out before, for this stamp and any other.
    static quint64 newStamp();

private:
    // Makes the calls not stored yet. It changes no value the object shows,
    // so it counts as reading: the revision does not move.
    void complete() const;
    // Where the entries of the call at index c of the class begin and end
    // among the stored properties.
    std::pair<size_t, size_t> block(int c) const;
    // The entry of the call at index c whose first value reads key (null
    // key: the first), among the properties as they are.
    tsProperty* entryWithKey(int c, const char* key) const;

    tsClassInfo* classInfo;
    tsScene* scene;
    mutable std::vector<std::unique_ptr<tsProperty>> properties;
    mutable bool completed = false;
    quint64 revision;
    // The index of the scene content that holds the object, which sets it
    // (null while the object is outside a scene, waiting in an undo step):
    // it is told of each property stored or destroyed. The properties made
    // on first access hold no reference (tsClassInfo::Call::alwaysStored).
    friend class tsSceneContent;
    tsReferenceIndex* references = nullptr;
};
