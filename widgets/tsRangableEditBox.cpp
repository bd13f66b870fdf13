// SPDX-License-Identifier: MIT
#include "tsRangableEditBox.h"

#include "krNumberText.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsPropValSchema.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>

#include <cfloat>
#include <climits>

namespace {

// A bound that is still not set means no limit on that side.
double lowBound(const gcVariant& v, double lowest)
{
    return v.getType() == gcVariant::None ? lowest : v.getDouble();
}

double highBound(const gcVariant& v, double highest)
{
    return v.getType() == gcVariant::None ? highest : v.getDouble();
}

// The component a box edits: 0 x, 1 y, 2 z.
template <typename T>
T& axis(guVec3<T>& v, int component)
{
    return component == 0 ? v.x : component == 1 ? v.y : v.z;
}

} // namespace

tsRangableEditBox::tsRangableEditBox(QWidget* parent, const char* name)
    : QLineEdit(parent), tsCustomWidget(this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setUp();
}

tsRangableEditBox::tsRangableEditBox(QWidget* placeholder, const char* cls, const char* call, const char* arg,
                                     const char* k)
    : QLineEdit(placeholder ? placeholder->parentWidget() : nullptr), tsCustomWidget(this)
{
    if (placeholder) {
        setObjectName(placeholder->objectName());
        setGeometry(placeholder->geometry());
        delete placeholder;
    }
    setApiProperties(cls, call, arg, k);
    tipWidget = this;
    setUp();
}

void tsRangableEditBox::setUp()
{
    setAlignment(Qt::AlignLeft);
    connect(this, &QLineEdit::textChanged, this, &tsRangableEditBox::changedSlot);
    installEventFilter(this);
}

bool tsRangableEditBox::setProperty(const char* name, const QVariant& value)
{
    const QByteArray text = value.toString().toLatin1();
    if (qstrcmp(name, "apiCall") == 0)
        apiCall = text.constData();
    else if (qstrcmp(name, "apiArg") == 0)
        apiArg = text.constData();
    else if (qstrcmp(name, "apiClass") == 0)
        apiClass = text.constData();
    return true;
}

void tsRangableEditBox::updateTips()
{
    if (!propVal)
        return;
    const tsPropValSchema* schema = propVal->getSchema();
    if (minimum.getType() == gcVariant::None)
        minimum = schema->getMinValue();
    if (maximum.getType() == gcVariant::None)
        maximum = schema->getMaxValue();
    QString low, high, def;
    getMinMaxStr(minimum, low);
    getMinMaxStr(maximum, high);
    getMinMaxStr(schema->getDefault(), def);
    normalTip.clear();
    errorTip.clear();
    if (!def.isEmpty())
        normalTip = tr("Default value: %1.").arg(def);
    if (!low.isEmpty() && !high.isEmpty()) {
        if (!normalTip.isEmpty())
            normalTip += QLatin1String("  ");
        normalTip += tr("Valid range is %1 to %2.").arg(low, high);
        errorTip = tr("This value is out of range.  The valid range is %1 to %2").arg(low, high);
    }
    if (!normalTip.isEmpty() && tipWidget)
        tipWidget->setToolTip(normalTip);
}

void tsRangableEditBox::installValidator()
{
    QValidator* validator = nullptr;
    switch (propVal->getVariant().getType()) {
    case gcVariant::Float:
        validator = new QDoubleValidator(lowBound(minimum, -FLT_MAX), highBound(maximum, FLT_MAX), 20, this);
        validator->setObjectName(QStringLiteral("FloatValidator"));
        break;
    case gcVariant::Double:
        validator = new QDoubleValidator(lowBound(minimum, -DBL_MAX), highBound(maximum, DBL_MAX), 20, this);
        validator->setObjectName(QStringLiteral("DoubleValidator"));
        break;
    case gcVariant::Int:
        validator = new QIntValidator(minimum.getType() == gcVariant::None ? INT_MIN : minimum.getInt(),
                                      maximum.getType() == gcVariant::None ? INT_MAX : maximum.getInt(), this);
        validator->setObjectName(QStringLiteral("IntValidator"));
        break;
    default:
        return;
    }
    // Numbers are typed and stored in the C locale on every machine. A
    // grouped number ("1,500") passes the validator but not the value, and
    // stays red: better than dropping the comma a user meant as a decimal mark.
    validator->setLocale(QLocale::c());
    setValidator(validator);
}

QString tsRangableEditBox::valueText() const
{
    const gcVariant& v = propVal->getVariant();
    switch (v.getType()) {
    case gcVariant::Float: return krNumberText::formatG(v.getFloat());
    case gcVariant::Double: return krNumberText::formatG(v.getDouble(), 12);
    default: {
        guString text;
        return QString::fromLatin1(propVal->getValue(text));
    }
    }
}

