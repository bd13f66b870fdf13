// SPDX-License-Identifier: MIT
#include "tsSceneReader.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsSceneContent.h"

#include <QByteArrayView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The start of a text a message names: a file may hold a value of megabytes,
// and a message box or a terminal has room for a line.
QString elided(const QString& text)
{
    constexpr qsizetype longest = 40;
    if (text.size() <= longest)
        return text;
    qsizetype cut = longest;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + elided(text) + QLatin1Char('"');
}

QString quoted(const QByteArray& utf8)
{
    return quoted(QString::fromUtf8(utf8));
}

// "line:column" of a byte offset, as editors count them.
QString position(const QByteArray& json, qsizetype offset)
{
    const QByteArray before = json.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = before.size() - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

// A JSON value as the file spells it, for messages.
QString spelt(const QJsonValue& value)
{
    if (value.isString())
        return quoted(value.toString());
    const QByteArray text = QJsonDocument(QJsonArray{ value }).toJson(QJsonDocument::Compact);
    return elided(QString::fromUtf8(text.mid(1, text.size() - 2)));
}

// QJsonDocument keeps one of two equal keys without a word, so they are
// looked for in the text itself (already known to be valid JSON). Returns the
// offset of the second key, or -1.
qsizetype duplicateKey(const QByteArray& json, QString* key)
{
    struct Level
    {
        bool isObject;
        bool expectKey;
        QSet<QByteArray> keys;
    };
    std::vector<Level> levels;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        switch (json[i]) {
        case '{': levels.push_back({ true, true, {} }); break;
        case '[': levels.push_back({ false, false, {} }); break;
        case '}':
        case ']': levels.pop_back(); break;
        case ',':
            if (levels.back().isObject)
                levels.back().expectKey = true;
            break;
        case '"': {
            const qsizetype start = i;
            bool escaped = false;
            for (++i; json[i] != '"'; ++i) {
                if (json[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            if (levels.empty() || !levels.back().isObject || !levels.back().expectKey)
                break;
            Level& level = levels.back();
            level.expectKey = false;
            QByteArray name = json.mid(start + 1, i - start - 1);
            if (escaped)
                name = QJsonDocument::fromJson('[' + json.mid(start, i - start + 1) + ']').array().first().toString().toUtf8();
            if (level.keys.contains(name)) {
                *key = QString::fromUtf8(name);
                return start;
            }
            level.keys.insert(name);
            break;
        }
        default: break;
        }
    }
    return -1;
}

// What QJsonDocument would not read as the file says it, found in the text
// itself (already known to be valid JSON). It drops a U+FEFF that starts a
// text, so every U+FEFF inside a text is put as the escape it keeps. It reads
// a \u escape of half a surrogate pair as "?", which no text can keep
// exactly: that is refused, at its offset.
struct TextsAsWritten
{
    QByteArray json; // null where the file needs no change
    qsizetype loneSurrogate = -1;
};

TextsAsWritten textsAsWritten(const QByteArray& json)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    TextsAsWritten result;
    const bool hasMark = json.contains(byteOrderMark);
    if (!hasMark && !json.contains("\\u"))
        return result;
    const auto hexAt = [&json](qsizetype at) { return json.mid(at, 4).toUInt(nullptr, 16); };
    const auto isHigh = [](uint code) { return code >= 0xD800 && code <= 0xDBFF; };
    const auto isLow = [](uint code) { return code >= 0xDC00 && code <= 0xDFFF; };
    QByteArray out;
    if (hasMark)
        out.reserve(json.size() + 16);
    bool inText = false;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        qsizetype length = 1;
        if (c == '"') {
            inText = !inText;
        } else if (inText && c == '\\') {
            length = 2;
            if (json[i + 1] == 'u') {
                const uint code = hexAt(i + 2);
                length = 6;
                if (isHigh(code) && json.mid(i + 6, 2) == "\\u" && isLow(hexAt(i + 8)))
                    length = 12;
                else if (isHigh(code) || isLow(code)) {
                    result.loneSurrogate = i;
                    return result;
                }
            }
        } else if (inText && hasMark && QByteArrayView(json).sliced(i).startsWith(byteOrderMark)) {
            out += "\\ufeff";
            i += 2;
            continue;
        }
        if (hasMark)
            out.append(json.constData() + i, length);
        i += length - 1;
    }
    if (hasMark)
        result.json = out;
    return result;
}

// Names and values are C strings to the runtime: a NUL inside one would cut
// it short without a word. In a valid JSON text a NUL can only be written as
// the escape \u0000, so the text is searched, not every value parsed out of it.
bool holdsNul(const QByteArray& json)
{
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (json[i] == '\0')
            return true;
        if (json[i] != '\\')
            continue;
        if (QByteArrayView(json).sliced(i + 1).startsWith("u0000"))
            return true;
        ++i; // the escaped character: "\\u0000" is a backslash and "u0000"
    }
    return false;
}

