// SPDX-License-Identifier: MIT
#include "tsSceneContent.h"

#include "tsProperty.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// A key for a lookup, without copying the name.
QByteArray key(const char* name)
{
    // The result points at the caller's bytes, so it is good only while they stay alive and
    // unchanged. That suits a lookup; where such a key is stored, as in objectIndex, the name must
    // outlive the entry.
    return QByteArray::fromRawData(name, int(qstrlen(name)));
}

} // namespace

// A class whose name is already known takes over the slot of the old one, so its place in the
// class order stays; a new name goes to the end. The index entry is created first and filled in
// through the reference, on either path.
void tsSceneContent::putClass(std::unique_ptr<tsClassInfo> info)
{
    const QByteArray name = info->getName();
    tsClassInfo*& indexed = classIndex[name];
    if (indexed) {
        for (auto& c : classes) {
            if (c.get() == indexed) {
                c = std::move(info);
                indexed = c.get();
                return;
            }
        }
    }
    classes.push_back(std::move(info));
    indexed = classes.back().get();
}

// The class comes out of three places that must agree: the owning list, the name index and
// fileClassNames. Nothing changes when an object of the class is still here, since objects point
// to their class info.
std::unique_ptr<tsClassInfo> tsSceneContent::takeClass(const char* name)
{
    const tsClassInfo* found = findClass(name);
    if (!found || !objectsOfClass(name).empty())
        return nullptr;
    const auto at = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.get() == found; });
    // Held before the erase, so the class, and its name if the caller passed that very pointer,
    // stays alive through the removals below.
    std::unique_ptr<tsClassInfo> taken = std::move(*at);
    classes.erase(at);
    classIndex.remove(key(name));
    fileClassNames.erase(std::remove(fileClassNames.begin(), fileClassNames.end(), QByteArray(name)), fileClassNames.end());
    return taken;
}

tsClassInfo* tsSceneContent::findClass(const char* name) const
{
    // A name that is not in the hash gives the default value of a pointer, which is null.
    return name ? classIndex.value(key(name)) : nullptr;
}

tsObject* tsSceneContent::createObject(tsClassInfo* info, const char* name, tsScene* scene)
{
    // An empty name is refused here as in the insert and rename methods, so the index has no entry
    // for one.
    if (!info || !name || !*name || objectIndex.contains(key(name)))
        return nullptr;
    auto object = std::make_unique<tsObject>(info, name, scene);
    for (const tsClassInfo::Call& call : info->getCalls()) {
        if (call.alwaysStored)
            object->storeCall(call.name.constData());
    }
    tsObject* added = object.get();
    objects.push_back(std::move(object));
    // Keyed by the object's own name, not by the argument: the index keeps no copy, and the
    // caller's buffer may be gone after the call.
    objectIndex.insert(key(added->getName()), added);
    listOfClass(info).push_back(added);
    attach(added);
    return added;
}

std::vector<tsObject*>& tsSceneContent::listOfClass(const tsClassInfo* info)
{
    auto found = objectsByClass.find(key(info->getName()));
    // The lookup borrows the name, but the stored key is a full copy, because the entry can
    // outlast the class info whose name made it.
    if (found == objectsByClass.end())
        found = objectsByClass.insert(QByteArray(info->getName()), {});
    return *found;
}

void tsSceneContent::attach(tsObject* object)
{
    // The object points into this content while it belongs to it. detach sets the pointer back to
    // null, so that an object handed over does not keep pointing at an index it has left.
    object->references = &references;
    references.addObject(object);
}

void tsSceneContent::detach(tsObject* object)
{
    references.removeObject(object);
    object->references = nullptr;
}

tsObject* tsSceneContent::findObject(const char* name) const
{
    return name ? objectIndex.value(key(name)) : nullptr;
}

const std::vector<tsObject*>& tsSceneContent::objectsOfClass(const char* className) const
{
    // A shared empty list, so that a reference can be returned for a null or unknown name too.
    static const std::vector<tsObject*> none;
    if (!className)
        return none;
    const auto found = objectsByClass.constFind(key(className));
    return found == objectsByClass.constEnd() ? none : *found;
}

tsObject* tsSceneContent::resolveRef(const QByteArray& ref) const
{
    // The first separator ends the class: "Ball::Red" splits at 4 and the name starts at 6, while
    // "Ball::Red::2" looks for an object named "Red::2". Text without a separator gives null, and
    // so does a name whose object is of another class.
    const int split = ref.indexOf("::");
    if (split < 0)
        return nullptr;
    tsObject* object = findObject(ref.constData() + split + 2);
    if (!object || ref.left(split) != object->getClassInfo()->getName())
        return nullptr;
    return object;
}

