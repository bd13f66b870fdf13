// SPDX-License-Identifier: MIT
#include "tsObject.h"

#include "tsClassInfo.h"
#include "tsProperty.h"
#include "tsReferenceIndex.h"

#include <algorithm>
#include <atomic>

// Keeps the properties in one vector sorted by the class's call order, where block finds the
// entries of a call by binary search. Accessors that must see calls not stored yet run complete
// first, which fills them in once; storeCall and findStoredEntry do without it. Adding, moving and
// removing entries gives the object a new revision, and the reference index, when there is one,
// hears of each entry added or removed.
tsObject::tsObject(tsClassInfo* classInfo, const char* name, tsScene* scene)
    : guBase(name)
    , classInfo(classInfo)
    , scene(scene)
    , revision(newStamp())
{
}

quint64 tsObject::newStamp()
{
    // Shared by all objects, so that an object made where a deleted one
    // stood does not pass for it.
    static std::atomic<quint64> last{ 0 };
    // The atomic increment returns the new number, so two threads cannot get the same one; the
    // first is 1, and 0 is not handed out.
    return ++last;
}

// Defined here, where tsProperty is a complete type, as the unique_ptr members need to destroy it.
tsObject::~tsObject() = default;

void tsObject::touch()
{
    revision = newStamp();
}

// Leaves the revision alone; touch is a separate call.
void tsObject::valueWritten(tsPropVal* value)
{
    if (references)
        references->update(value);
}

QByteArray tsObject::refText() const
{
    return QByteArray(classInfo->getName()) + "::" + getName();
}

// Indexes of the first entry and of one past the last. With A, B, B, C stored, B gives 1 and 3;
// with only A and C stored it gives 1 and 1, an empty range that still tells where a B belongs.
// Inserting, removing or complete makes the result stale.
std::pair<size_t, size_t> tsObject::block(int c) const
{
    // The class's calls lie in one array, in call order, so the stored
    // properties are sorted by the address of their call.
    const tsClassInfo::Call* call = &classInfo->getCalls()[size_t(c)];
    const auto before = [](const std::unique_ptr<tsProperty>& p, const tsClassInfo::Call* c) { return &p->getCall() < c; };
    const auto after = [](const tsClassInfo::Call* c, const std::unique_ptr<tsProperty>& p) { return c < &p->getCall(); };
    const auto begin = std::lower_bound(properties.begin(), properties.end(), call, before);
    const auto end = std::upper_bound(begin, properties.end(), call, after);
    return { size_t(begin - properties.begin()), size_t(end - properties.begin()) };
}

void tsObject::complete() const
{
    if (completed)
        return;
    // Once is enough: only entries of repeated calls can be removed later, so no other call goes
    // missing again.
    completed = true;
    const auto& calls = classInfo->getCalls();
    std::vector<std::unique_ptr<tsProperty>> all;
    all.reserve(properties.size() + calls.size());
    auto stored = properties.begin();
    for (const tsClassInfo::Call& call : calls) {
        const bool has = stored != properties.end() && &(*stored)->getCall() == &call;
        // A repeated call without entries gets none made. With B repeated and stored twice, a
        // class of A, B and C ends up as A, B, B, C.
        if (!has && !call.repeat)
            all.push_back(std::make_unique<tsProperty>(call, const_cast<tsObject*>(this)));
        // Only the owning pointers move to the new vector, so a tsProperty pointer handed out
        // earlier stays valid.
        for (; stored != properties.end() && &(*stored)->getCall() == &call; ++stored)
            all.push_back(std::move(*stored));
    }
    properties = std::move(all);
}

int tsObject::getNumProperties() const
{
    complete();
    return int(properties.size());
}

// Null also for a repeated call that has no entries.
tsProperty* tsObject::findProperty(const char* call) const
{
    return getEntry(call, 0);
}

tsProperty* tsObject::getProperty(int index) const
{
    complete();
    if (index < 0 || index >= int(properties.size()))
        return nullptr;
    return properties[size_t(index)].get();
}

int tsObject::getNumEntries(const char* call) const
{
    const int c = classInfo->callIndex(call);
    if (c < 0)
        return 0;
    // The entries of a repeated call are all stored: counting them makes
    // nothing.
    if (!classInfo->getCalls()[size_t(c)].repeat)
        complete();
    const auto [begin, end] = block(c);
    return int(end - begin);
}