// A key of o that is not one of known, with what was expected, or empty.
QString unknownKey(const QJsonObject& o, std::initializer_list<const char*> known)
{
    // Keys are unique (duplicateKey), so an object with as many keys as it
    // has known ones has no other: no key need be made a text for that.
    const auto present = std::count_if(known.begin(), known.end(), [&](const char* k) { return o.contains(QLatin1String(k)); });
    if (present == o.size())
        return QString();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == QLatin1String(k); })) {
            QStringList names;
            for (const char* k : known)
                names << quoted(QString::fromLatin1(k));
            const QString last = names.takeLast();
            return tsSceneReader::tr("unknown key %1: expected %2 or %3").arg(quoted(it.key()), names.join(QStringLiteral(", ")), last);
        }
    }
    return QString();
}

bool isBoolOrAbsent(const QJsonValue& v)
{
    return v.isBool() || v.isUndefined();
}

bool isSet(const gcVariant& v)
{
    return v.getType() != gcVariant::None;
}

// A reference value of a call, checked once every object exists. Kept small:
// a large scene has one for most objects.
struct PendingRef
{
    const tsPropVal* value;
    bool entry; // of a repeated call: it must name an object
};

class Reading
{
    // Its messages are the reader's.
    Q_DECLARE_TR_FUNCTIONS(tsSceneReader)
public:
    Reading(const QString& source, tsSceneContent* content, bool keepOutsideRefs = false)
        : source(source), content(content), keepOutsideRefs(keepOutsideRefs)
    {
    }

    bool readDocument(const QByteArray& json, QJsonObject* root);
    bool readClasses(const QJsonValue& list, bool fromFile);
    bool readObjects(const QJsonArray& list, tsScene* scene);
    bool readCalls(const QJsonArray& list);
    bool checkReferences();

    QString error;

private:
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }
    // "file: object "Name", call "setX"", for messages.
    QString callPlace(const tsObject* object, const QByteArray& call) const
    {
        return tr("%1: object %2, call %3").arg(source, quoted(QByteArray(object->getName())), quoted(call));
    }
    std::unique_ptr<tsClassInfo> readClass(const QJsonValue& value);
    bool readCall(const QJsonValue& value, const QString& className, tsClassInfo* info);
    bool readArg(const QJsonValue& value, tsPropValSchema* out, QString* why);
    bool readObjectCall(const QJsonValue& entry, tsObject* object, int order);

    QString source;
    tsSceneContent* content;
    bool keepOutsideRefs;
    std::vector<PendingRef> refs;
};

bool Reading::readDocument(const QByteArray& json, QJsonObject* root)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1:%2: %3").arg(source, position(json, parseError.offset), parseError.errorString()));
    const TextsAsWritten texts = textsAsWritten(json);
    if (texts.loneSurrogate >= 0)
        return fail(tr("%1:%2: %3 is half of a surrogate pair without its other half, which no text can hold")
                        .arg(source, position(json, texts.loneSurrogate), QString::fromLatin1(json.mid(texts.loneSurrogate, 6))));
    *root = texts.json.isNull() ? doc.object() : QJsonDocument::fromJson(texts.json).object();
    const QJsonValue classList = root->value(QLatin1String("classes"));
    const QJsonValue objectList = root->value(QLatin1String("objects"));
    if (!doc.isObject() || !(classList.isArray() || classList.isUndefined())
        || !(objectList.isArray() || objectList.isUndefined()))
        return fail(tr("%1: not a scene file: expected an object with \"classes\" and \"objects\" lists").arg(source));
    QString key;
    const qsizetype at = duplicateKey(json, &key);
    if (at >= 0)
        return fail(tr("%1:%2: the key %3 is given twice in one object").arg(source, position(json, at), quoted(key)));
    const QString unknown = unknownKey(*root, { "classes", "objects" });
    if (!unknown.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(source, unknown));
    if (holdsNul(json))
        return fail(tr("%1: a text holds a NUL character").arg(source));
    return true;
}

