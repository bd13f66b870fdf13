// SPDX-License-Identifier: MIT
#include "tsSceneWriter.h"

#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsSceneContent.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// The scene's text as it is written, and why the first text that no scene
// file can keep exactly was refused.
struct Output
{
    QByteArray json;
    QString refused;
    // Where the text being written stands, for that message.
    const char* className = nullptr;
    const char* objectName = nullptr;
    const char* callName = nullptr;

    QString place() const
    {
        const auto name = [](const char* text) { return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"'); };
        if (!objectName)
            return QCoreApplication::translate("tsSceneWriter", "class %1").arg(name(className));
        if (!callName)
            return QCoreApplication::translate("tsSceneWriter", "object %1").arg(name(objectName));
        return QCoreApplication::translate("tsSceneWriter", "object %1, call %2").arg(name(objectName), name(callName));
    }

    Output& operator+=(const QByteArray& text)
    {
        json += text;
        return *this;
    }
    Output& operator+=(const char* text)
    {
        json += text;
        return *this;
    }
    Output& operator+=(char c)
    {
        json += c;
        return *this;
    }
};

// Written so that the reader takes in exactly these bytes again. Bytes that
// are no UTF-8 (a lone surrogate among them) would come back as other
// characters: the text is refused, never written changed.
void appendString(Output& out, const QByteArray& text)
{
    if (!QByteArrayView(text).isValidUtf8()) {
        if (out.refused.isEmpty())
            out.refused = QCoreApplication::translate("tsSceneWriter", "%1: the text %2 is not valid UTF-8 (it may hold a "
                                                                       "lone surrogate), so no scene file can keep it")
                              .arg(out.place(), QLatin1Char('"') + QString::fromUtf8(text.left(40)) + QLatin1Char('"'));
        out += "\"\"";
        return;
    }
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (uchar(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(uchar(c)));
                out += escape;
            } else if (uchar(c) == 0xEF && QByteArrayView(text).sliced(i).startsWith(byteOrderMark)) {
                // A JSON reader may take it for the mark of an encoding and drop it.
                out += "\\ufeff";
                i += 2;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendArg(Output& out, const tsPropValSchema& s)
{
    out += "{ ";
    bool first = true;
    const auto next = [&out, &first](const char* key) {
        if (!first)
            out += ", ";
        first = false;
        out += QByteArray("\"") + key + "\": ";
    };
    const auto field = [&out, &next](const char* key, const QByteArray& text) {
        next(key);
        appendString(out, text);
    };
    if (s.getArgName())
        field("name", s.getArgName());
    field("type", tsPropValSchema::valueTypeName(s.getValueType()));
    if (s.getMinValue().getType() != gcVariant::None)
        field("min", s.format(s.getMinValue()));
    if (s.getMaxValue().getType() != gcVariant::None)
        field("max", s.format(s.getMaxValue()));
    if (s.getDefault().getType() != gcVariant::None)
        field("default", s.format(s.getDefault()));
    if (!s.getRefClass().isEmpty())
        field("class", s.getRefClass());
    if (!s.getEnumValues().isEmpty()) {
        next("values");
        out += '[';
        for (qsizetype i = 0; i < s.getEnumValues().size(); ++i) {
            out += i ? ", " : " ";
            appendString(out, s.getEnumValues()[i]);
        }
        out += " ]";
    }
    if (s.isReadOnly()) {
        next("readonly");
        out += "true";
    }
    out += " }";
}

void appendClass(Output& out, const tsClassInfo& info)
{
    out.className = info.getName();
    out += "    { \"name\": ";
    appendString(out, info.getName());
    out += ", \"calls\": [";
    const auto& calls = info.getCalls();
    for (size_t c = 0; c < calls.size(); ++c) {
        out += c ? ",\n      { \"call\": " : "\n      { \"call\": ";
        appendString(out, calls[c].name);
        if (calls[c].repeat)
            out += ", \"repeat\": true";
        out += ", \"args\": [";
        for (size_t a = 0; a < calls[c].args.size(); ++a) {
            out += a ? ", " : " ";
            appendArg(out, calls[c].args[a]);
        }
        out += calls[c].args.empty() ? "] }" : " ] }";
    }
    out += calls.empty() ? "] }" : "\n    ] }";
}

void appendCall(Output& out, const tsProperty& property)
{
    out += '[';
    appendString(out, property.getName());
    for (int v = 0; v < property.getNumPropVals(); ++v) {
        out += ", ";
        guString text;
        if (property.getPropVal(v)->getValue(text))
            appendString(out, text.c_str());
        else
            out += "null"; // a vector never entered
    }
    out += ']';
}

// The calls to write, in the order to write them: the file's where the file
// had them, then the ones set since. The entries of a repeated call stand in
// the object's order (rows inserted or removed between them): they take the
// places of the call's entries in the file, one by one, and those beyond
// follow the last of them.
std::vector<const tsProperty*> callsToWrite(const tsObject& object)
{
    std::vector<std::vector<const tsProperty*>> places; // by place in the file
    auto place = [&places](int at, const tsProperty* p) {
        if (size_t(at) >= places.size())
            places.resize(size_t(at) + 1);
        places[size_t(at)].push_back(p);
    };
    // A call the object does not store was neither in the file nor set.
    const auto& stored = object.storedProperties();
    std::vector<const tsProperty*> set;
    for (size_t i = 0; i < stored.size();) {
        const tsProperty* p = stored[i].get();
        if (!p->getCall().repeat) {
            if (p->getFileOrder() >= 0)
                place(p->getFileOrder(), p);
            // A call holding what it would hold if the file left it out:
            // writing it would change the file's shape and nothing it loads as.
            else if (p->isSet() && !p->holdsInitialValues())
                set.push_back(p);
            ++i;
            continue;
        }
        // One repeated call's entries lie together, in the object's order.
        std::vector<const tsProperty*> entries;
        std::vector<int> filePlaces;
        for (; i < stored.size() && &stored[i]->getCall() == &p->getCall(); ++i) {
            entries.push_back(stored[i].get());
            if (entries.back()->getFileOrder() >= 0)
                filePlaces.push_back(entries.back()->getFileOrder());
        }
        std::sort(filePlaces.begin(), filePlaces.end());
        for (size_t e = 0; e < entries.size(); ++e) {
            if (filePlaces.empty())
                set.push_back(entries[e]); // an entry exists only because someone added it
            else
                place(filePlaces[std::min(e, filePlaces.size() - 1)], entries[e]);
        }
    }
    std::vector<const tsProperty*> calls;
    calls.reserve(stored.size());
    for (const std::vector<const tsProperty*>& at : places) // entries removed since leave gaps
        calls.insert(calls.end(), at.begin(), at.end());
    calls.insert(calls.end(), set.begin(), set.end());
    return calls;
}

void appendObject(Output& out, const tsObject& object)
{
    out.objectName = object.getName();
    out.callName = nullptr;
    out += "    { \"class\": ";
    appendString(out, object.getClassInfo()->getName());
    out += ", \"name\": ";
    appendString(out, object.getName());
    const std::vector<const tsProperty*> calls = callsToWrite(object);
    if (!calls.empty()) {
        // One call stays on the object's line; more take a line each.
        out += ", \"calls\": [";
        for (size_t i = 0; i < calls.size(); ++i) {
            out += i ? ",\n      " : calls.size() == 1 ? " " : "\n      ";
            out.callName = calls[i]->getName();
            appendCall(out, *calls[i]);
        }
        out += " ]";
    }
    out += " }";
}

} // namespace

QByteArray tsSceneWriter::write(const tsSceneContent& content, QString* error)
{
    Output out;
    out += "{\n";
    bool anyClass = false;
    for (const QByteArray& name : content.fileClassNames) {
        if (const tsClassInfo* info = content.findClass(name.constData())) {
            out += anyClass ? ",\n" : "  \"classes\": [\n";
            appendClass(out, *info);
            anyClass = true;
        }
    }
    if (anyClass)
        out += "\n  ],\n";
    out += "  \"objects\": [";
    const auto& objects = content.getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        out += i ? ",\n" : "\n";
        appendObject(out, *objects[i]);
    }
    out += objects.empty() ? "]\n}\n" : "\n  ]\n}\n";
    if (!out.refused.isEmpty()) {
        if (error)
            *error = out.refused;
        return QByteArray();
    }
    return out.json;
}
