// SPDX-License-Identifier: MIT
#include "tsCustomWidget.h"

#include "tsAccessibleFactory.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsDescriptionEvents.h"
#include "tsLog.h"
#include "tsNumberText.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsRefusedLook.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include "tsResetMenu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace {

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

} // namespace

tsCustomWidget::tsCustomWidget(QWidget* self)
    : widget(self)
{
    tsAccessibleFactory::install();
    self->installEventFilter(tsResetMenu::instance());
    self->installEventFilter(tsDescriptionEvents::instance());
}

tsCustomWidget::~tsCustomWidget() = default;

void tsCustomWidget::update(tsCustomView* v, tsProperty*)
{
    view = v;
    tsObject* o = object();
    if (!o || apiCall.isNull()) {
        propVal = nullptr;
        found.object = nullptr;
        return;
    }
    // Looked up on every update: entries come and go, and a keyed entry's
    // key is a value that may be edited in place. The log tells of a
    // refused binding once, not on every refresh that finds it so again.
    const bool toldBefore = !propVal && found.object == o && found.call.compare(apiCall) && found.arg.compare(apiArg)
        && found.key.compare(key);
    tsProperty* entry = o->findEntry(apiCall, key);
    propVal = entry ? entry->findPropVal(apiArg) : nullptr;
    found.object = o;
    found.call = apiCall.c_pstr();
    found.arg = apiArg.c_pstr();
    found.key = key.c_pstr();
    found.hasCall = o->getClassInfo()->findCall(apiCall) != nullptr;
    if (!propVal && !toldBefore && tsLog().isInfoEnabled()) {
        QByteArray tag(apiCall.c_pstr());
        if (!apiArg.isNull())
            tag += QByteArray(" ") + apiArg.c_pstr();
        if (!key.isNull())
            tag += QByteArray(" for ") + key.c_pstr();
        const char* missing = !found.hasCall ? "no call" : entry ? "no value" : "no entry";
        qCInfo(tsLog).nospace().noquote() << "binding refused: " << widget->objectName() << " shows nothing, "
                                          << o->getName() << " has " << missing << ' ' << tag;
    }
}

tsPropVal* tsCustomWidget::valueOf(const tsObject* o) const
{
    tsProperty* entry = o && !apiCall.isNull() ? o->findEntry(apiCall, key) : nullptr;
    return entry ? entry->findPropVal(apiArg) : nullptr;
}

int tsCustomWidget::editedPart() const
{
    return tsToolBasedEditor::ChangedComponents;
}

void tsCustomWidget::carryChange(const tsObject* from, tsObject* to)
{
    const char* call = apiCall.c_pstr();
    if (!call || !to->getClassInfo()->findCall(call))
        return;
    const int entries = from->getNumEntries(call);
    while (to->getNumEntries(call) > entries)
        to->removeProperty(to->getEntry(call, to->getNumEntries(call) - 1));
    while (to->getNumEntries(call) < entries) {
        if (!to->addProperty(call))
            return;
    }
    for (int e = 0; e < entries; ++e) {
        const tsProperty* source = from->getEntry(call, e);
        tsProperty* target = to->getEntry(call, e);
        for (int v = 0; v < source->getNumPropVals() && v < target->getNumPropVals(); ++v)
            target->getPropVal(v)->setVariant(source->getPropVal(v)->getVariant());
        target->setMarkedSet(source->isSet());
    }
}

namespace {

// The value that a property of the call, made at its initial values, would
// give for the tag: as tsObject::findEntry (key: its first value's text)
// and tsProperty::findPropVal (arg: by name, else the first) pick.
const tsPropValSchema* initialSchema(const tsClassInfo::Call& call, const guString& key, const char* arg)
{
    if (call.repeat || call.args.empty())
        return nullptr;
    if (!key.isNull()) {
        const QByteArray first = call.args.front().format(call.args.front().initialValue());
        if (first.isNull() || !key.compare(first.constData()))
            return nullptr;
    }
    if (!arg)
        return &call.args.front();
    for (const tsPropValSchema& schema : call.args) {
        const char* name = schema.getArgName();
        if (name && std::strcmp(name, arg) == 0)
            return &schema;
    }
    return nullptr;
}

} // namespace

bool tsCustomWidget::isMixed() const
{
    if (!propVal || !view || !view->editsSeveral())
        return false;
    const gcVariant& mine = propVal->getVariant();
    const int c = shownComponent();
    const auto componentOf = [](const gcVariant& v, int i) -> double {
        if (const guVec3f* f = v.getVec3f())
            return i == 0 ? f->x : i == 1 ? f->y : f->z;
        if (const guVec3d* d = v.getVec3d())
            return i == 0 ? d->x : i == 1 ? d->y : d->z;
        return 0.0;
    };
    // From what each object stores, and its class's initial value for a
    // call it does not: reading a value makes every call of the object, and
    // tens of thousands selected at once would each be made whole.
    const std::vector<tsObject*>& objects = view->getObjects();
    for (size_t i = 1; i < objects.size(); ++i) {
        const tsProperty* entry = objects[i]->findStoredEntry(apiCall, key);
        const tsPropVal* stored = entry ? entry->findPropVal(apiArg) : nullptr;
        const tsClassInfo::Call* call = entry ? nullptr : objects[i]->getClassInfo()->findCall(apiCall);
        const tsPropValSchema* initial = call ? initialSchema(*call, key, apiArg.c_pstr()) : nullptr;
        if (!stored && !initial)
            return true;
        const gcVariant made = stored ? gcVariant() : initial->initialValue();
        const gcVariant& theirs = stored ? stored->getVariant() : made;
        const bool same = c < 0 || theirs.getType() != mine.getType() ? sameBits(theirs, mine)
                                                                      : componentOf(theirs, c) == componentOf(mine, c);
        if (!same)
            return true;
    }
    return false;
}