bool Reading::readClasses(const QJsonValue& list, bool fromFile)
{
    for (const QJsonValue& c : list.toArray()) {
        std::unique_ptr<tsClassInfo> info = readClass(c);
        if (!info)
            return false;
        const QByteArray name = info->getName();
        if (fromFile) {
            std::vector<QByteArray>& names = content->fileClassNames;
            if (std::find(names.begin(), names.end(), name) != names.end())
                return fail(tr("%1: class %2 is defined twice").arg(source, quoted(name)));
            names.push_back(name);
        }
        content->putClass(std::move(info));
    }
    return true;
}

std::unique_ptr<tsClassInfo> Reading::readClass(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    const QJsonValue nameValue = o.value(QLatin1String("name"));
    const QString name = nameValue.toString();
    if (!value.isObject() || !nameValue.isString() || name.isEmpty()) {
        fail(tr("%1: a class must be an object with a name").arg(source));
        return nullptr;
    }
    const QString where = tr("%1: class %2").arg(source, quoted(name));
    // References are "Class::Name": a class name holding "::" would make them ambiguous.
    if (name.contains(QLatin1String("::"))) {
        fail(tr("%1: a class name may not contain \"::\"").arg(where));
        return nullptr;
    }
    const QString unknown = unknownKey(o, { "name", "calls" });
    const QJsonValue calls = o.value(QLatin1String("calls"));
    if (!unknown.isEmpty() || !(calls.isArray() || calls.isUndefined())) {
        fail(QStringLiteral("%1: %2").arg(where, unknown.isEmpty() ? tr("\"calls\" must be a list of calls") : unknown));
        return nullptr;
    }
    auto info = std::make_unique<tsClassInfo>(name.toUtf8().constData());
    for (const QJsonValue& call : calls.toArray()) {
        if (!readCall(call, name, info.get()))
            return nullptr;
    }
    return info;
}

bool Reading::readCall(const QJsonValue& value, const QString& className, tsClassInfo* info)
{
    const QJsonObject c = value.toObject();
    tsClassInfo::Call call;
    call.name = c.value(QLatin1String("call")).toString().toUtf8();
    const QString where = tr("%1: class %2, call %3").arg(source, quoted(className), quoted(call.name));
    if (!value.isObject() || call.name.isEmpty() || info->findCall(call.name.constData()))
        return fail(tr("%1: every call needs a name of its own").arg(where));
    const QString unknown = unknownKey(c, { "call", "repeat", "args" });
    if (!unknown.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(where, unknown));
    const QJsonValue repeat = c.value(QLatin1String("repeat"));
    if (!isBoolOrAbsent(repeat))
        return fail(tr("%1: \"repeat\" must be true or false, not %2").arg(where, spelt(repeat)));
    call.repeat = repeat.toBool(false);
    const QJsonValue args = c.value(QLatin1String("args"));
    if (!(args.isArray() || args.isUndefined()))
        return fail(tr("%1: \"args\" must be a list of arguments").arg(where));
    for (const QJsonValue& argValue : args.toArray()) {
        tsPropValSchema schema(nullptr, tsPropValSchema::StringType);
        QString why;
        if (!readArg(argValue, &schema, &why))
            return fail(QStringLiteral("%1: %2").arg(where, why));
        call.args.push_back(schema);
    }
    info->addCall(std::move(call));
    return true;
}

