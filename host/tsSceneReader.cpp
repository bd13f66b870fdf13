// SPDX-License-Identifier: MIT
#include "tsSceneReader.h"

#include "tsClassInfo.h"
#include "tsJsonCheck.h"
#include "tsJsonCursor.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsSceneContent.h"

#include <QByteArrayView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The start of a text a message names: a file may hold a value of megabytes,
// and a message box or a terminal has room for a line.
QString elided(const QString& text)
{
    // The limit counts UTF-16 units. A text of 40 passes whole; one of 41 becomes its first 40 and
    // an ellipsis.
    constexpr qsizetype longest = 40;
    if (text.size() <= longest)
        return text;
    qsizetype cut = longest;
    // A character beyond U+FFFF takes two units. When the 40th unit is the first half of one, the
    // cut moves back to 39, or the message would end in half a character.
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

// A text of the file as it is written: QString::fromUtf8 drops a U+FEFF
// that starts it.
QString asWritten(const QByteArray& utf8)
{
    // With this flag the decoder turns a leading mark into a character like others, where its
    // default would swallow it.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(utf8);
}

// "line:column" of a byte offset, as editors count them.
QString position(const QByteArray& json, qsizetype offset)
{
    const QByteArray before = json.left(offset);
    const qsizetype line = before.count('\n') + 1;
    // On the first line lastIndexOf gives -1, so the + 1 puts the start of the line at 0 and no
    // special case is needed.
    const qsizetype column = before.size() - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

// A JSON value as the file spells it, for messages.
QString spelt(const QJsonValue& value)
{
    if (value.isString())
        return quoted(value.toString());
    // QJsonDocument takes an array or an object at its top, so the value goes into a list of one
    // and the brackets are cut off again: true becomes [true], then true.
    const QByteArray text = QJsonDocument(QJsonArray{ value }).toJson(QJsonDocument::Compact);
    return elided(QString::fromUtf8(text.mid(1, text.size() - 2)));
}

// QJsonDocument drops a U+FEFF that starts a text, so the parts of a file it
// reads (the classes, and a value that a message shows) are given to it with
// every U+FEFF inside a text put as the escape it keeps.
QByteArray marksEscaped(const QByteArray& json)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (!json.contains(byteOrderMark))
        return json;
    QByteArray out;
    // An escape has six bytes for the mark's three, so 16 spare bytes hold five marks before the
    // buffer has to grow.
    out.reserve(json.size() + 16);
    bool inText = false;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText && c == '\\') {
            // Both bytes are taken at once, so in \\" the second backslash does not count as
            // escaping the quote, and the quote ends the text. A backslash has a byte after it
            // because the JSON was checked before.
            out.append(json.constData() + i, 2); // an escaped quote ends no text
            ++i;
            continue;
        } else if (inText && QByteArrayView(json).sliced(i).startsWith(byteOrderMark)) {
            out += "\\ufeff";
            // With the loop's own step this passes the three bytes of the mark.
            i += 2;
            continue;
        }
        out.append(c);
    }
    return out;
}

// A key of o that is not one of known, with what was expected, or empty.
QString unknownKey(const QJsonObject& o, std::initializer_list<const char*> known)
{
    // Keys are unique (duplicateKey), so an object with as many keys as it
    // has known ones has no other: no key need be made a text for that.
    const auto present = std::count_if(known.begin(), known.end(), [&](const char* k) { return o.contains(QLatin1String(k)); });
    // For example, an object of two keys, both found among three known ones, is done here.
    if (present == o.size())
        return QString();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == QLatin1String(k); })) {
            QStringList names;
            for (const char* k : known)
                names << quoted(QString::fromLatin1(k));
            // The last name goes behind the "or", so known needs at least two names: "name" and
            // "calls" give: expected "name" or "calls".
            const QString last = names.takeLast();
            return tsSceneReader::tr("unknown key %1: expected %2 or %3").arg(quoted(it.key()), names.join(QStringLiteral(", ")), last);
        }
    }
    return QString();
}

bool isBoolOrAbsent(const QJsonValue& v)
{
    // QJsonObject::value gives undefined for a key that is absent. A null written in the file is
    // neither, so it is refused.
    return v.isBool() || v.isUndefined();
}

bool isSet(const gcVariant& v)
{
    // A schema holds a variant of type None for a bound or default that was not given.
    return v.getType() != gcVariant::None;
}

