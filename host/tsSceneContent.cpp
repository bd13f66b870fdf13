// SPDX-License-Identifier: MIT
#include "tsSceneContent.h"

#include <QtGlobal>

namespace {

// A key for a lookup, without copying the name.
QByteArray key(const char* name)
{
    return QByteArray::fromRawData(name, int(qstrlen(name)));
}

} // namespace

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

tsClassInfo* tsSceneContent::findClass(const char* name) const
{
    return name ? classIndex.value(key(name)) : nullptr;
}

tsObject* tsSceneContent::createObject(tsClassInfo* info, const char* name, tsScene* scene)
{
    if (!info || !name || !*name || objectIndex.contains(key(name)))
        return nullptr;
    auto object = std::make_unique<tsObject>(info, name, scene);
    for (const tsClassInfo::Call& call : info->getCalls()) {
        if (!call.repeat)
            object->addProperty(call.name.constData());
    }
    tsObject* added = object.get();
    objects.push_back(std::move(object));
    objectIndex.insert(QByteArray(name), added);
    objectsByClass[QByteArray(info->getName())].push_back(added);
    return added;
}

tsObject* tsSceneContent::findObject(const char* name) const
{
    return name ? objectIndex.value(key(name)) : nullptr;
}

const std::vector<tsObject*>& tsSceneContent::objectsOfClass(const char* className) const
{
    static const std::vector<tsObject*> none;
    if (!className)
        return none;
    const auto found = objectsByClass.constFind(key(className));
    return found == objectsByClass.constEnd() ? none : *found;
}

tsObject* tsSceneContent::resolveRef(const QByteArray& ref) const
{
    const int split = ref.indexOf("::");
    if (split < 0)
        return nullptr;
    tsObject* object = findObject(ref.constData() + split + 2);
    if (!object || ref.left(split) != object->getClassInfo()->getName())
        return nullptr;
    return object;
}