bool Reading::readArg(const QJsonValue& value, tsPropValSchema* out, QString* why)
{
    if (!value.isObject()) {
        *why = tr("an argument must be an object");
        return false;
    }
    const QJsonObject o = value.toObject();
    *why = unknownKey(o, { "name", "type", "min", "max", "default", "class", "values", "readonly" });
    if (!why->isEmpty())
        return false;
    tsPropValSchema::ValueType type;
    if (!tsPropValSchema::valueTypeFromName(o.value(QLatin1String("type")).toString(), &type)) {
        *why = tr("unknown type %1").arg(quoted(o.value(QLatin1String("type")).toString()));
        return false;
    }
    QByteArray texts[5]; // name, min, max, default, class; null where absent
    const char* textKeys[5] = { "name", "min", "max", "default", "class" };
    for (int i = 0; i < 5; ++i) {
        const QJsonValue v = o.value(QLatin1String(textKeys[i]));
        if (!v.isString() && !v.isUndefined()) {
            *why = tr("name, min, max, default and class must be texts");
            return false;
        }
        if (v.isString())
            texts[i] = v.toString().toUtf8();
    }
    const QByteArray &name = texts[0], &min = texts[1], &max = texts[2], &def = texts[3];
    const QJsonValue readOnly = o.value(QLatin1String("readonly"));
    if (!isBoolOrAbsent(readOnly)) {
        *why = tr("\"readonly\" must be true or false, not %1").arg(spelt(readOnly));
        return false;
    }
    const QJsonValue valueList = o.value(QLatin1String("values"));
    const QJsonArray valueArray = valueList.toArray();
    if (!(valueList.isArray() || valueList.isUndefined())
        || std::any_of(valueArray.begin(), valueArray.end(), [](const QJsonValue& v) { return !v.isString(); })) {
        *why = tr("\"values\" must be a list of texts");
        return false;
    }
    tsPropValSchema schema(name.isEmpty() ? nullptr : name.constData(), type);
    schema.setRefClass(texts[4]);
    schema.setReadOnly(readOnly.toBool(false));
    QList<QByteArray> values;
    for (const QJsonValue& v : valueArray)
        values.append(v.toString().toUtf8());
    schema.setEnumValues(values);
    if (type == tsPropValSchema::EnumType && values.isEmpty()) {
        *why = tr("an enumeration needs its values");
        return false;
    }
    const QString typeName = QLatin1String(tsPropValSchema::valueTypeName(type));
    if (!min.isNull() && !schema.setMinText(min)) {
        *why = tr("minimum %1 is not a value of type %2").arg(quoted(min), typeName);
        return false;
    }
    if (!max.isNull() && !schema.setMaxText(max)) {
        *why = tr("maximum %1 is not a value of type %2").arg(quoted(max), typeName);
        return false;
    }
    if (!def.isNull() && !schema.setDefaultText(def)) {
        *why = tr("default %1 is not a value of type %2").arg(quoted(def), typeName);
        return false;
    }
    // Bounds exist for numbers only; getDouble compares bounds of any number type.
    const gcVariant &low = schema.getMinValue(), &high = schema.getMaxValue(), &start = schema.getDefault();
    if (isSet(low) && isSet(high) && low.getDouble() > high.getDouble()) {
        *why = tr("minimum %1 is above maximum %2").arg(quoted(min), quoted(max));
        return false;
    }
    if (isSet(start) && ((isSet(low) && start.getDouble() < low.getDouble()) || (isSet(high) && start.getDouble() > high.getDouble()))) {
        *why = tr("default %1 lies outside the range from %2 to %3")
                   .arg(quoted(def), isSet(low) ? quoted(min) : tr("any"), isSet(high) ? quoted(max) : tr("any"));
        return false;
    }
    *out = schema;
    return true;
}

bool Reading::readObjects(const QJsonArray& list, tsScene* scene)
{
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        const QJsonValue nameValue = o.value(QLatin1String("name"));
        const QJsonValue classValue = o.value(QLatin1String("class"));
        const QString name = nameValue.toString();
        if (!value.isObject() || !nameValue.isString() || name.isEmpty() || classValue.isUndefined())
            return fail(tr("%1: every object needs a class and a name").arg(source));
        // Made only for a message: a large scene has many objects and no fault.
        const auto where = [&] { return tr("%1: object %2").arg(source, quoted(name)); };
        const QString unknown = unknownKey(o, { "class", "name", "calls" });
        if (!unknown.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(where(), unknown));
        if (!classValue.isString())
            return fail(tr("%1: \"class\" must be the name of a class, not %2").arg(where(), spelt(classValue)));
        const QJsonValue calls = o.value(QLatin1String("calls"));
        if (!(calls.isArray() || calls.isUndefined()))
            return fail(tr("%1: \"calls\" must be a list of calls, not %2").arg(where(), spelt(calls)));
        tsClassInfo* info = content->findClass(classValue.toString().toUtf8().constData());
        if (!info)
            return fail(tr("%1: unknown class %2").arg(where(), quoted(classValue.toString())));
        if (!content->createObject(info, name.toUtf8().constData(), scene))
            return fail(tr("%1: the name is used by another object").arg(where()));
    }
    return true;
}

bool Reading::readCalls(const QJsonArray& list)
{
    const auto& objects = content->getObjects();
    for (qsizetype i = 0; i < list.size(); ++i) {
        tsObject* object = objects[size_t(i)].get();
        const QJsonArray calls = list.at(i).toObject().value(QLatin1String("calls")).toArray();
        for (int order = 0; order < calls.size(); ++order) {
            if (!readObjectCall(calls.at(order), object, order))
                return false;
        }
    }
    return true;
}