// A reference value of a call, checked once every object exists. Kept small:
// a large scene has one for most objects.
struct PendingRef
{
    // Points into the object's property, so that property must stay where it is until
    // checkReferences has run.
    const tsPropVal* value;
    bool entry; // of a repeated call: it must name an object
};

// One reading of one JSON text into content. readDocument comes first: it checks the text and
// finds the two lists, and the other methods walk them by byte offset with cursors that report no
// errors of their own. A method that returns false has put its message in error, and the reading
// ends there. What was added to content before that stays in it.
class Reading
{
    // Its messages are the reader's.
    Q_DECLARE_TR_FUNCTIONS(tsSceneReader)
public:
    // Neither json nor content is owned, and json is held by reference, so both must outlive the
    // reading.
    Reading(const QByteArray& json, const QString& source, tsSceneContent* content, bool keepOutsideRefs = false)
        : json(json), source(source), content(content), keepOutsideRefs(keepOutsideRefs)
    {
    }

    bool readDocument();
    bool readClasses(bool fromFile);
    // Has an answer only after readDocument, which sets objectList.
    bool holdsObjects() const;
    bool readObjects(tsScene* scene);
    bool readCalls();
    bool checkReferences();

    QString error;

private:
    bool fail(const QString& message)
    {
        // The false result lets a caller write return fail(...) in one line. readClass, which
        // returns a pointer, calls it and then returns null.
        error = message;
        return false;
    }
    // "file: object "Name", call "setX"", for messages.
    QString callPlace(const tsObject* object, const QByteArray& call) const
    {
        return tr("%1: object %2, call %3").arg(source, quoted(QByteArray(object->getName())), quoted(call));
    }
    // The value that begins at that offset, as QJsonDocument reads it: for
    // the classes, and for a message that shows a value.
    QJsonValue valueAt(qsizetype offset) const;
    std::unique_ptr<tsClassInfo> readClass(const QJsonValue& value);
    bool readCall(const QJsonValue& value, const QString& className, tsClassInfo* info);
    bool readArg(const QJsonValue& value, tsPropValSchema* out, QString* why);
    bool readObjectCall(tsJsonCursor& cursor, tsObject* object, int order);

    // The whole text stays while the objects are made, which takes a tenth
    // of the memory a tree of it would.
    const QByteArray& json;
    QString source;
    tsSceneContent* content;
    // Lets checkReferences accept a reference that content cannot resolve. A reference with a
    // class part alone is still checked.
    bool keepOutsideRefs;
    // Where the lists of classes and objects begin, or -1 for none.
    qsizetype classList = -1;
    qsizetype objectList = -1;
    // For each object made, where its list of calls begins, or -1: the
    // calls are read once every object exists.
    std::vector<qsizetype> callLists;
    // Filled by readObjectCall and gone through by checkReferences.
    std::vector<PendingRef> refs;
    // Texts and places decoded again and again, kept so that their storage
    // is too.
    QByteArray key, name, className, text;
    // For the call being read, the offsets of its name and then of its values.
    std::vector<qsizetype> items;
};

QJsonValue Reading::valueAt(qsizetype offset) const
{
    // skipValue finds the end of the value, so just its bytes are parsed and not the whole file.
    // The offset must be that of a value in a text that readDocument has accepted.
    tsJsonCursor cursor(json, offset);
    cursor.skipValue();
    const QByteArray value = marksEscaped(json.mid(offset, cursor.offset() - offset));
    // The brackets are needed because fromJson takes no bare text or number at the top level.
    return QJsonDocument::fromJson('[' + value + ']').array().first();
}