QString tsCustomWidget::mixedText()
{
    return QCoreApplication::translate("tsCustomWidget", "mixed");
}

void tsCustomWidget::retranslateMixed()
{
    if (!mixed)
        return;
    describeMixed(true);
    showMixedWord();
}

void tsCustomWidget::describeMixed(bool isMixed)
{
    saysMixed = isMixed;
    describe();
}

void tsCustomWidget::setChangedFromDefault(bool changed)
{
    if (changed == changedFromDefault)
        return;
    changedFromDefault = changed;
    describe();
}

void tsCustomWidget::describe()
{
    QString wanted;
    // Mixed values are the news: whether each object's differs from the
    // default is another matter for each.
    if (saysMixed) {
        wanted = mixedText();
    } else if (changedFromDefault) {
        const QString note = QCoreApplication::translate("tsCustomWidget", "Changed from default.");
        const QString tip = widget->toolTip();
        wanted = tip.isEmpty() ? note : tip + QLatin1String("  ") + note;
    }
    if (wanted.isEmpty() && !ownsDescription)
        return;
    ownsDescription = !wanted.isEmpty();
    if (widget->accessibleDescription() != wanted)
        widget->setAccessibleDescription(wanted);
}

bool tsCustomWidget::refreshMixed()
{
    mixed = isMixed();
    describeMixed(mixed);
    return mixed;
}

bool tsCustomWidget::setApiProperties(const char* cls, const char* call, const char* arg, const char* k)
{
    apiClass = cls;
    apiCall = call;
    apiArg = arg;
    key = k;
    return true;
}

QString tsCustomWidget::caption() const
{
    QString text = widget->accessibleName();
    if (text.isEmpty()) {
        if (const auto* box = qobject_cast<const QCheckBox*>(widget))
            text = box->text();
    }
    if (text.isEmpty() && widget->parentWidget()) {
        const auto labels = widget->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QLabel* label : labels) {
            if (label->buddy() == widget) {
                text = label->text();
                break;
            }
        }
    }
    // "&Font:" reads "Font".
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.isEmpty() ? QString::fromUtf8(apiCall.c_pstr()) : text;
}

void tsCustomWidget::showDescription()
{
    const std::optional<QString> described = description();
    if (!described || !tipWidget)
        return;
    const QString& now = *described;
    const QString current = tipWidget->toolTip();
    if (!current.isEmpty() && current != shownDescription)
        return;
    shownDescription = now;
    if (current != now)
        tipWidget->setToolTip(now);
}

bool tsCustomWidget::isReadOnly() const
{
    return propVal && propVal->getSchema()->isReadOnly();
}

void tsCustomWidget::useNormalTip()
{
    if (tipWidget)
        tipWidget->setToolTip(normalTip);
}

void tsCustomWidget::useErrorTip()
{
    if (tipWidget)
        tipWidget->setToolTip(errorTip);
}

void tsCustomWidget::getMinMaxStr(const gcVariant& value, QString& text) const
{
    switch (value.getType()) {
    case gcVariant::Int: text = QString::fromLatin1(tsNumberText::formatInt(value.getInt())); break;
    case gcVariant::Float: text = QString::fromLatin1(tsNumberText::formatFloat(value.getFloat())); break;
    case gcVariant::Double: text = QString::fromLatin1(tsNumberText::formatDouble(value.getDouble())); break;
    case gcVariant::Text: text = QString::fromUtf8(value.getText()); break;
    default: text.clear(); break;
    }
}

bool tsCustomWidget::beginUpdate(tsCustomView* v, tsProperty* property)
{
    if (!applyHidden())
        return false;
    tsCustomWidget::update(v, property);
    setWidgetEnabled(widget, propVal && !disabled && !isReadOnly());
    return true;
}

void tsCustomWidget::setWidgetEnabled(QWidget* w, bool enabled)
{
    // What the widget itself was told, not what it inherits from a
    // disabled form: setting it again changes nothing and costs.
    if (w->testAttribute(Qt::WA_ForceDisabled) == enabled)
        w->setEnabled(enabled);
}

