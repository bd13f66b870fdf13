// SPDX-License-Identifier: MIT
#include "tsRangableEditBox.h"

#include "krRefusedText.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsPropValSchema.h"

#include <QAccessible>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPainter>

#include <cfloat>
#include <cstring>
#include <climits>
#include <cmath>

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

// True when a and b hold the same value down to the bits, so that their
// texts are the same: -0 and 0 compare equal as numbers but read apart.
bool sameBits(const gcVariant& a, const gcVariant& b)
{
    if (a.getType() != b.getType())
        return false;
    const auto bitsEqual = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    const auto vectorsEqual = [&](const auto* x, const auto* y) {
        return x && y ? bitsEqual(x->x, y->x) && bitsEqual(x->y, y->y) && bitsEqual(x->z, y->z) : x == y;
    };
    switch (a.getType()) {
    case gcVariant::Int: return a.getInt() == b.getInt();
    case gcVariant::Float: return bitsEqual(a.getFloat(), b.getFloat());
    case gcVariant::Double: return bitsEqual(a.getDouble(), b.getDouble());
    case gcVariant::Vec3f: return vectorsEqual(a.getVec3f(), b.getVec3f());
    case gcVariant::Vec3d: return vectorsEqual(a.getVec3d(), b.getVec3d());
    case gcVariant::Text: return a.getText().isNull() == b.getText().isNull() && a.getText() == b.getText();
    default: return true;
    }
}

// The component a box edits: 0 x, 1 y, 2 z.
template <typename T>
T& axis(guVec3<T>& v, int component)
{
    return component == 0 ? v.x : component == 1 ? v.y : v.z;
}

