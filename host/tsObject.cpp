// SPDX-License-Identifier: MIT
#include "tsObject.h"

#include "tsClassInfo.h"
#include "tsProperty.h"

tsObject::tsObject(const tsClassInfo* classInfo, const char* name, tsScene* scene)
    : guBase(name), classInfo(classInfo), scene(scene)
{
}

tsObject::~tsObject() = default;

QByteArray tsObject::refText() const
{
    return QByteArray(classInfo->getName()) + "::" + getName();
}

tsProperty* tsObject::findProperty(const char* call) const
{
    if (!call)
        return nullptr;
    for (const auto& p : properties) {
        if (p->getCall().name == call)
            return p.get();
    }
    return nullptr;
}

tsProperty* tsObject::getProperty(int index) const
{
    if (index < 0 || index >= int(properties.size()))
        return nullptr;
    return properties[size_t(index)].get();
}

tsProperty* tsObject::addProperty(const char* call)
{
    const int callIndex = classInfo->callIndex(call);
    if (callIndex < 0)
        return nullptr;
    const tsClassInfo::Call& info = classInfo->getCalls()[size_t(callIndex)];
    if (!info.repeat && findProperty(call))
        return nullptr;
    // Insert after every property whose call comes no later in the class.
    auto at = properties.end();
    while (at != properties.begin()
           && classInfo->callIndex((*(at - 1))->getCall().name.constData()) > callIndex)
        --at;
    return properties.insert(at, std::make_unique<tsProperty>(info, this))->get();
}

bool tsObject::removeProperty(tsProperty* property)
{
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (it->get() == property) {
            if (!property->getCall().repeat)
                return false;
            properties.erase(it);
            return true;
        }
    }
    return false;
}