bool tsCustomWidget::applyHidden()
{
    if (hidden) {
        // Unbound: the view must not reach a value through it that may since
        // have been removed.
        widget->hide();
        propVal = nullptr;
        found.object = nullptr;
        return false;
    }
    // Only a hide of ours is undone: showing a widget that shows with its
    // form anyway would polish it long before it is seen.
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->show();
    return true;
}

QByteArray tsCustomWidget::valueText() const
{
    if (!propVal)
        return QByteArray();
    // Formatting numbers is the costly part of a refresh, and values mostly
    // stay as they were: the text is made again only for another value.
    const gcVariant& now = propVal->getVariant();
    if (textCache.value != propVal || !sameBits(now, textCache.variant)) {
        guString text;
        textCache.text = QByteArray(propVal->getValue(text));
        textCache.value = propVal;
        textCache.variant = now;
    }
    return textCache.text;
}

bool tsCustomWidget::writeValue(const QByteArray& text)
{
    if (!propVal || !view || !propVal->setValue(text.constData()))
        return false;
    view->notifyValueChange(propVal, this);
    if (mixed) {
        mixed = false;
        describeMixed(false);
    }
    return true;
}

tsObject* tsCustomWidget::object() const
{
    return view ? view->getObject() : nullptr;
}

bool tsCustomWidget::classHasCall() const
{
    const tsObject* o = object();
    if (o && o == found.object && found.call.compare(apiCall))
        return found.hasCall; // as the last update found it
    return o && o->getClassInfo()->findCall(apiCall);
}

const std::vector<tsObject*>& tsCustomWidget::objectsOfClass(const char* className) const
{
    static const std::vector<tsObject*> none;
    const tsObject* o = object();
    return o && o->getScene() && className ? o->getScene()->objectsOfClass(className) : none;
}

void tsCustomWidget::replacePlaceholder(QWidget* self, QWidget* placeholder)
{
    if (!placeholder)
        return;
    if (self->parentWidget() != placeholder->parentWidget())
        self->setParent(placeholder->parentWidget());
    self->setObjectName(placeholder->objectName());
    self->setGeometry(placeholder->geometry());
    self->setToolTip(placeholder->toolTip());
    self->stackUnder(placeholder);
    // A child of a form not shown yet counts as hidden without being hidden
    // on purpose, and shows with the form; only a placeholder hidden on
    // purpose keeps its stand-in hidden.
    const bool hiddenOnPurpose = placeholder->isHidden() && placeholder->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!hiddenOnPurpose && self->parentWidget() && self->parentWidget()->isVisible())
        self->show();
    delete placeholder;
}

bool tsCustomWidget::resetToDefault()
{
    if (!propVal || !view || disabled || isReadOnly())
        return false;
    const tsPropValSchema* schema = propVal->getSchema();
    const QByteArray text = schema->format(schema->initialValue());
    return !text.isNull() && writeStep(text);
}

bool tsCustomWidget::takesValue(const QByteArray& text) const
{
    return propVal && view && !disabled && !isReadOnly() && widget->isEnabled()
        && tsValueRange(propVal->getSchema()).checkText(text) == tsValueRange::Fits;
}

bool tsCustomWidget::pasteValue(const QByteArray& text)
{
    return takesValue(text) && writeStep(text);
}

bool tsCustomWidget::writeStep(const QByteArray& text)
{
    // Already so: no edit, so nothing for undo to record. Mixed values are
    // made alike even where the object on show already holds the text.
    if (text == valueText() && !isMixed())
        return true;
    tsToolBasedEditor* editor = view->getEditor();
    if (editor)
        editor->endEdit();
    if (!writeValue(text))
        return false;
    if (editor)
        editor->endEdit();
    // The writer is not refreshed by the view; this is no typing to protect.
    update(view, propVal->getProperty());
    return true;
}

void tsCustomWidget::showFit(const tsValueRange& range, tsValueRange::Fit fit)
{
    // Refreshes come often and mostly change nothing: tooltips and palette
    // are rebuilt only when the range or the verdict changed.
    if (range.getSchema() == fitSchema && fit == fitShown)
        return;
    // What the user types is refused in the widget with the focus; the same
    // verdict in another language or range is no new refusal.
    if (fit != tsValueRange::Fits && fit != fitShown && widget->hasFocus())
        tsDescriptionEvents::alertRefused(widget);
    fitSchema = range.getSchema();
    fitShown = fit;
    showFitColor(widget, fit == tsValueRange::Fits);
    normalTip = range.normalTip();
    errorTip = range.errorTip(fit);
    if (fit == tsValueRange::Fits)
        useNormalTip();
    else
        useErrorTip();
}

void tsCustomWidget::retranslateFit()
{
    if (!fitSchema)
        return;
    const tsValueRange range(fitSchema);
    const auto fit = tsValueRange::Fit(fitShown);
    fitSchema = nullptr; // shown again, not taken as shown already
    showFit(range, fit);
}

void tsCustomWidget::showFitColor(QWidget* widget, bool fits)
{
    tsRefusedLook::show(widget, !fits);
}

void tsCustomWidget::withoutResetMenu()
{
    widget->removeEventFilter(tsResetMenu::instance());
}