bool Reading::readObjectCall(const QJsonValue& entry, tsObject* object, int order)
{
    const QJsonArray items = entry.toArray();
    if (!entry.isArray() || items.isEmpty() || !items.first().isString())
        return fail(tr("%1: object %2: a call must be a list of its name and its values, not %3")
                        .arg(source, quoted(QByteArray(object->getName())), spelt(entry)));
    const QByteArray callName = items.first().toString().toUtf8();
    const auto where = [&] { return callPlace(object, callName); };
    const tsClassInfo::Call* call = object->getClassInfo()->findCall(callName.constData());
    if (!call)
        return fail(tr("%1: unknown call of class %2").arg(where(), quoted(QByteArray(object->getClassInfo()->getName()))));
    if (items.size() - 1 != qsizetype(call->args.size()))
        return fail(tr("%1: wrong number of values: expected %2, got %3").arg(where(), QString::number(call->args.size()), QString::number(items.size() - 1)));
    tsProperty* property = object->storeCall(callName.constData());
    if (property->getFileOrder() >= 0)
        return fail(tr("%1: the call is given twice").arg(where()));
    property->setFileOrder(order);
    for (int v = 1; v < items.size(); ++v) {
        const QJsonValue item = items.at(v);
        if (item.isNull())
            continue; // keep the initial value
        tsPropVal* propVal = property->getPropVal(v - 1);
        const QString typeName = QLatin1String(tsPropValSchema::valueTypeName(propVal->getSchema()->getValueType()));
        if (!item.isString())
            return fail(tr("%1: value %2 is not a text: a %3 is written as a text, or null for its initial value")
                            .arg(where(), spelt(item), typeName));
        const QByteArray text = item.toString().toUtf8();
        if (!propVal->setValue(text.constData()))
            return fail(tr("%1: value %2 is not a valid %3").arg(where(), quoted(text), typeName));
        if (propVal->getSchema()->getValueType() == tsPropValSchema::RefType && !text.isEmpty())
            refs.push_back({ propVal, call->repeat });
    }
    return true;
}

bool Reading::checkReferences()
{
    for (const PendingRef& ref : refs) {
        const QByteArray& text = ref.value->getVariant().getText();
        const tsProperty* property = ref.value->getProperty();
        const auto where = [&] { return callPlace(property->getObject(), property->getName()); };
        const qsizetype split = text.indexOf("::");
        // "Class::" alone names no object; an entry of a repeated call
        // exists to name one.
        if (split + 2 == text.size()) {
            const QByteArray className = text.left(split);
            if (ref.entry)
                return fail(tr("%1: %2 names no object, and an entry must name one").arg(where(), quoted(text)));
            if (className.isEmpty() || !content->findClass(className.constData()))
                return fail(tr("%1: %2 names no class").arg(where(), quoted(text)));
            continue;
        }
        if (!keepOutsideRefs && !content->resolveRef(text))
            return fail(tr("%1: %2 names no object of that class").arg(where(), quoted(text)));
    }
    return true;
}

} // namespace

bool tsSceneReader::readCatalogue(const QString& path, tsSceneContent* content, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("%1: the class catalogue cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    Reading reading(path, content);
    QJsonObject root;
    if (!reading.readDocument(file.readAll(), &root) || !reading.readClasses(root.value(QLatin1String("classes")), false)) {
        *error = reading.error;
        return false;
    }
    if (!root.value(QLatin1String("objects")).toArray().isEmpty()) {
        *error = tr("%1: a class catalogue holds classes only").arg(path);
        return false;
    }
    return true;
}

bool tsSceneReader::readScene(QByteArray json, const QString& source, tsScene* scene, tsSceneContent* content,
                              QString* error, OutsideReferences outside)
{
    Reading reading(source, content, outside == OutsideReferences::Kept);
    QJsonObject root;
    const bool parsed = reading.readDocument(json, &root);
    // The document holds all of it now: a text no caller keeps goes before
    // the objects are made.
    json = QByteArray();
    const bool read = parsed && reading.readClasses(root.value(QLatin1String("classes")), true)
        && reading.readObjects(root.value(QLatin1String("objects")).toArray(), scene)
        && reading.readCalls(root.value(QLatin1String("objects")).toArray()) && reading.checkReferences();
    if (!read)
        *error = reading.error;
    return read;
}