// All checks of the text as a whole, before anything goes into content. The syntax comes first,
// since the later findings mean something only for a text that parses; then the shape of the root,
// and then its keys.
bool Reading::readDocument()
{
    const tsJsonCheck check = tsJsonCheck::of(json);
    if (!check.parses) {
        // Parsed again for what is wrong, put as it always was.
        QJsonParseError parseError;
        QJsonDocument::fromJson(json, &parseError);
        return fail(QStringLiteral("%1:%2: %3").arg(source, position(json, parseError.offset), parseError.errorString()));
    }
    if (check.loneSurrogate >= 0)
        return fail(tr("%1:%2: %3 is half of a surrogate pair without its other half, which no text can hold")
                        .arg(source, position(json, check.loneSurrogate), QString::fromLatin1(json.mid(check.loneSurrogate, 6))));
    // Of a key given twice, the last one counts here, as in QJsonObject.
    char classKind = '[', objectKind = '[';
    bool unknownKeys = false;
    for (const tsJsonCheck::Member& member : check.rootMembers) {
        if (member.key == "classes") {
            classList = member.value;
            classKind = member.kind;
        } else if (member.key == "objects") {
            objectList = member.value;
            objectKind = member.kind;
        } else {
            unknownKeys = true;
        }
    }
    // Both kinds start as '[', so a list that is absent passes here: {} is a scene file without
    // classes or objects, while "classes" given as a text is refused.
    if (!check.rootIsObject || classKind != '[' || objectKind != '[')
        return fail(tr("%1: not a scene file: expected an object with \"classes\" and \"objects\" lists").arg(source));
    if (check.duplicateKey >= 0)
        return fail(tr("%1:%2: the key %3 is given twice in one object").arg(source, position(json, check.duplicateKey), quoted(check.duplicatedKey)));
    if (unknownKeys) {
        QJsonObject root;
        // The values do not matter, but they must be null and not undefined, as inserting an
        // undefined value removes the key. asWritten keeps a leading U+FEFF; without it such a
        // "classes" would look like the known key and the message would name none.
        for (const tsJsonCheck::Member& member : check.rootMembers)
            root.insert(asWritten(member.key), QJsonValue());
        return fail(QStringLiteral("%1: %2").arg(source, unknownKey(root, { "classes", "objects" })));
    }
    // Names and values are handed on as const char*, which ends at the first NUL, so the rest of
    // such a text would be lost without a word.
    if (check.holdsNul)
        return fail(tr("%1: a text holds a NUL character").arg(source));
    return true;
}

bool Reading::holdsObjects() const
{
    // An empty "objects" list counts as holding none, just as an absent one does.
    if (objectList < 0)
        return false;
    tsJsonCursor cursor(json, objectList);
    cursor.enter();
    return cursor.more();
}

bool Reading::readClasses(bool fromFile)
{
    // A file holds a few classes: they are read as QJsonDocument gives them.
    const QJsonArray list = classList < 0 ? QJsonArray() : valueAt(classList).toArray();
    for (const QJsonValue& c : list) {
        std::unique_ptr<tsClassInfo> info = readClass(c);
        if (!info)
            return false;
        const QByteArray name = info->getName();
        // Twice means twice among fileClassNames. A scene file may therefore define a class that
        // content already has from a catalogue, and a catalogue's own names are not recorded.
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

// Gives null after fail has set the error. A value that is no object turns into an empty one in
// toObject, so the check of the name below covers it too.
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
    // The class is handed out only once all its calls are read; on a failure it is dropped here
    // and does not reach content.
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
    // A call without a name, or whose name is no text, comes out empty and is refused here, as is
    // a name this class already has.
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
        // A start value for readArg to overwrite; its type has no meaning of its own.
        tsPropValSchema schema(nullptr, tsPropValSchema::StringType);
        QString why;
        if (!readArg(argValue, &schema, &why))
            return fail(QStringLiteral("%1: %2").arg(where, why));
        call.args.push_back(schema);
    }
    info->addCall(std::move(call));
    return true;
}

// Puts the reason in why without the place, which readCall sets before it. out is written at the
// very end, after the last check, so a refused argument leaves it as it was.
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
    // The values go in before the default is set, so that the schema has them when setDefaultText
    // judges it.
    schema.setEnumValues(values);
    if (type == tsPropValSchema::EnumType && values.isEmpty()) {
        *why = tr("an enumeration needs its values");
        return false;
    }
    const QString typeName = QLatin1String(tsPropValSchema::valueTypeName(type));
    // The schema itself turns the text into a value of its type and returns false where it cannot.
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
    // "5" to "3" is refused. Equal bounds pass, and so does a single bound, having nothing to be
    // compared with.
    if (isSet(low) && isSet(high) && low.getDouble() > high.getDouble()) {
        *why = tr("minimum %1 is above maximum %2").arg(quoted(min), quoted(max));
        return false;
    }
    // Either bound may be missing. With a minimum of "0", no maximum and a default of "-1" the
    // message says: outside the range from "0" to any. A default equal to a bound is accepted.
    if (isSet(start) && ((isSet(low) && start.getDouble() < low.getDouble()) || (isSet(high) && start.getDouble() > high.getDouble()))) {
        *why = tr("default %1 lies outside the range from %2 to %3")
                   .arg(quoted(def), isSet(low) ? quoted(min) : tr("any"), isSet(high) ? quoted(max) : tr("any"));
        return false;
    }
    *out = schema;
    return true;
}

