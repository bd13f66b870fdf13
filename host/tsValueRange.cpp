// SPDX-License-Identifier: MIT
#include "tsValueRange.h"

#include "tsNumberText.h"
#include "tsPropValSchema.h"

namespace {

// Only these types get bounds from the constructor; for any other type low and high stay None,
// which contains() takes as no limit.
bool isNumberType(tsPropValSchema::ValueType type)
{
    return type == tsPropValSchema::IntType || type == tsPropValSchema::FloatType
        || type == tsPropValSchema::DoubleType;
}

} // namespace

tsValueRange::tsValueRange(const tsPropValSchema* schema)
    : schema(schema)
{
    if (isNumberType(schema->getValueType())) {
        low = schema->getMinValue();
        high = schema->getMaxValue();
    }
}

bool tsValueRange::contains(double value) const
{
    // Both ends are inclusive: with bounds 1 and 512, 512 fits and 513 does not. The None test
    // comes first, so an unset bound is never read as a number.
    return (low.getType() == gcVariant::None || value >= low.getDouble())
        && (high.getType() == gcVariant::None || value <= high.getDouble());
}

tsValueRange::Fit tsValueRange::check(const gcVariant& value) const
{
    switch (value.getType()) {
    case gcVariant::Int:
    case gcVariant::Float:
    case gcVariant::Double: return contains(value.getDouble()) ? Fits : OutOfRange;
    // A variant of any other type fits without a look at the bounds or at the schema's type.
    default: return Fits;
    }
}

tsValueRange::Fit tsValueRange::checkText(const QByteArray& text) const
{
    gcVariant parsed(schema->getVariantType());
    // The schema's own parser decides first, so text it refuses is NotAValue and never reaches the
    // range.
    if (!schema->parse(text, &parsed))
        return NotAValue;
    return check(parsed);
}

tsValueRange::Fit tsValueRange::checkNumber(const QByteArray& text) const
{
    // Parsed as a plain double, not by the schema, so one component of a vector can be tested;
    // without bounds any number fits.
    double value = 0;
    if (!tsNumberText::parseDouble(text, &value))
        return NotAValue;
    return contains(value) ? Fits : OutOfRange;
}

QString tsValueRange::rangeText() const
{
    // A bound is formatted by its own type, whatever the schema's.
    const auto boundText = [this](const gcVariant& bound) {
        return bound.getType() == gcVariant::None ? QString() : QString::fromLatin1(schema->format(bound));
    };
    return rangeText(boundText(low), boundText(high));
}

QString tsValueRange::rangeText(const QString& low, const QString& high)
{
    // The case of two bounds must come first, as each later test looks at one side only: "1" and
    // "512" would otherwise give "1 or more".
    if (!low.isEmpty() && !high.isEmpty())
        return tr("%1 to %2").arg(low, high);
    if (!low.isEmpty())
        return tr("%1 or more").arg(low);
    if (!high.isEmpty())
        return tr("%1 or less").arg(high);
    return QString();
}

QString tsValueRange::normalTip() const
{
    QStringList parts;
    if (schema->getDefault().getType() != gcVariant::None) {
        const QByteArray def = schema->format(schema->getDefault());
        // A default that formats to no text is left out of the tip.
        if (!def.isEmpty())
            parts << defaultTip(QString::fromUtf8(def));
    }
    if (hasBounds())
        parts << tr("Valid range is %1.").arg(rangeText());
    return parts.join(QStringLiteral("  "));
}

QString tsValueRange::defaultTip(const QString& shownDefault)
{
    return tr("Default value: %1.").arg(shownDefault);
}

QString tsValueRange::errorTip(Fit fit) const
{
    QString why;
    switch (fit) {
    case Fits: return QString();
    case OutOfRange: why = tr("This value is out of range."); break;
    case NotAValue:
        if (schema->getValueType() == tsPropValSchema::IntType)
            why = tr("This is not a whole number.");
        else if (schema->getVariantType() != gcVariant::Text)
            why = tr("This is not a number.");
        else
            why = tr("This is not a valid value.");
        break;
    }
    // Added to either refusal, so text that is no number also shows the range.
    if (hasBounds())
        why += QStringLiteral("  ") + tr("The valid range is %1.").arg(rangeText());
    return why;
}
