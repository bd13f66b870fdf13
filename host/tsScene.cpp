// SPDX-License-Identifier: MIT
#include "tsScene.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

struct tsScene::Content
{
    std::vector<std::unique_ptr<tsClassInfo>> classes;
    std::vector<QByteArray> fileClassNames;
    std::vector<std::unique_ptr<tsObject>> objects;

    tsClassInfo* findClass(const QByteArray& name) const
    {
        for (const auto& c : classes) {
            if (name == c->getName())
                return c.get();
        }
        return nullptr;
    }
    tsObject* findObject(const QByteArray& name) const
    {
        for (const auto& o : objects) {
            if (name == o->getName())
                return o.get();
        }
        return nullptr;
    }
};

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A JSON value that must be a string, or absent.
bool optionalText(const QJsonObject& o, const char* key, QByteArray* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isString())
        return false;
    *out = v.toString().toUtf8();
    return true;
}

bool parseArg(const QJsonValue& value, tsPropValSchema* out, QString* why)
{
    if (!value.isObject()) {
        *why = QStringLiteral("an argument must be an object");
        return false;
    }
    const QJsonObject o = value.toObject();
    QByteArray name, min, max, def, refClass;
    tsPropValSchema::ValueType type;
    if (!tsPropValSchema::valueTypeFromName(o.value(QLatin1String("type")).toString(), &type)) {
        *why = QStringLiteral("unknown type %1").arg(quoted(o.value(QLatin1String("type")).toString()));
        return false;
    }
    if (!optionalText(o, "name", &name) || !optionalText(o, "min", &min) || !optionalText(o, "max", &max)
        || !optionalText(o, "default", &def) || !optionalText(o, "class", &refClass)) {
        *why = QStringLiteral("name, min, max, default and class must be texts");
        return false;
    }
    tsPropValSchema schema(name.isEmpty() ? nullptr : name.constData(), type);
    schema.setRefClass(refClass);
    schema.setReadOnly(o.value(QLatin1String("readonly")).toBool(false));
    QList<QByteArray> values;
    for (const QJsonValue& v : o.value(QLatin1String("values")).toArray())
        values.append(v.toString().toUtf8());
    schema.setEnumValues(values);
    if (type == tsPropValSchema::EnumType && values.isEmpty()) {
        *why = QStringLiteral("an enumeration needs its values");
        return false;
    }
    if (!min.isNull() && !schema.setMinText(min)) {
        *why = QStringLiteral("minimum %1 is not a value of type %2").arg(quoted(QString::fromUtf8(min)), QLatin1String(tsPropValSchema::valueTypeName(type)));
        return false;
    }
    if (!max.isNull() && !schema.setMaxText(max)) {
        *why = QStringLiteral("maximum %1 is not a value of type %2").arg(quoted(QString::fromUtf8(max)), QLatin1String(tsPropValSchema::valueTypeName(type)));
        return false;
    }
    if (!def.isNull() && !schema.setDefaultText(def)) {
        *why = QStringLiteral("default %1 is not a value of type %2").arg(quoted(QString::fromUtf8(def)), QLatin1String(tsPropValSchema::valueTypeName(type)));
        return false;
    }
    *out = schema;
    return true;
}

std::unique_ptr<tsClassInfo> parseClass(const QJsonValue& value, const QString& source, QString* error)
{
    const QJsonObject o = value.toObject();
    const QString name = o.value(QLatin1String("name")).toString();
    if (!value.isObject() || name.isEmpty()) {
        *error = QStringLiteral("%1: a class must be an object with a name").arg(source);
        return nullptr;
    }
    auto info = std::make_unique<tsClassInfo>(name.toUtf8().constData());
    for (const QJsonValue& callValue : o.value(QLatin1String("calls")).toArray()) {
        const QJsonObject c = callValue.toObject();
        tsClassInfo::Call call;
        call.name = c.value(QLatin1String("call")).toString().toUtf8();
        call.repeat = c.value(QLatin1String("repeat")).toBool(false);
        const QString where = QStringLiteral("%1: class %2, call %3").arg(source, quoted(name), quoted(QString::fromUtf8(call.name)));
        if (call.name.isEmpty() || info->findCall(call.name.constData())) {
            *error = QStringLiteral("%1: every call needs a name of its own").arg(where);
            return nullptr;
        }
        for (const QJsonValue& argValue : c.value(QLatin1String("args")).toArray()) {
            tsPropValSchema schema(nullptr, tsPropValSchema::StringType);
            QString why;
            if (!parseArg(argValue, &schema, &why)) {
                *error = QStringLiteral("%1: %2").arg(where, why);
                return nullptr;
            }
            call.args.push_back(schema);
        }
        info->addCall(std::move(call));
    }
    return info;
}

