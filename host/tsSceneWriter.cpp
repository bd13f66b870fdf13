// SPDX-License-Identifier: MIT
#include "tsSceneWriter.h"

#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsSceneContent.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

void appendString(QByteArray& out, const QByteArray& text)
{
    // Text set at run time may not be UTF-8; written as the reader would
    // take it in, with the replacement character.
    const QByteArray utf8 = QByteArrayView(text).isValidUtf8() ? text : QString::fromUtf8(text).toUtf8();
    out += '"';
    for (const char c : utf8) {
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
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// "key": "text"
QByteArray field(const char* key, const QByteArray& text)
{
    QByteArray out = QByteArray("\"") + key + "\": ";
    appendString(out, text);
    return out;
}

void appendArg(QByteArray& out, const tsPropValSchema& s)
{
    QList<QByteArray> fields;
    if (s.getArgName())
        fields << field("name", s.getArgName());
    fields << field("type", tsPropValSchema::valueTypeName(s.getValueType()));
    if (s.getMinValue().getType() != gcVariant::None)
        fields << field("min", s.format(s.getMinValue()));
    if (s.getMaxValue().getType() != gcVariant::None)
        fields << field("max", s.format(s.getMaxValue()));
    if (s.getDefault().getType() != gcVariant::None)
        fields << field("default", s.format(s.getDefault()));
    if (!s.getRefClass().isEmpty())
        fields << field("class", s.getRefClass());
    if (!s.getEnumValues().isEmpty()) {
        QByteArray values = "\"values\": [";
        for (qsizetype i = 0; i < s.getEnumValues().size(); ++i) {
            values += i ? ", " : " ";
            appendString(values, s.getEnumValues()[i]);
        }
        fields << values + " ]";
    }
    if (s.isReadOnly())
        fields << "\"readonly\": true";
    out += "{ " + fields.join(", ") + " }";
}

void appendClass(QByteArray& out, const tsClassInfo& info)
{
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

void appendCall(QByteArray& out, const tsProperty& property)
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

// True when the call holds exactly what it would hold if the file left it
// out: writing it would change the file's shape and nothing it loads as.
bool holdsInitialValues(const tsProperty& p)
{
    for (int v = 0; v < p.getNumPropVals(); ++v) {
        const tsPropVal* value = p.getPropVal(v);
        if (!(value->getVariant() == value->getSchema()->initialValue()))
            return false;
    }
    return true;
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
    std::vector<const tsProperty*> set;
    for (int i = 0; i < object.getNumProperties();) {
        const tsProperty* p = object.getProperty(i);
        if (!p->getCall().repeat) {
            if (p->getFileOrder() >= 0)
                place(p->getFileOrder(), p);
            else if (p->isSet() && !holdsInitialValues(*p))
                set.push_back(p);
            ++i;
            continue;
        }
        // One repeated call's entries lie together, in the object's order.
        std::vector<const tsProperty*> entries;
        std::vector<int> filePlaces;
        for (; i < object.getNumProperties() && &object.getProperty(i)->getCall() == &p->getCall(); ++i) {
            entries.push_back(object.getProperty(i));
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
    calls.reserve(size_t(object.getNumProperties()));
    for (const std::vector<const tsProperty*>& at : places) // entries removed since leave gaps
        calls.insert(calls.end(), at.begin(), at.end());
    calls.insert(calls.end(), set.begin(), set.end());
    return calls;
}

void appendObject(QByteArray& out, const tsObject& object)
{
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
            appendCall(out, *calls[i]);
        }
        out += " ]";
    }
    out += " }";
}

} // namespace

QByteArray tsSceneWriter::write(const tsSceneContent& content)
{
    QByteArray out = "{\n";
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
    return out;
}