// A vector that was never entered reads as (0, 0, 0).
template <typename T>
guVec3<T> vectorOf(const guVec3<T>* v)
{
    return v ? *v : guVec3<T>{};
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
    connect(this, &QLineEdit::returnPressed, this, &tsRangableEditBox::keepAcceptedEdit);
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
    // Every refresh comes here; the tips change only with the range or the
    // default.
    if (tipsBuilt && minimum == tipsLow && maximum == tipsHigh && schema->getDefault() == tipsDefault)
        return;
    tipsBuilt = true;
    tipsLow = minimum;
    tipsHigh = maximum;
    tipsDefault = schema->getDefault();
    QString low, high, def;
    getMinMaxStr(minimum, low);
    getMinMaxStr(maximum, high);
    getMinMaxStr(tipsDefault, def);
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

// The validator fits the type of what the box edits and is kept while only
// its bounds change: the origin rule sets the range on every refresh.
void tsRangableEditBox::applyValidator()
{
    QValidator* current = const_cast<QValidator*>(validator());
    const int type = boundType();
    const QString name = type == gcVariant::Float    ? QStringLiteral("FloatValidator")
                         : type == gcVariant::Double ? QStringLiteral("DoubleValidator")
                         : type == gcVariant::Int    ? QStringLiteral("IntValidator")
                                                     : QString();
    if (current && current->objectName() != name) {
        // Bound to a value of another type since the validator was made.
        setValidator(nullptr);
        delete current;
        current = nullptr;
    }
    if (name.isEmpty())
        return;
    if (type == gcVariant::Int) {
        const int low = minimum.getType() == gcVariant::None ? INT_MIN : minimum.getInt();
        const int high = maximum.getType() == gcVariant::None ? INT_MAX : maximum.getInt();
        if (auto* v = qobject_cast<QIntValidator*>(current)) {
            if (v->bottom() != low || v->top() != high)
                v->setRange(low, high);
            return;
        }
        current = new QIntValidator(low, high, this);
    } else {
        const double limit = type == gcVariant::Float ? double(FLT_MAX) : DBL_MAX;
        const double low = lowBound(minimum, -limit);
        const double high = highBound(maximum, limit);
        if (auto* v = qobject_cast<QDoubleValidator*>(current)) {
            if (v->bottom() != low || v->top() != high)
                v->setRange(low, high, 20);
            return;
        }
        current = new QDoubleValidator(low, high, 20, this);
    }
    current->setObjectName(name);
    // Numbers are typed and stored in the C locale on every machine. A
    // grouped number ("1,500") passes the validator but not the value, and
    // stays red: better than dropping the comma a user meant as a decimal mark.
    current->setLocale(QLocale::c());
    setValidator(current);
}

// The type that the bounds and the validator follow: the value's, or for a
// component box the component's.
int tsRangableEditBox::boundType() const
{
    const int type = propVal->getVariant().getType();
    if (component == -1)
        return type;
    return type == gcVariant::Vec3f ? gcVariant::Float : type == gcVariant::Vec3d ? gcVariant::Double : gcVariant::None;
}

// The host's text of the value: null for a vector never entered.
QByteArray tsRangableEditBox::storedText() const
{
    // Asked several times a refresh, mostly of a value that stayed: the
    // number is formatted again only when it changed.
    const gcVariant& now = propVal->getVariant();
    if (textCache.value != propVal || !sameBits(now, textCache.variant)) {
        guString text;
        textCache.text = QByteArray(propVal->getValue(text));
        textCache.value = propVal;
        textCache.variant = now;
    }
    return textCache.text;
}

// What the box shows for the stored value: the host's value text, the
// shortest that reads back to the stored number, so that an edit undone
// keystroke by keystroke gives the stored value back exactly. For a component,
// its part of the vector's text ("x y z"); 0 for a vector never entered.
// Null for a component of a value that is no vector.
QString tsRangableEditBox::valueText() const
{
    return textOf(storedText());
}

// What the box shows for stored, the host's text of the value.
QString tsRangableEditBox::textOf(const QByteArray& stored) const
{
    if (component == -1)
        return QString::fromLatin1(stored);
    if (boundType() == gcVariant::None)
        return QString();
    const QList<QByteArray> parts = stored.simplified().split(' ');
    return parts.size() == 3 ? QString::fromLatin1(parts.at(component)) : QStringLiteral("0");
}

bool tsRangableEditBox::acceptedByValidator(const QString& typed) const
{
    if (!validator())
        return true;
    QString checked = typed;
    int position = 0;
    return validator()->validate(checked, position) == QValidator::Acceptable;
}

// Writes typed into the value; false, changing nothing, when the value
// refuses it. A component takes only text that reads whole as one finite
// number (the validator has checked its form and range).
bool tsRangableEditBox::store(const QString& typed) const
{
    if (component == -1)
        return propVal->setValue(typed.toLatin1().constData()) != 0;
    // As the host reads a vector's components: a comma is no group mark.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = c.toDouble(typed, &ok);
    gcVariant& value = propVal->getVariant();
    if (!ok || !std::isfinite(number))
        return false;
    if (value.getType() == gcVariant::Vec3d) {
        guVec3d vec = vectorOf(value.getVec3d());
        axis(vec, component) = number;
        value.setVec3d(vec);
        return true;
    }
    if (value.getType() == gcVariant::Vec3f && std::isfinite(float(number))) {
        guVec3f vec = vectorOf(value.getVec3f());
        axis(vec, component) = float(number);
        value.setVec3f(vec);
        return true;
    }
    return false;
}

// The value's text that typing typed would give, without writing it: the
// value is put back as it was. False when the validator or the value
// refuses the text.
bool tsRangableEditBox::wouldStore(const QString& typed, QByteArray* result) const
{
    if (!acceptedByValidator(typed))
        return false;
    gcVariant& value = propVal->getVariant();
    const gcVariant kept = value;
    const bool taken = store(typed);
    *result = storedText();
    value = kept;
    return taken;
}

bool tsRangableEditBox::readsAsStored(const QString& typed) const
{
    QByteArray result;
    return wouldStore(typed, &result) && result == storedText();
}

// True when the text is one the box takes and shows the stored value; a
// stored value outside the range shows red like refused typed text.
bool tsRangableEditBox::showsAcceptedValue() const
{
    // Every refresh asks, mostly about the same text, value and range:
    // checking a number against the validator is the costly part.
    const QString shown = text();
    const QByteArray stored = storedText();
    const int type = boundType();
    Verdict& v = verdict;
    if (v.found && v.text == shown && v.stored == stored && v.type == type && v.component == component
        && v.low == minimum && v.high == maximum)
        return v.accepted;
    v.accepted = shown == textOf(stored) ? acceptedByValidator(shown) : readsAsStored(shown);
    v.found = true;
    v.text = shown;
    v.stored = stored;
    v.type = type;
    v.component = component;
    v.low = minimum;
    v.high = maximum;
    return v.accepted;
}

// The stored value into the text, unless the text already reads as it: a
// refresh leaves what the user typed ("0.50") and its cursor alone.
void tsRangableEditBox::showValue()
{
    const QByteArray stored = storedText();
    const QString shown = textOf(stored);
    if (shown.isNull())
        return;
    if (holding && stored != lastStoredText)
        heldOnFocus = propVal->getVariant(); // changed elsewhere while focused: the value to go back to
    lastStoredText = stored;
    if (text() == shown || readsAsStored(text()))
        return;
    const QSignalBlocker blocker(this);
    setText(shown);
    // After the text: setText leaves the cursor at the end, and the start of
    // a long value is what should show.
    setCursorPosition(0);
}

void tsRangableEditBox::showState(bool accepted)
{
    const QString& tip = accepted ? normalTip : errorTip;
    if (tipWidget && tipWidget->toolTip() != tip)
        tipWidget->setToolTip(tip);
    showRefused(!accepted);
}

void tsRangableEditBox::showRefused(bool value)
{
    if (refused != value) {
        refused = value;
        QLineEdit::update(); // the frame
        // A reader hears that the typed text was refused; the description,
        // the tooltip, says why.
        if (refused && hasFocus()) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }
    // Accepted text takes the colours the box inherits, which a change of
    // style or theme replaces; only refused text is pinned.
    if (!refused) {
        if (testAttribute(Qt::WA_SetPalette))
            setPalette(QPalette());
        return;
    }
    const QColor color = krRefusedText::color(palette());
    if (palette().color(QPalette::Text) == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void tsRangableEditBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (refused) {
        QPainter painter(this);
        krRefusedText::drawFrame(painter, rect(), palette().color(QPalette::Text));
    }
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
    if (propVal) {
        // Fills the bounds still unset from the schema, which the validator
        // then takes.
        updateTips();
        applyValidator();
    }
    if (!propVal || disabled) {
        enable(false);
        return;
    }
    showValue();
    showState(showsAcceptedValue());
    enable(!tsCustomWidget::isReadOnly());
}

void tsRangableEditBox::enable(bool enabled)
{
    // By the box's own setting, not what it inherits from a disabled form:
    // setting it again changes nothing and costs.
    if (testAttribute(Qt::WA_ForceDisabled) == enabled)
        setEnabled(enabled);
}

void tsRangableEditBox::changedSlot()
{
    if (!propVal || !view)
        return;
    const QByteArray before = storedText();
    if (!acceptedByValidator(text()) || !store(text())) {
        // Keystrokes accepted on the way ("1" of "12") were written: the value
        // from before the edit goes back at once, so that the scene never
        // holds the valid start of refused text, whoever reads it meanwhile.
        restoreHeldValue();
        showState(false);
        return;
    }
    // Text that reads as the stored value ("0.50" for 0.5) changes nothing
    // and is no edit to tell the host of.
    lastStoredText = storedText();
    if (lastStoredText != before)
        view->notifyValueChange(propVal, this);
    showState(true);
}

void tsRangableEditBox::setRange(const gcVariant& low, const gcVariant& high)
{
    if (!propVal)
        return;
    const int type = boundType();
    if (type == gcVariant::None || (low.getType() != type && high.getType() != type))
        return;
    // The origin rule sets the range on every refresh, mostly the one the
    // box has: the tips, validator and state shown already fit it.
    const bool sameLow = low.getType() != type || sameBits(low, minimum);
    const bool sameHigh = high.getType() != type || sameBits(high, maximum);
    if (sameLow && sameHigh && tipsBuilt && validator())
        return;
    if (low.getType() == type)
        minimum = low;
    if (high.getType() == type)
        maximum = high;
    updateTips();
    applyValidator();
    // A stored value the new range leaves out turns red, and back.
    showState(showsAcceptedValue());
}

// Return on accepted text ends the edit there: what it wrote is the value a
// later refused edit in the same visit goes back to.
void tsRangableEditBox::keepAcceptedEdit()
{
    if (holding && showsAcceptedValue()) {
        heldOnFocus = propVal->getVariant();
        lastStoredText = storedText();
    }
}

// The value held when the box took the focus (or Return last ended an edit)
// goes back; the host hears of it once, if it differs. The edit's undo step
// then holds no change and goes.
void tsRangableEditBox::restoreHeldValue()
{
    if (!holding || !view || heldOnFocus.getType() != propVal->getVariant().getType())
        return;
    gcVariant& value = propVal->getVariant();
    const QByteArray before = storedText();
    value = heldOnFocus;
    lastStoredText = storedText();
    if (lastStoredText != before)
        view->notifyValueChange(propVal, this);
}

// Leaving the box on refused text ends the edit without a change: the text
// shows the value held at focus-in again. An edit that ends on accepted text
// keeps it.
void tsRangableEditBox::undoRefusedEdit()
{
    if (!showsAcceptedValue())
        restoreHeldValue();
    holding = false;
    const QString shown = valueText();
    const QSignalBlocker blocker(this);
    if (!shown.isNull())
        setText(shown);
    setCursorPosition(0);
    showState(showsAcceptedValue());
}

void tsRangableEditBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The tooltips in the new language; a box showing an error keeps showing it.
    if (event->type() == QEvent::LanguageChange && propVal) {
        const bool showsError = tipWidget && !errorTip.isEmpty() && tipWidget->toolTip() == errorTip;
        tipsBuilt = false; // same range, other words
        updateTips();
        if (showsError)
            useErrorTip();
    }
}

// Numbers are typed with the C locale's point, while a keypad's decimal key
// types the mark of its layout ("," on a German one, reported as comma or
// period with the keypad modifier): in a number box it types the point.
// The main keyboard's "," is left to the validator as before.
void tsRangableEditBox::keyPressEvent(QKeyEvent* event)
{
    const bool keypadMark = (event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period) && event->text() != QLatin1String(".");
    const int type = propVal ? boundType() : gcVariant::None;
    if (keypadMark && type != gcVariant::None && type != gcVariant::Text) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."), event->isAutoRepeat(),
                        ushort(event->count()));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool tsRangableEditBox::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu takes the focus for a moment, in the middle of an edit.
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (watched == this && focusEvent && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (!propVal) {
            if (event->type() == QEvent::FocusOut)
                showRefused(false);
        } else if (event->type() == QEvent::FocusIn) {
            if (!holding) {
                heldOnFocus = propVal->getVariant();
                lastStoredText = storedText();
                holding = true;
            }
        } else {
            undoRefusedEdit();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}