// Makes the objects but leaves their calls for readCalls, noting where they begin, because a call
// may refer to an object further down the file.
bool Reading::readObjects(tsScene* scene)
{
    if (objectList < 0)
        return true;
    tsJsonCursor cursor(json, objectList);
    cursor.enter();
    while (cursor.more()) {
        const qsizetype objectAt = cursor.offset();
        if (cursor.peek() != '{')
            return fail(tr("%1: every object needs a class and a name").arg(source));
        char nameKind = 0, classKind = 0, callsKind = 0;
        qsizetype classAt = -1, callsAt = -1;
        bool unknownKeys = false;
        cursor.enter();
        while (cursor.more()) {
            // The value after a key must be consumed, by readText or by skipValue, before the
            // cursor can go on to the next key.
            cursor.readKey(&key);
            const char kind = cursor.peek();
            if (key == "name") {
                nameKind = kind;
                if (kind == '"') {
                    cursor.readText(&name);
                    continue;
                }
            } else if (key == "class") {
                classAt = cursor.offset();
                classKind = kind;
                if (kind == '"') {
                    cursor.readText(&className);
                    continue;
                }
            } else if (key == "calls") {
                callsAt = cursor.offset();
                callsKind = kind;
            } else {
                unknownKeys = true;
            }
            cursor.skipValue();
        }
        // name keeps its storage from object to object and may still hold the previous one's text.
        // nameKind starts anew for each object, so it tells whether this object gave a name.
        if (nameKind != '"' || name.isEmpty() || classAt < 0)
            return fail(tr("%1: every object needs a class and a name").arg(source));
        // Made only for a message: a large scene has many objects and no fault.
        const auto where = [&] { return tr("%1: object %2").arg(source, quoted(asWritten(name))); };
        if (unknownKeys)
            return fail(QStringLiteral("%1: %2").arg(where(), unknownKey(valueAt(objectAt).toObject(), { "class", "name", "calls" })));
        if (classKind != '"')
            return fail(tr("%1: \"class\" must be the name of a class, not %2").arg(where(), spelt(valueAt(classAt))));
        if (callsAt >= 0 && callsKind != '[')
            return fail(tr("%1: \"calls\" must be a list of calls, not %2").arg(where(), spelt(valueAt(callsAt))));
        // Finds classes of the catalogue and of the file alike, so the classes must have been read
        // by now.
        tsClassInfo* info = content->findClass(className.constData());
        if (!info)
            return fail(tr("%1: unknown class %2").arg(where(), quoted(asWritten(className))));
        if (!content->createObject(info, name.constData(), scene))
            return fail(tr("%1: the name is used by another object").arg(where()));
        // Added for every object made, with -1 where it has no calls, so that callLists[i] belongs
        // to objects[i] in readCalls. That also needs a content that held no objects before this
        // reading.
        callLists.push_back(callsAt);
    }
    return true;
}

bool Reading::readCalls()
{
    const auto& objects = content->getObjects();
    for (size_t i = 0; i < callLists.size(); ++i) {
        if (callLists[i] < 0)
            continue;
        tsJsonCursor cursor(json, callLists[i]);
        cursor.enter();
        // order is the call's place in the object's own list, counted from 0.
        for (int order = 0; cursor.more(); ++order) {
            if (!readObjectCall(cursor, objects[i].get(), order))
                return false;
        }
    }
    return true;
}

