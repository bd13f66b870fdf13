// SPDX-License-Identifier: MIT
#include "tsObject.h"

#include "tsClassInfo.h"
#include "tsProperty.h"

#include <atomic>

tsObject::tsObject(tsClassInfo* classInfo, const char* name, tsScene* scene)
    : guBase(name)
    , classInfo(classInfo)
    , scene(scene)
    , blockStart(classInfo->getCalls().size() + 1, 0)
    , revision(newStamp())
    , entriesStamp(newStamp())
{
}

quint64 tsObject::newStamp()
{
    // Shared by all objects, so that an object made where a deleted one
    // stood does not pass for it.
    static std::atomic<quint64> last{ 0 };
    return ++last;
}

tsObject::~tsObject() = default;

void tsObject::touch()
{
    revision = newStamp();
}

QByteArray tsObject::refText() const
{
    return QByteArray(classInfo->getName()) + "::" + getName();
}

tsProperty* tsObject::findProperty(const char* call) const
{
    return getEntry(call, 0);
}

tsProperty* tsObject::getProperty(int index) const
{
    if (index < 0 || index >= int(properties.size()))
        return nullptr;
    return properties[size_t(index)].get();
}

int tsObject::getNumEntries(const char* call) const
{
    const int c = classInfo->callIndex(call);
    return c < 0 ? 0 : blockStart[size_t(c) + 1] - blockStart[size_t(c)];
}

tsProperty* tsObject::getEntry(const char* call, int index) const
{
    const int c = classInfo->callIndex(call);
    if (c < 0 || index < 0 || index >= blockStart[size_t(c) + 1] - blockStart[size_t(c)])
        return nullptr;
    return properties[size_t(blockStart[size_t(c)] + index)].get();
}

tsProperty* tsObject::findEntry(const char* call, const char* key) const
{
    if (!key)
        return findProperty(call);
    const int c = classInfo->callIndex(call);
    if (c < 0)
        return nullptr;
    const guString wanted(key);
    for (int i = blockStart[size_t(c)]; i < blockStart[size_t(c) + 1]; ++i) {
        tsProperty* p = properties[size_t(i)].get();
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
    const tsClassInfo::Call& info = classInfo->getCalls()[size_t(c)];
    if (!info.repeat && getNumEntries(call) > 0)
        return nullptr;
    // Inside the call's block, so entries keep the class's call order.
    const int entries = blockStart[size_t(c) + 1] - blockStart[size_t(c)];
    const int offset = index < 0 || index > entries ? entries : index;
    const auto at = properties.begin() + blockStart[size_t(c)] + offset;
    tsProperty* added = properties.insert(at, std::make_unique<tsProperty>(info, this))->get();
    for (size_t i = size_t(c) + 1; i < blockStart.size(); ++i)
        ++blockStart[i];
    touch();
    entriesStamp = newStamp();
    return added;
}

bool tsObject::removeProperty(tsProperty* property)
{
    if (!property || property->getObject() != this || !property->getCall().repeat)
        return false;
    const int c = classInfo->callIndex(property->getCall().name.constData());
    for (int i = blockStart[size_t(c)]; i < blockStart[size_t(c) + 1]; ++i) {
        if (properties[size_t(i)].get() == property) {
            properties.erase(properties.begin() + i);
            for (size_t j = size_t(c) + 1; j < blockStart.size(); ++j)
                --blockStart[j];
    touch();
    entriesStamp = newStamp();
            return true;
        }
    }
    return false;
}