std::vector<tsPropVal*> tsSceneContent::valuesNaming(const QByteArray& ref) const
{
    return valuesNaming(std::vector<QByteArray>{ ref });
}

// Works in two passes: the index gives the matching values, which are sorted by address to drop
// duplicates, and then the objects holding them are put in scene order and their properties walked
// to collect the same values in that order. Only the holders' values are read, not those of the
// whole scene.
std::vector<tsPropVal*> tsSceneContent::valuesNaming(const std::vector<QByteArray>& refs) const
{
    std::vector<tsPropVal*> found;
    for (const QByteArray& ref : refs) {
        const std::vector<tsPropVal*> naming = references.valuesNaming(ref);
        found.insert(found.end(), naming.begin(), naming.end());
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<tsObject*> holders;
    for (const tsPropVal* value : found)
        holders.push_back(value->getProperty()->getObject());
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    sortInSceneOrder(holders);
    std::vector<tsPropVal*> ordered;
    ordered.reserve(found.size());
    for (const tsObject* holder : holders) {
        for (const auto& property : holder->storedProperties()) {
            for (int v = 0; v < property->getNumPropVals(); ++v) {
                tsPropVal* value = property->getPropVal(v);
                // Relies on found still being sorted by address.
                if (std::binary_search(found.begin(), found.end(), value))
                    ordered.push_back(value);
            }
        }
    }
    return ordered;
}

// The address sort serves only the binary search; the order comes from the walk. An object that is
// not in this content is dropped from the result.
void tsSceneContent::sortInSceneOrder(std::vector<tsObject*>& some) const
{
    if (some.size() < 2)
        return;
    // One walk over the object list, which holds pointers side by side: about
    // a millisecond at a million objects, however many are sorted.
    std::sort(some.begin(), some.end());
    std::vector<tsObject*> ordered;
    ordered.reserve(some.size());
    for (const auto& object : objects) {
        if (std::binary_search(some.begin(), some.end(), object.get())) {
            ordered.push_back(object.get());
            if (ordered.size() == some.size())
                break;
        }
    }
    some = std::move(ordered);
}

int tsSceneContent::indexOfObject(const tsObject* object) const
{
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].get() == object)
            return int(i);
    }
    return -1;
}

tsObject* tsSceneContent::insertObject(int index, std::unique_ptr<tsObject> object)
{
    const char* name = object ? object->getName() : nullptr;
    if (!name || !*name || objectIndex.contains(key(name)))
        return nullptr;
    // The upper limit is the size itself, so a large index appends.
    const size_t at = size_t(std::clamp(index, 0, int(objects.size())));
    // The object must be in the list before placeInClass is called, which reads its class from
    // that place and looks at its neighbours.
    tsObject* added = objects.insert(objects.begin() + ptrdiff_t(at), std::move(object))->get();
    objectIndex.insert(key(added->getName()), added);
    std::vector<tsObject*>& ofClass = listOfClass(added->getClassInfo());
    ofClass.insert(ofClass.begin() + ptrdiff_t(placeInClass(ofClass, at)), added);
    attach(added);
    return added;
}

size_t tsSceneContent::placeInClass(const std::vector<tsObject*>& ofClass, size_t at) const
{
    // The class's list stays in scene order: the object goes right after the
    // nearest object of its class before it, or right before the nearest
    // one after it. Scenes mix their classes, so that one is a few steps
    // away; counting the objects of the class before it would read every
    // object ahead of it (milliseconds at a million objects).
    const tsClassInfo* info = objects[at]->getClassInfo();
    const auto placeOf = [&](const tsObject* o) { return size_t(std::find(ofClass.begin(), ofClass.end(), o) - ofClass.begin()); };
    // With the scene P, x, N, Q, where x is of another class, N just put at 2 and the class list
    // P, Q, step 1 passes x and meets Q, so N goes to Q's place, 1, giving P, N, Q. An empty list
    // skips the search and gives 0.
    for (size_t step = 1; !ofClass.empty() && (step <= at || at + step < objects.size()); ++step) {
        if (step <= at && objects[at - step]->getClassInfo() == info)
            return placeOf(objects[at - step].get()) + 1;
        if (at + step < objects.size() && objects[at + step]->getClassInfo() == info)
            return placeOf(objects[at + step].get());
    }
    return 0;
}

std::unique_ptr<tsObject> tsSceneContent::takeObject(tsObject* object)
{
    const int index = indexOfObject(object);
    if (index < 0)
        return nullptr;
    std::unique_ptr<tsObject> taken = std::move(objects[size_t(index)]);
    objects.erase(objects.begin() + index);
    // The index key is the object's own name, so the entry has to go while the object is alive.
    objectIndex.remove(key(taken->getName()));
    std::vector<tsObject*>& ofClass = listOfClass(taken->getClassInfo());
    ofClass.erase(std::find(ofClass.begin(), ofClass.end(), taken.get()));
    detach(taken.get());
    return taken;
}

