// SPDX-License-Identifier: MIT
#include "PanelRangeCheck.h"

#include "ModuleLoader.h"
#include "tessoraWindow.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsCustomWidget.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"
#include "tsValueRange.h"

#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QLineEdit>

#include <cfloat>
#include <climits>
#include <utility>

namespace {

using Key = std::pair<QByteArray, QByteArray>; // call, argument

// A bound as the value's type writes it; none where the box sets no limit.
QString boundText(double bound, double limit, bool singlePrecision)
{
    if (qAbs(bound) >= limit)
        return QString();
    return singlePrecision ? QString::number(float(bound), 'g', 7)
                           : QString::number(bound, 'g', QLocale::FloatingPointShortest);
}

// The range a box's validator takes, in the words the host's own tips use.
QString rangeOf(const QValidator* validator, const tsPropValSchema* schema)
{
    if (const auto* v = qobject_cast<const QIntValidator*>(validator)) {
        return tsValueRange::rangeText(v->bottom() == INT_MIN ? QString() : QString::number(v->bottom()),
                                       v->top() == INT_MAX ? QString() : QString::number(v->top()));
    }
    const auto* v = qobject_cast<const QDoubleValidator*>(validator);
    if (!v)
        return QString();
    const int type = schema->getVariantType();
    const bool single = type == gcVariant::Float || type == gcVariant::Vec3f;
    const double limit = single ? double(FLT_MAX) : DBL_MAX;
    return tsValueRange::rangeText(boundText(v->bottom(), limit, single), boundText(v->top(), limit, single));
}

// A box can refuse only a value the object stores: a call it does not store
// holds its class's initial value, which every box takes. Asking the panel
// makes all of the object's calls, so an object storing none of the calls
// the boxes edit is left as it is.
bool storesBoxValue(const tsObject* object, const std::set<QByteArray>& boxCalls)
{
    for (const auto& property : object->storedProperties()) {
        if (boxCalls.count(property->getCall().name))
            return true;
    }
    return false;
}

} // namespace

PanelRangeCheck::PanelRangeCheck(tsScene& scene, const ModuleLoader& module, QObject* parent)
    : QObject(parent), scene(scene), module(module), editor(&scene), roster(scene.getRosterStamp())
{
    connect(&slices, &QTimer::timeout, this, &PanelRangeCheck::checkSlice);
    slices.start(0);
}

PanelRangeCheck::~PanelRangeCheck() = default;

void PanelRangeCheck::checkSlice()
{
    if (scene.getRosterStamp() != roster) {
        roster = scene.getRosterStamp();
        next = 0;
        entries.clear();
        panels.clear(); // they may show an object that is gone
    }
    // Short enough that the window answers between two slices.
    constexpr qint64 sliceMs = 10;
    QElapsedTimer clock;
    clock.start();
    while (next < scene.getNumObjects() && clock.elapsed() < sliceMs)
        checkObject(scene.getObject(next++));
    if (next < scene.getNumObjects())
        return;
    slices.stop();
    emit finished(entries);
}

PanelRangeCheck::ClassPanel& PanelRangeCheck::panelOf(tsClassInfo* classInfo)
{
    auto found = panels.find(classInfo);
    if (found != panels.end())
        return found->second;
    ClassPanel& made = panels[classInfo];
    made.panel.reset(module.create(classInfo, &window, &editor));
    if (made.panel) {
        for (int w = 0; w < made.panel->getWidgetList().count(); ++w) {
            const tsCustomWidget* widget = made.panel->getWidgetList().at(w);
            if (qobject_cast<const QLineEdit*>(widget->getWidget()))
                made.boxCalls.insert(QByteArray(widget->getApiCall()));
        }
    }
    return made;
}

void PanelRangeCheck::checkObject(tsObject* object)
{
    ClassPanel& found = panelOf(object->getClassInfo());
    tsCustomView* panel = found.panel.get();
    std::set<Key> checked;
    if (panel && storesBoxValue(object, found.boxCalls)) {
        panel->update(object, nullptr);
        if (!found.shown) {
            found.shown = true;
            found.boxCalls.clear();
        }
        for (int w = 0; w < panel->getWidgetList().count(); ++w) {
            tsCustomWidget* widget = panel->getWidgetList().at(w);
            const auto* box = qobject_cast<const QLineEdit*>(widget->getWidget());
            const tsPropVal* value = widget->getPropVal();
            if (!box)
                continue;
            // A box bound to nothing here may check what it takes for
            // another object.
            if (box->validator() || !value)
                found.boxCalls.insert(QByteArray(widget->getApiCall()));
            if (!box->validator() || !value || !box->isEnabled())
                continue;
            const Key key{ QByteArray(widget->getApiCall()), QByteArray(value->getSchema()->getArgName()) };
            checked.insert(key);
            QString text = box->text();
            int position = 0;
            if (box->validator()->validate(text, position) == QValidator::Acceptable)
                continue;
            entries.push_back({ object, key.first, key.second, box->text().toUtf8(), rangeOf(box->validator(), value->getSchema()) });
        }
    }
    // Every other value by its schema.
    std::vector<tsOutOfRange::Entry> bySchema;
    tsOutOfRange::list(object, &bySchema);
    for (tsOutOfRange::Entry& e : bySchema) {
        if (!checked.count(Key{ e.call, e.argName }))
            entries.push_back(std::move(e));
    }
}