QJsonObject classToJson(const tsClassInfo& info)
{
    QJsonArray calls;
    for (const tsClassInfo::Call& call : info.getCalls()) {
        QJsonArray args;
        for (const tsPropValSchema& s : call.args) {
            QJsonObject a;
            if (s.getArgName())
                a.insert(QLatin1String("name"), QString::fromUtf8(s.getArgName()));
            a.insert(QLatin1String("type"), QLatin1String(tsPropValSchema::valueTypeName(s.getValueType())));
            if (s.getMinValue().getType() != gcVariant::None)
                a.insert(QLatin1String("min"), QString::fromUtf8(s.format(s.getMinValue())));
            if (s.getMaxValue().getType() != gcVariant::None)
                a.insert(QLatin1String("max"), QString::fromUtf8(s.format(s.getMaxValue())));
            if (s.getDefault().getType() != gcVariant::None)
                a.insert(QLatin1String("default"), QString::fromUtf8(s.format(s.getDefault())));
            if (!s.getRefClass().isEmpty())
                a.insert(QLatin1String("class"), QString::fromUtf8(s.getRefClass()));
            if (!s.getEnumValues().isEmpty()) {
                QJsonArray values;
                for (const QByteArray& v : s.getEnumValues())
                    values.append(QString::fromUtf8(v));
                a.insert(QLatin1String("values"), values);
            }
            if (s.isReadOnly())
                a.insert(QLatin1String("readonly"), true);
            args.append(a);
        }
        QJsonObject c;
        c.insert(QLatin1String("call"), QString::fromUtf8(call.name));
        if (call.repeat)
            c.insert(QLatin1String("repeat"), true);
        c.insert(QLatin1String("args"), args);
        calls.append(c);
    }
    QJsonObject o;
    o.insert(QLatin1String("name"), QString::fromUtf8(info.getName()));
    o.insert(QLatin1String("calls"), calls);
    return o;
}

// Names and values are C strings to the runtime: a NUL inside one would cut
// it short without a word.
bool holdsNul(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().contains(QChar(0));
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue& v) { return holdsNul(v); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().contains(QChar(0)) || holdsNul(it.value()))
                return true;
        }
    }
    return false;
}

QString syntaxError(const QByteArray& json, const QJsonParseError& err, const QString& source)
{
    const QByteArray before = json.left(err.offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(before.size() - (before.lastIndexOf('\n') + 1)) + 1;
    return QStringLiteral("%1:%2:%3: %4").arg(source).arg(line).arg(column).arg(err.errorString());
}

std::vector<std::unique_ptr<tsClassInfo>> builtInClasses()
{
    QFile file(QStringLiteral(":/tshost/classes.json"));
    file.open(QIODevice::ReadOnly);
    std::vector<std::unique_ptr<tsClassInfo>> classes;
    QString error;
    for (const QJsonValue& c : QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("classes")).toArray()) {
        if (auto info = parseClass(c, QStringLiteral("classes.json"), &error))
            classes.push_back(std::move(info));
    }
    return classes;
}

} // namespace

tsScene::tsScene()
    : classes(builtInClasses())
{
}

tsScene::~tsScene() = default;

bool tsScene::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (!loadJson(file.readAll(), error, path))
        return false;
    filePath = path;
    return true;
}

bool tsScene::loadJson(const QByteArray& json, QString* error, const QString& source)
{
    Content content;
    QString message;
    if (!parse(json, source, &content, &message)) {
        if (error)
            *error = message;
        return false;
    }
    // Objects point at their scene; they were made for this one.
    classes = std::move(content.classes);
    fileClassNames = std::move(content.fileClassNames);
    objects = std::move(content.objects);
    return true;
}