tsProperty* tsObject::getEntry(const char* call, int index) const
{
    const int c = classInfo->callIndex(call);
    if (c < 0 || index < 0)
        return nullptr;
    if (!classInfo->getCalls()[size_t(c)].repeat)
        complete();
    const auto [begin, end] = block(c);
    return index < int(end - begin) ? properties[begin + size_t(index)].get() : nullptr;
}

tsProperty* tsObject::findEntry(const char* call, const char* key) const
{
    if (!key)
        return findProperty(call);
    const int c = classInfo->callIndex(call);
    if (c < 0)
        return nullptr;
    if (!classInfo->getCalls()[size_t(c)].repeat)
        complete();
    return entryWithKey(c, key);
}

const tsProperty* tsObject::findStoredEntry(const char* call, const char* key) const
{
    const int c = classInfo->callIndex(call);
    return c < 0 ? nullptr : entryWithKey(c, key);
}

// Compares the keys one by one in entry order, so the first of several equal keys wins. A property
// without a first value is passed over.
tsProperty* tsObject::entryWithKey(int c, const char* key) const
{
    const auto [begin, end] = block(c);
    if (!key)
        return begin < end ? properties[begin].get() : nullptr;
    const guString wanted(key);
    for (size_t i = begin; i < end; ++i) {
        tsProperty* p = properties[i].get();
        guString text;
        if (p->getPropVal(0) && wanted.compare(p->getPropVal(0)->getValue(text)))
            return p;
    }
    return nullptr;
}

tsProperty* tsObject::addProperty(const char* call, int index)
{
    const int c = classInfo->callIndex(call);
    if (c < 0)
        return nullptr;
    // Must come before block, whose positions it would shift. It also gives every non-repeated
    // call its property, so the test below refuses all of those.
    complete();
    const tsClassInfo::Call& info = classInfo->getCalls()[size_t(c)];
    const auto [begin, end] = block(c);
    if (!info.repeat && end > begin)
        return nullptr;
    // Inside the call's block, so entries keep the class's call order.
    const size_t entries = end - begin;
    // With three entries, index 1 puts the new one second, while -1 or 7 puts it last.
    const size_t offset = index < 0 || size_t(index) > entries ? entries : size_t(index);
    const auto at = properties.begin() + ptrdiff_t(begin + offset);
    tsProperty* added = properties.insert(at, std::make_unique<tsProperty>(info, this))->get();
    if (references)
        references->addProperty(added);
    touch();
    return added;
}

tsProperty* tsObject::storeCall(const char* call)
{
    const int c = classInfo->callIndex(call);
    if (c < 0)
        return nullptr;
    const tsClassInfo::Call& info = classInfo->getCalls()[size_t(c)];
    const auto [begin, end] = block(c);
    if (!info.repeat && end > begin)
        return properties[begin].get();
    // The end of the block is the right place in both cases: after the last entry of a repeated
    // call, or where the first entry of a call not stored yet belongs.
    tsProperty* added = properties.insert(properties.begin() + ptrdiff_t(end), std::make_unique<tsProperty>(info, this))->get();
    if (references)
        references->addProperty(added);
    touch();
    return added;
}

// The reference index is not told, as the same properties stay in the object.
bool tsObject::moveEntry(const char* call, int from, int to)
{
    const int c = classInfo->callIndex(call);
    if (c < 0 || !classInfo->getCalls()[size_t(c)].repeat)
        return false;
    complete();
    const auto [begin, end] = block(c);
    const int entries = int(end - begin);
    if (from < 0 || from >= entries || to < 0 || to >= entries)
        return false;
    // The properties themselves move, so that widgets bound to one keep it.
    const auto first = properties.begin() + ptrdiff_t(begin);
    // Among a b c d e, moving 1 to 3 rotates b c d into c d b, and moving 3 to 1 rotates it into d
    // b c. Equal indexes rotate nothing, so the revision stays too.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    if (from != to)
        touch();
    return true;
}

bool tsObject::removeProperty(tsProperty* property)
{
    if (!property || property->getObject() != this || !property->getCall().repeat)
        return false;
    complete();
    const auto [begin, end] = block(classInfo->callIndex(property->getCall().name.constData()));
    for (size_t i = begin; i < end; ++i) {
        if (properties[i].get() == property) {
            // The index has to hear of it first, because erase destroys the property.
            if (references)
                references->removeProperty(property);
            properties.erase(properties.begin() + ptrdiff_t(i));
            touch();
            return true;
        }
    }
    return false;
}