std::vector<std::unique_ptr<tsObject>> tsSceneContent::takeObjects(const std::vector<tsObject*>& some,
                                                                  std::vector<int>* places)
{
    const QSet<const tsObject*> going(some.begin(), some.end());
    std::vector<std::unique_ptr<tsObject>> taken;
    QSet<const tsClassInfo*> changed;
    size_t kept = 0;
    // Taken objects leave gaps that the kept ones close in the same walk. Taking B and D from A,
    // B, C, D records places 1 and 3, moves C to 1 and ends with kept at 2; the emptied tail is
    // then cut off.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (going.contains(objects[i].get())) {
            places->push_back(int(i));
            changed.insert(objects[i]->getClassInfo());
            taken.push_back(std::move(objects[i]));
        } else {
            if (kept != i)
                objects[kept] = std::move(objects[i]);
            ++kept;
        }
    }
    objects.resize(kept);
    for (const auto& object : taken) {
        objectIndex.remove(key(object->getName()));
        detach(object.get());
    }
    relistClasses(changed);
    return taken;
}

void tsSceneContent::insertObjects(std::vector<std::unique_ptr<tsObject>> some, const std::vector<int>& places)
{
    std::vector<std::unique_ptr<tsObject>> merged;
    merged.reserve(objects.size() + some.size());
    QSet<const tsClassInfo*> changed;
    std::vector<tsObject*> added;
    size_t from = 0;
    for (size_t i = 0; i < some.size(); ++i) {
        std::unique_ptr<tsObject>& object = some[i];
        const char* name = object ? object->getName() : nullptr;
        if (!name || !*name || objectIndex.contains(key(name))) {
            object.reset();
            continue;
        }
        // Existing objects fill the list up to the wanted place. With A, C here and B, D to go to
        // 1 and 3, A is moved, B added, C moved and D added. After a refused object, one more
        // existing object fills its place, if there is one, so later places still hold.
        while (merged.size() < size_t(std::max(places[i], 0)) && from < objects.size())
            merged.push_back(std::move(objects[from++]));
        // Entered at once, so that a second object of the same name further on in some is refused
        // as well.
        objectIndex.insert(key(name), object.get());
        changed.insert(object->getClassInfo());
        added.push_back(object.get());
        merged.push_back(std::move(object));
    }
    while (from < objects.size())
        merged.push_back(std::move(objects[from++]));
    objects = std::move(merged);
    relistClasses(changed);
    for (tsObject* object : added)
        attach(object);
}

void tsSceneContent::relistClasses(const QSet<const tsClassInfo*>& changed)
{
    QHash<const tsClassInfo*, std::vector<tsObject*>*> lists;
    for (const tsClassInfo* info : changed) {
        std::vector<tsObject*>& list = listOfClass(info);
        list.clear();
        lists.insert(info, &list);
    }
    // Walking in scene order makes each list come out in scene order without a sort.
    for (const auto& object : objects) {
        if (std::vector<tsObject*>* list = lists.value(object->getClassInfo()))
            list->push_back(object.get());
    }
}

bool tsSceneContent::moveObject(tsObject* object, int index)
{
    const int from = indexOfObject(object);
    if (from < 0)
        return false;
    // The object was found, so the list is not empty and the upper limit is at least 0.
    const int to = std::clamp(index, 0, int(objects.size()) - 1);
    const auto at = objects.begin();
    // In A, B, C, D, moving A to 2 rotates the first three and gives B, C, A, D; moving D to 1
    // rotates the last three and gives A, D, B, C. Equal places rotate nothing.
    if (from < to)
        std::rotate(at + from, at + from + 1, at + to + 1);
    else
        std::rotate(at + to, at + from, at + from + 1);
    std::vector<tsObject*>& ofClass = objectsByClass[QByteArray(object->getClassInfo()->getName())];
    // Taken out before its new place is looked up, as placeInClass counts on a list without the
    // object.
    ofClass.erase(std::find(ofClass.begin(), ofClass.end(), object));
    ofClass.insert(ofClass.begin() + ptrdiff_t(placeInClass(ofClass, size_t(to))), object);
    return true;
}

bool tsSceneContent::renameObject(tsObject* object, const char* name)
{
    if (!name || !*name || indexOfObject(object) < 0)
        return false;
    const tsObject* other = findObject(name);
    if (other == object)
        return true;
    if (other)
        return false;
    // The entry borrows the bytes of the old name, so it must go before setName changes them; the
    // new entry then borrows the name the object now holds.
    objectIndex.remove(key(object->getName()));
    object->setName(name);
    objectIndex.insert(key(object->getName()), object);
    return true;
}
