// SPDX-License-Identifier: MIT
#include "tsOutOfRange.h"

#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsValueRange.h"

#include <QStringList>

// Walks the objects of a scene and their stored properties, and records each bounded value that
// its schema's range does not accept, with the texts needed to show it. describe then turns the
// records into lines for the user. An entry holds a plain pointer to its object, and describe
// reads the name through it, so the objects must outlive the entries.
std::vector<tsOutOfRange::Entry> tsOutOfRange::list(const tsScene& scene)
{
    std::vector<Entry> entries;
    for (int i = 0; i < scene.getNumObjects(); ++i)
        list(scene.getObject(i), &entries);
    return entries;
}

void tsOutOfRange::list(const tsObject* object, std::vector<Entry>* entries)
{
    for (const auto& property : object->storedProperties()) {
        for (int v = 0; v < property->getNumPropVals(); ++v) {
            const tsPropVal* value = property->getPropVal(v);
            const tsValueRange range(value->getSchema());
            if (!range.hasBounds() || range.check(value->getVariant()) == tsValueRange::Fits)
                continue;
            guString text;
            entries->push_back({ object, QByteArray(property->getName()), QByteArray(value->getSchema()->getArgName()),
                                 QByteArray(value->getValue(text)), range.rangeText() });
        }
    }
}

QString tsOutOfRange::describe(const std::vector<Entry>& entries)
{
    QStringList lines;
    for (const Entry& e : entries) {
        // Argument x of setScale gives "setScale x"; a value without an argument name shows the
        // call alone.
        const QString call = e.argName.isEmpty() ? QString::fromUtf8(e.call)
                                                 : QStringLiteral("%1 %2").arg(QString::fromUtf8(e.call), QString::fromUtf8(e.argName));
        lines << tr("%1  %2 = %3 (valid range %4)")
                     .arg(QString::fromUtf8(e.object->getName()), call, QString::fromUtf8(e.value), e.range);
    }
    return lines.join(QLatin1Char('\n'));
}
