// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QHash>

#include <vector>

class tsObject;
class tsProperty;
class tsPropVal;

// Which values of a scene name which object: for each reference text
// ("Class::Name"), the reference values that read it. Removing and renaming
// an object, their undo, and asking who refers to an object before a removal
// look the values up here; reading every value of the scene instead took
// 100 to 200 ms a removal at 100,000 objects, felt on every one.
//
// It holds exactly the reference values, not empty, of the objects in its
// scene, each filed under the hash of the text it read when last told of:
// keeping hashes rather than texts saves 36 MB at a million objects, and a
// look-up leaves out the values of another text of the same hash. A value
// filed wrongly would keep naming a removed object, or an old name after a
// rename, so every change of what is filed reaches it in one way:
// tsSceneContent adds and removes whole objects as they join and leave it;
// such an object tells it of each property it makes or destroys, and of
// each write of a reference value (tsPropVal::setValue, setVariant, and
// writtenInPlace, which tsCustomView::notifyValueChange calls for a widget
// that wrote in place).
class TSHOST_EXPORT tsReferenceIndex
{
public:
    tsReferenceIndex() = default;
    tsReferenceIndex(const tsReferenceIndex&) = delete;
    tsReferenceIndex& operator=(const tsReferenceIndex&) = delete;

    void addObject(const tsObject* object);
    void removeObject(const tsObject* object);
    void addProperty(const tsProperty* property);
    void removeProperty(const tsProperty* property);
    // Files the value under the text it reads now, wherever it was filed
    // before; any value may be given, only references are filed.
    void update(tsPropVal* value);

    // The values that read ref, in no particular order.
    std::vector<tsPropVal*> valuesNaming(const QByteArray& ref) const;

private:
    // The values filed under one hash form a list through their entries, so
    // that filing and taking out one value costs the same however many name
    // the same object (a channel may be named by every overlay).
    struct Entry
    {
        size_t hash = 0;
        tsPropVal* previous = nullptr;
        tsPropVal* next = nullptr;
    };
    void file(tsPropVal* value, size_t hash);
    void unfile(const tsPropVal* value);

    QHash<size_t, tsPropVal*> first;
    QHash<const tsPropVal*, Entry> entries;
};