bool tsScene::parse(const QByteArray& json, const QString& source, Content* content, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = syntaxError(json, parseError, source);
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonValue classList = root.value(QLatin1String("classes"));
    const QJsonValue objectList = root.value(QLatin1String("objects"));
    if (!doc.isObject() || !(classList.isArray() || classList.isUndefined())
        || !(objectList.isArray() || objectList.isUndefined())) {
        *error = QStringLiteral("%1: not a scene file: expected an object with \"classes\" and \"objects\" lists").arg(source);
        return false;
    }
    if (holdsNul(root)) {
        *error = QStringLiteral("%1: a text holds a NUL character").arg(source);
        return false;
    }

    content->classes = builtInClasses();
    for (const QJsonValue& c : classList.toArray()) {
        std::unique_ptr<tsClassInfo> info = parseClass(c, source, error);
        if (!info)
            return false;
        const QByteArray name = info->getName();
        if (std::find(content->fileClassNames.begin(), content->fileClassNames.end(), name) != content->fileClassNames.end()) {
            *error = QStringLiteral("%1: class %2 is defined twice").arg(source, quoted(QString::fromUtf8(name)));
            return false;
        }
        content->fileClassNames.push_back(name);
        auto same = std::find_if(content->classes.begin(), content->classes.end(),
                                 [&](const auto& existing) { return name == existing->getName(); });
        if (same != content->classes.end())
            *same = std::move(info);
        else
            content->classes.push_back(std::move(info));
    }

    // First every object with its initial values, so that references may
    // name objects that come later in the file.
    const QJsonArray objectArray = objectList.toArray();
    for (const QJsonValue& value : objectArray) {
        const QJsonObject o = value.toObject();
        const QString className = o.value(QLatin1String("class")).toString();
        const QString name = o.value(QLatin1String("name")).toString();
        const QString where = QStringLiteral("%1: object %2").arg(source, quoted(name));
        if (!value.isObject() || name.isEmpty()) {
            *error = QStringLiteral("%1: every object needs a class and a name").arg(source);
            return false;
        }
        tsClassInfo* info = content->findClass(className.toUtf8());
        if (!info) {
            *error = QStringLiteral("%1: unknown class %2").arg(where, quoted(className));
            return false;
        }
        if (content->findObject(name.toUtf8())) {
            *error = QStringLiteral("%1: the name is used by another object").arg(where);
            return false;
        }
        auto object = std::make_unique<tsObject>(info, name.toUtf8().constData(), this);
        for (const tsClassInfo::Call& call : info->getCalls()) {
            if (!call.repeat)
                object->addProperty(call.name.constData());
        }
        content->objects.push_back(std::move(object));
    }

    for (int i = 0; i < objectArray.size(); ++i) {
        const QJsonObject o = objectArray.at(i).toObject();
        tsObject* object = content->objects[size_t(i)].get();
        std::vector<QByteArray> seen;
        for (const QJsonValue& entry : o.value(QLatin1String("calls")).toArray()) {
            const QJsonArray items = entry.toArray();
            const QByteArray callName = items.isEmpty() ? QByteArray() : items.first().toString().toUtf8();
            const QString where = QStringLiteral("%1: object %2, call %3")
                                      .arg(source, quoted(QString::fromUtf8(object->getName())), quoted(QString::fromUtf8(callName)));
            const tsClassInfo::Call* call = object->getClassInfo()->findCall(callName.constData());
            if (!entry.isArray() || !call) {
                *error = QStringLiteral("%1: unknown call of class %2").arg(where, quoted(QString::fromUtf8(object->getClassInfo()->getName())));
                return false;
            }
            if (items.size() - 1 != int(call->args.size())) {
                *error = QStringLiteral("%1: wrong number of values: expected %2, got %3").arg(where).arg(call->args.size()).arg(items.size() - 1);
                return false;
            }
            tsProperty* property = nullptr;
            if (call->repeat) {
                property = object->addProperty(callName.constData());
            } else {
                if (std::find(seen.begin(), seen.end(), callName) != seen.end()) {
                    *error = QStringLiteral("%1: the call is given twice").arg(where);
                    return false;
                }
                seen.push_back(callName);
                property = object->findProperty(callName.constData());
            }
            for (int v = 1; v < items.size(); ++v) {
                const QJsonValue item = items.at(v);
                if (item.isNull())
                    continue; // keep the initial value
                tsPropVal* propVal = property->getPropVal(v - 1);
                const QByteArray text = item.toString().toUtf8();
                if (!item.isString() || !propVal->setValue(text.constData())) {
                    *error = QStringLiteral("%1: value %2 is not a valid %3").arg(where, quoted(QString::fromUtf8(text)),
                                 QLatin1String(tsPropValSchema::valueTypeName(propVal->getSchema()->getValueType())));
                    return false;
                }
                if (propVal->getSchema()->getValueType() == tsPropValSchema::RefType && !text.isEmpty() && !text.endsWith("::")) {
                    const int split = text.indexOf("::");
                    const tsObject* target = content->findObject(text.mid(split + 2));
                    if (!target || text.left(split) != target->getClassInfo()->getName()) {
                        *error = QStringLiteral("%1: %2 names no object of that class").arg(where, quoted(QString::fromUtf8(text)));
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

QByteArray tsScene::toJson() const
{
    QJsonArray classList;
    for (const QByteArray& name : fileClassNames) {
        if (const tsClassInfo* info = findClass(name.constData()))
            classList.append(classToJson(*info));
    }
    QJsonArray objectList;
    for (const auto& object : objects) {
        QJsonArray calls;
        for (int i = 0; i < object->getNumProperties(); ++i) {
            const tsProperty* property = object->getProperty(i);
            QJsonArray entry{ QString::fromUtf8(property->getName()) };
            for (int v = 0; v < property->getNumPropVals(); ++v) {
                guString text;
                if (property->getPropVal(v)->getValue(text))
                    entry.append(QString::fromUtf8(text.c_str()));
                else
                    entry.append(QJsonValue::Null);
            }
            calls.append(entry);
        }
        QJsonObject o;
        o.insert(QLatin1String("class"), QString::fromUtf8(object->getClassInfo()->getName()));
        o.insert(QLatin1String("name"), QString::fromUtf8(object->getName()));
        o.insert(QLatin1String("calls"), calls);
        objectList.append(o);
    }
    QJsonObject root;
    if (!classList.isEmpty())
        root.insert(QLatin1String("classes"), classList);
    root.insert(QLatin1String("objects"), objectList);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool tsScene::saveFile(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

tsObject* tsScene::findObject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& o : objects) {
        if (qstrcmp(o->getName(), name) == 0)
            return o.get();
    }
    return nullptr;
}

tsClassInfo* tsScene::findClass(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& c : classes) {
        if (qstrcmp(c->getName(), name) == 0)
            return c.get();
    }
    return nullptr;
}

tsObject* tsScene::getObject(int index) const
{
    if (index < 0 || index >= int(objects.size()))
        return nullptr;
    return objects[size_t(index)].get();
}

std::vector<tsObject*> tsScene::objectsOfClass(const char* className) const
{
    std::vector<tsObject*> found;
    for (const auto& o : objects) {
        if (qstrcmp(o->getClassInfo()->getName(), className) == 0)
            found.push_back(o.get());
    }
    return found;
}

tsObject* tsScene::resolveRef(const QByteArray& ref) const
{
    const int split = ref.indexOf("::");
    if (split < 0)
        return nullptr;
    tsObject* object = findObject(ref.mid(split + 2).constData());
    if (!object || ref.left(split) != object->getClassInfo()->getName())
        return nullptr;
    return object;
}

tsObject* tsScene::createObject(const char* className, const char* name)
{
    tsClassInfo* info = findClass(className);
    if (!info || !name || !*name || findObject(name))
        return nullptr;
    auto object = std::make_unique<tsObject>(info, name, this);
    for (const tsClassInfo::Call& call : info->getCalls()) {
        if (!call.repeat)
            object->addProperty(call.name.constData());
    }
    objects.push_back(std::move(object));
    return objects.back().get();
}
