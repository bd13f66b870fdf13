// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class tsPropValSchema;

// The range a number value of a schema may take, as the host's own boxes
// check it: whether a typed text or a stored value fits, and the tooltips
// that tell the user the default and the range. A bound that the schema
// does not set is no limit on that side; values that are not numbers have
// no range and only their type is checked.
class TSHOST_EXPORT tsValueRange
{
    Q_DECLARE_TR_FUNCTIONS(tsValueRange)
public:
    enum Fit {
        Fits,
        NotAValue, // the text is no value of the type at all
        OutOfRange,
    };

    // The schema of a value (tsPropVal::getSchema()), never null.
    explicit tsValueRange(const tsPropValSchema* schema);

    const tsPropValSchema* getSchema() const { return schema; }
    bool hasBounds() const { return low.getType() != gcVariant::None || high.getType() != gcVariant::None; }

    bool contains(double value) const;
    // A whole value of the schema's type (a number value against the range).
    Fit check(const gcVariant& value) const;
    Fit checkText(const QByteArray& text) const;
    // One component of a vector value, or a number typed into a box.
    Fit checkNumber(const QByteArray& text) const;

    // "1 to 512", "0 or more", "1 or less"; empty without bounds.
    QString rangeText() const;
    // The same words for bounds given as text, an empty one no limit.
    static QString rangeText(const QString& low, const QString& high);
    // The default and the range, as far as the schema has them.
    QString normalTip() const;
    // "Default value: Arial.": the default as a widget shows it, in the
    // wording of normalTip().
    static QString defaultTip(const QString& shownDefault);
    // Why a text or value was refused.
    QString errorTip(Fit fit) const;

private:
    const tsPropValSchema* schema;
    gcVariant low;
    gcVariant high;
};
