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
#include <QIntValidator>
#include <QLineEdit>

#include <cfloat>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace PanelRangeCheck {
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

// A scratch panel for one class, and the calls its boxes edit: at first
// those of all its line edits, and once the panel has shown an object, those
// of the boxes that check what they take (a box's validator follows the type
// of the value it is bound to).
struct ClassPanel
{
    std::unique_ptr<tsCustomView> panel;
    std::set<QByteArray> boxCalls;
    bool shown = false;
};

ClassPanel makePanel(const ModuleLoader& module, tsClassInfo* classInfo, tessoraWindow* window, tsToolBasedEditor* editor)
{
    ClassPanel made{ std::unique_ptr<tsCustomView>(module.create(classInfo, window, editor)), {} };
    if (made.panel) {
        for (int w = 0; w < made.panel->getWidgetList().count(); ++w) {
            const tsCustomWidget* widget = made.panel->getWidgetList().at(w);
            if (qobject_cast<const QLineEdit*>(widget->getWidget()))
                made.boxCalls.insert(QByteArray(widget->getApiCall()));
        }
    }
    return made;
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

std::vector<tsOutOfRange::Entry> list(tsScene& scene, const ModuleLoader& module)
{
    // The schema's verdicts by object, so that a scene with many values out
    // of range is not read once for each of its objects.
    std::map<const tsObject*, std::vector<tsOutOfRange::Entry>> bySchema;
    for (tsOutOfRange::Entry& e : tsOutOfRange::list(scene))
        bySchema[e.object].push_back(std::move(e));
    // The panels made only to ask their boxes, one per class, in a window
    // and an edit session of their own: what they set there (a banner)
    // reaches nothing the user sees.
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    std::map<const guBase*, ClassPanel> panels;
    std::vector<tsOutOfRange::Entry> entries;
    for (int i = 0; i < scene.getNumObjects(); ++i) {
        tsObject* object = scene.getObject(i);
        auto found = panels.find(object->getClassInfo());
        if (found == panels.end())
            found = panels.emplace(object->getClassInfo(), makePanel(module, object->getClassInfo(), &window, &editor)).first;
        tsCustomView* panel = found->second.panel.get();
        std::set<Key> checked;
        if (panel && storesBoxValue(object, found->second.boxCalls)) {
            panel->update(object, nullptr);
            if (!found->second.shown) {
                found->second.shown = true;
                found->second.boxCalls.clear();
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
                    found->second.boxCalls.insert(QByteArray(widget->getApiCall()));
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
        const auto schemaEntries = bySchema.find(object);
        if (schemaEntries == bySchema.end())
            continue;
        for (const tsOutOfRange::Entry& e : schemaEntries->second) {
            if (!checked.count(Key{ e.call, e.argName }))
                entries.push_back(e);
        }
    }
    return entries;
}

} // namespace PanelRangeCheck