// Takes exactly one entry from cursor, whether it is a list or not, so that readCalls can go on
// with the next. The values are then read through a second cursor from the places noted.
bool Reading::readObjectCall(tsJsonCursor& cursor, tsObject* object, int order)
{
    // The places of the call's name and values first: how many there are
    // is checked before any value is taken.
    const char kind = cursor.peek();
    const qsizetype entryAt = cursor.offset();
    items.clear();
    if (kind == '[') {
        cursor.enter();
        while (cursor.more()) {
            // The offset is taken after peek so that it lies on the first byte of the value, from
            // which json.at tells its kind below.
            cursor.peek();
            items.push_back(cursor.offset());
            cursor.skipValue();
        }
    } else {
        cursor.skipValue();
    }
    if (kind != '[' || items.empty() || json.at(items.front()) != '"')
        return fail(tr("%1: object %2: a call must be a list of its name and its values, not %3")
                        .arg(source, quoted(QByteArray(object->getName())), spelt(valueAt(entryAt))));
    tsJsonCursor item(json, items.front());
    item.readText(&key);
    // Another name for key, so key must not be read into again before this method returns; the
    // values go into text.
    const QByteArray& callName = key;
    const auto where = [&] { return callPlace(object, callName); };
    const tsClassInfo::Call* call = object->getClassInfo()->findCall(callName.constData());
    if (!call)
        return fail(tr("%1: unknown call of class %2").arg(where(), quoted(QByteArray(object->getClassInfo()->getName()))));
    // The first item is the name: ["move", "1", "2"] has three items and so two values.
    if (items.size() - 1 != call->args.size())
        return fail(tr("%1: wrong number of values: expected %2, got %3").arg(where(), QString::number(call->args.size()), QString::number(items.size() - 1)));
    tsProperty* property = object->storeCall(callName.constData());
    // Line order numbers start at 0, so one that is set already means an earlier entry of the list
    // was stored in this same property.
    if (property->getFileOrder() >= 0)
        return fail(tr("%1: the call is given twice").arg(where()));
    property->setFileOrder(order);
    for (size_t v = 1; v < items.size(); ++v) {
        const char valueKind = json.at(items[v]);
        // In checked JSON a value that starts with n can be nothing but null.
        if (valueKind == 'n')
            continue; // null: keep the initial value
        tsPropVal* propVal = property->getPropVal(int(v - 1));
        const auto typeName = [&] { return QLatin1String(tsPropValSchema::valueTypeName(propVal->getSchema()->getValueType())); };
        if (valueKind != '"')
            return fail(tr("%1: value %2 is not a text: a %3 is written as a text, or null for its initial value")
                            .arg(where(), spelt(valueAt(items[v])), typeName()));
        item.seek(items[v]);
        item.readText(&text);
        if (!propVal->setValue(text.constData()))
            return fail(tr("%1: value %2 is not a valid %3").arg(where(), quoted(text), typeName()));
        // The object named may not be resolved yet, so the value is put aside for checkReferences.
        // An empty text refers to nothing and is left out.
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
        // In "Ball::Ball2" the split is at 4, and 4 + 2 falls short of the 11 characters, so an
        // object is named. In "Ball::" it equals the size of 6.
        const qsizetype split = text.indexOf("::");
        // "Class::" alone names no object; an entry of a repeated call
        // exists to name one.
        if (split + 2 == text.size()) {
            const QByteArray className = text.left(split);
            if (ref.entry)
                return fail(tr("%1: %2 names no object, and an entry must name one").arg(where(), quoted(text)));
            // Outside a repeated call, a class alone is a valid value as long as content has that
            // class.
            if (className.isEmpty() || !content->findClass(className.constData()))
                return fail(tr("%1: %2 names no class").arg(where(), quoted(text)));
            continue;
        }
        // With keepOutsideRefs the reference stays in the value unresolved, and the caller has to
        // deal with it.
        if (!keepOutsideRefs && !content->resolveRef(text))
            return fail(tr("%1: %2 names no object of that class").arg(where(), quoted(text)));
    }
    return true;
}

} // namespace

// error must point to a string, as it is written without a test. The classes are already in
// content when a list with objects is refused.
bool tsSceneReader::readCatalogue(const QString& path, tsSceneContent* content, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("%1: the class catalogue cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    // Kept in a variable of its own because the reading refers to it and does not copy it.
    const QByteArray json = file.readAll();
    Reading reading(json, path, content);
    if (!reading.readDocument() || !reading.readClasses(false)) {
        *error = reading.error;
        return false;
    }
    if (reading.holdsObjects()) {
        *error = tr("%1: a class catalogue holds classes only").arg(path);
        return false;
    }
    return true;
}

bool tsSceneReader::readScene(const QByteArray& json, const QString& source, tsScene* scene, tsSceneContent* content,
                              QString* error, OutsideReferences outside)
{
    Reading reading(json, source, content, outside == OutsideReferences::Kept);
    // The order matters: objects look up their classes, calls need the objects made, and
    // references can be resolved once all objects exist. The first step that fails stops the rest,
    // so error holds the message of that step.
    const bool read = reading.readDocument() && reading.readClasses(true) && reading.readObjects(scene)
        && reading.readCalls() && reading.checkReferences();
    // On success error is left untouched, so the result tells whether the reading worked, not the
    // text.
    if (!read)
        *error = reading.error;
    return read;
}