void tsRangableEditBox::setTextColor(const QColor& color)
{
    if (palette().color(QPalette::Text) == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void tsRangableEditBox::update(tsCustomView* v, tsProperty* property)
{
    if (hidden) {
        hide();
        return;
    }
    // Shown: a box that shows with its form is left to do so (showing it
    // now would polish it long before it is seen); a hidden one is shown.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
    tsCustomWidget::update(v, property);
    if (propVal) {
        // Fills the bounds still unset from the schema, which the first
        // validator then takes.
        updateTips();
        if (!validator())
            installValidator();
    }
    // The module reaches the object only through the host interface every
    // host has, so it picks its keyed entry itself.
    if (!key.isNull()) {
        propVal = nullptr;
        const tsObject* o = view ? view->getObject() : nullptr;
        for (int i = 0; o && i < o->getNumProperties(); ++i) {
            const tsProperty* p = o->getProperty(i);
            guString text;
            if (apiCall.compare(p->getName()) && p->getPropVal(0) && key.compare(p->getPropVal(0)->getValue(text))) {
                propVal = p->findPropVal(apiArg);
                break;
            }
        }
    }
    if (!propVal || disabled) {
        setEnabled(false);
    } else {
        {
            const QSignalBlocker blocker(this);
            gcVariant& value = propVal->getVariant();
            if (component == -1) {
                setTextColor(Qt::black);
                setText(valueText());
                useNormalTip();
            } else if (value.getType() == gcVariant::Vec3d) {
                if (!value.getVec3d())
                    value.setVec3d({});
                guVec3d vec = *value.getVec3d();
                setText(krNumberText::formatG(axis(vec, component), 12));
            } else if (value.getType() == gcVariant::Vec3f) {
                if (!value.getVec3f())
                    value.setVec3f({});
                guVec3f vec = *value.getVec3f();
                setText(krNumberText::formatG(axis(vec, component)));
            }
        }
        setEnabled(!tsCustomWidget::isReadOnly());
    }
    setCursorPosition(0);
}

void tsRangableEditBox::changedSlot()
{
    if (!propVal || !view)
        return;
    if (component == -1) {
        if (!validator()) {
            if (propVal->setValue(text().toLatin1().constData()))
                view->notifyValueChange(propVal, this);
            return;
        }
        QString typed = text();
        int position = 0;
        // Text the validator takes but the value refuses is no more written
        // than text the validator refuses.
        if (validator()->validate(typed, position) == QValidator::Acceptable
            && propVal->setValue(typed.toLatin1().constData())) {
            setTextColor(Qt::black);
            view->notifyValueChange(propVal, this);
            useNormalTip();
        } else {
            useErrorTip();
            setTextColor(Qt::red);
        }
        return;
    }
    gcVariant& value = propVal->getVariant();
    const double typed = krNumberText::atof(text().toLatin1().constData());
    if (value.getType() == gcVariant::Vec3d) {
        guVec3d vec = value.getVec3d() ? *value.getVec3d() : guVec3d{};
        axis(vec, component) = typed;
        value.setVec3d(vec);
    } else if (value.getType() == gcVariant::Vec3f) {
        guVec3f vec = value.getVec3f() ? *value.getVec3f() : guVec3f{};
        axis(vec, component) = float(typed);
        value.setVec3f(vec);
    } else {
        return;
    }
    view->notifyValueChange(propVal, this);
}

void tsRangableEditBox::setRange(const gcVariant& low, const gcVariant& high)
{
    if (!propVal)
        return;
    const int type = propVal->getVariant().getType();
    if (low.getType() != type && high.getType() != type)
        return;
    if (low.getType() == type)
        minimum = low;
    if (high.getType() == type)
        maximum = high;
    updateTips();
    // The old validator goes: the range is re-applied on every host refresh.
    const QValidator* old = validator();
    setValidator(nullptr);
    delete old;
    installValidator();
}

void tsRangableEditBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The tooltips in the new language; a box showing an error keeps showing it.
    if (event->type() == QEvent::LanguageChange && propVal) {
        const bool showsError = tipWidget && !errorTip.isEmpty() && tipWidget->toolTip() == errorTip;
        updateTips();
        if (showsError)
            useErrorTip();
    }
}

bool tsRangableEditBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::FocusOut && component == -1) {
        setTextColor(Qt::black);
        if (propVal) {
            const QSignalBlocker blocker(this);
            setCursorPosition(0);
            setText(valueText());
            useNormalTip();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}
