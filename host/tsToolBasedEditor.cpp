// SPDX-License-Identifier: MIT
#include "tsToolBasedEditor.h"

#include "tsAddObjectCommand.h"
#include "tsCustomWidget.h"
#include "tsMoveObjectCommand.h"
#include "tsObject.h"
#include "tsObjectCommand.h"
#include "tsPasteObjectsCommand.h"
#include "tsProperty.h"
#include "tsRemoveObjectCommand.h"
#include "tsRenameObjectCommand.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsSceneFragment.h"
#include "tsValueCommand.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QUndoStack>

tsToolBasedEditor::tsToolBasedEditor(tsScene* scene, QObject* parent)
    : QObject(parent), scene(scene), stack(new QUndoStack(this))
{
    // Queued connections and QSignalSpy need the pointer types by name.
    qRegisterMetaType<tsPropVal*>("tsPropVal*");
    qRegisterMetaType<tsObject*>("tsObject*");
    qRegisterMetaType<tsCustomWidget*>("tsCustomWidget*");
    connect(stack, &QUndoStack::cleanChanged, this, &tsToolBasedEditor::reportModified);
    // The stack's index moves once a step is whole: done, undone, redone or
    // jumped over, however many objects it changed.
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        if (!objectListTold) {
            objectListTold = true;
            emit objectListChanged();
        }
    });
    // Focus moving ends whatever was being typed or dragged.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &tsToolBasedEditor::endEdit);
}

// The steps hold objects taken out of the scene; they go first, without
// telling anyone that the stack empties as it goes.
tsToolBasedEditor::~tsToolBasedEditor()
{
    stack->blockSignals(true);
    delete stack;
}

bool tsToolBasedEditor::isModified() const
{
    return unrecorded || !stack->isClean();
}

void tsToolBasedEditor::setModified(bool value)
{
    unrecorded = value;
    if (!value)
        stack->setClean();
    reportModified();
}

void tsToolBasedEditor::reportModified()
{
    if (reported == isModified())
        return;
    reported = isModified();
    emit modifiedChanged(reported);
}

void tsToolBasedEditor::notifyValueChange(tsPropVal* value, tsCustomWidget* widget)
{
    notifyValueChange(value, widget, {}, WholeValue);
}

namespace {

// A vector of another object edited together: its own components, with
// those that the edit takes over from the written vector (from, to).
template <class V>
V spreadVector(const V* own, const V* from, const V& to, int component)
{
    if (!own)
        return to;
    V result = *own;
    const auto take = [&](int c, auto part) {
        if (component == tsToolBasedEditor::ChangedComponents ? !from || from->*part != to.*part : component == c)
            result.*part = to.*part;
    };
    take(0, &V::x);
    take(1, &V::y);
    take(2, &V::z);
    return result;
}

// What a value of another object edited together becomes: the written
// value, or for a vector edited by component its own vector with those
// components taken over. An edit going on that brings the written value
// back to where it started (refused text put back, a drag brought back)
// brings each other object back to its own.
gcVariant spreadValue(const gcVariant& own, const gcVariant& from, const gcVariant& to, int component, bool going)
{
    if (component == tsToolBasedEditor::WholeValue || own.getType() != to.getType())
        return to;
    gcVariant result(to.getType());
    if (const guVec3f* v = to.getVec3f())
        result.setVec3f(spreadVector(own.getVec3f(), from.getVec3f(), *v, component));
    else if (const guVec3d* d = to.getVec3d())
        result.setVec3d(spreadVector(own.getVec3d(), from.getVec3d(), *d, component));
    else
        return going && to == from ? own : to;
    return result;
}

} // namespace

void tsToolBasedEditor::notifyValueChange(tsPropVal* value, tsCustomWidget* widget,
                                          const std::vector<tsPropVal*>& alike, int component)
{
    // Where each value lies; the first is the one written.
    std::vector<tsPropVal*> values{ value };
    for (tsPropVal* v : alike) {
        if (v && v != value)
            values.push_back(v);
    }
    std::vector<tsValueCommand::Target> targets;
    for (tsPropVal* v : values) {
        tsProperty* property = v ? v->getProperty() : nullptr;
        tsValueCommand::Target t;
        t.object = property ? property->getObject() : nullptr;
        t.property = tsObjectState::indexOf(property);
        while (property && t.index < property->getNumPropVals() && property->getPropVal(t.index) != v)
            ++t.index;
        targets.push_back(std::move(t));
    }
    const auto recordedBefore = [this](const tsValueCommand::Target& t, tsPropVal* v) -> const gcVariant* {
        const auto state = recorded.find(t.object);
        return state != recorded.end() ? state->second.value(t.property, v->getProperty()->getName(), t.index)
                                       : nullptr;
    };
    const gcVariant* firstBefore = value ? recordedBefore(targets.front(), value) : nullptr;
    if (values.size() > 1) {
        // Each object takes the edit against what it held when the edit
        // began: a keystroke that puts the written value back puts theirs
        // back too.
        const tsValueCommand* open = topEdit();
        const bool continues = open && open->isContinuedBy(widget, targets);
        const gcVariant from = continues ? open->getTargets().front().before.variant
                                         : firstBefore ? *firstBefore : value->getVariant();
        for (size_t i = 1; i < values.size(); ++i) {
            showObject(targets[i].object);
            const gcVariant own = continues ? open->getTargets()[i].before.variant : values[i]->getVariant();
            const gcVariant now = spreadValue(own, from, value->getVariant(), component, continues);
            if (now != values[i]->getVariant() || (value->getProperty()->isSet() && !values[i]->getProperty()->isSet())) {
                values[i]->setVariant(now);
                if (value->getProperty()->isSet())
                    values[i]->getProperty()->markSet();
            }
        }
    }
    tsObject* object = targets.front().object;
    const int at = targets.front().property;
    const int index = targets.front().index;
    if (!firstBefore) {
        // Nothing tells what the value was: the change stands, without a step.
        unrecorded = true;
        if (object)
            showObject(object);
        for (size_t i = 1; i < values.size(); ++i)
            showObject(targets[i].object);
    } else {
        bool changed = false;
        for (size_t i = 0; i < values.size(); ++i) {
            tsValueCommand::Target& t = targets[i];
            tsProperty* property = values[i]->getProperty();
            auto& state = recorded.find(t.object)->second;
            t.before = { i == 0 ? *firstBefore : *recordedBefore(t, values[i]), state.isSet(t.property) };
            t.after = { values[i]->getVariant(), property->isSet() };
            // A write of the same value still sets a call the file did not
            // have, which saving then writes: that is a step too.
            changed = changed || !(t.before == t.after);
            state.setValue(t.property, t.index, t.after.variant, t.after.set);
        }
        if (changed) {
            stack->push(new tsValueCommand(this, std::move(targets), widget));
            editJustRecorded = isEditOnTop(object, at, index);
            if (editJustRecorded)
                QMetaObject::invokeMethod(this, [this] { editJustRecorded = false; }, Qt::QueuedConnection);
            if (!watchEditEnd(widget))
                endEdit();
        }
    }
    reportModified();
    for (tsPropVal* v : values)
        emit valueChanged(v, widget);
}

void tsToolBasedEditor::endEdit()
{
    // The step is the stack's, made here; closing it changes no value.
    if (auto* edit = const_cast<tsValueCommand*>(topEdit()))
        edit->close();
}

const tsValueCommand* tsToolBasedEditor::topEdit() const
{
    return stack->index() > 0 ? dynamic_cast<const tsValueCommand*>(stack->command(stack->index() - 1)) : nullptr;
}

// For a widget whose edits run over many writes, hears of the end of the
// edit; false for any other, whose every write is a whole edit.
bool tsToolBasedEditor::watchEditEnd(tsCustomWidget* widget)
{
    QWidget* w = widget ? dynamic_cast<QWidget*>(widget) : nullptr;
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        connect(box, &QLineEdit::editingFinished, this, &tsToolBasedEditor::endEdit, Qt::UniqueConnection);
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        connect(spin, &QAbstractSpinBox::editingFinished, this, &tsToolBasedEditor::endEdit, Qt::UniqueConnection);
        return true;
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        connect(slider, &QAbstractSlider::sliderReleased, this, &tsToolBasedEditor::endEdit, Qt::UniqueConnection);
        return true;
    }
    return false;
}

void tsToolBasedEditor::notifyObjectChange(tsObject* object, tsCustomWidget* widget)
{
    if (object) {
        tsObjectState now(object);
        const auto state = recorded.find(object);
        if (state == recorded.end()) {
            unrecorded = true;
            recorded.emplace(object, std::move(now));
        } else if (state->second != now) {
            const bool follows = !widget && editJustRecorded;
            stack->push(new tsObjectCommand(this, object, state->second, now, follows));
            state->second = std::move(now);
            // An edit of several objects hears each object's answer.
            const tsValueCommand* edit = topEdit();
            editJustRecorded = follows && edit && edit->awaitsAnswer();
        }
    } else {
        unrecorded = true;
    }
    reportModified();
    emit objectChanged(object, widget);
}

void tsToolBasedEditor::notifyObjectsChange(const std::vector<tsObject*>& objects, tsCustomWidget* widget)
{
    std::vector<tsObject*> changed;
    for (tsObject* o : objects) {
        const auto state = recorded.find(o);
        if (state == recorded.end() || state->second != tsObjectState(o))
            changed.push_back(o);
    }
    // A step of several changes only where there are several.
    const bool macro = changed.size() > 1;
    if (macro)
        stack->beginMacro(QCoreApplication::translate("tsToolBasedEditor", "Change %n objects", nullptr,
                                                      int(changed.size())));
    for (tsObject* o : changed)
        notifyObjectChange(o, widget);
    if (macro)
        stack->endMacro();
}

void tsToolBasedEditor::showObject(const tsObject* object)
{
    if (!object)
        return;
    // Copying a long line strip's points on every open would cost more than
    // the panel: an unchanged object keeps the copy it has.
    const auto shown = recorded.find(object);
    if (shown != recorded.end() && shown->second.isCurrent(object))
        return;
    recorded.insert_or_assign(object, tsObjectState(object));
}

bool tsToolBasedEditor::isEditOnTop(const tsObject* object, int property, int index) const
{
    const tsValueCommand* top = topEdit();
    return top && top->isAbout(object, property, index);
}

tsObject* tsToolBasedEditor::addObject(const char* className)
{
    const QByteArray name = tsSceneEdit::uniqueName(*scene, className);
    auto* step = new tsAddObjectCommand(this, className, name, scene->getNumObjects(), nullptr,
                                        QCoreApplication::translate("tsToolBasedEditor", "Add %1").arg(QString::fromUtf8(name)));
    if (!step->isValid()) {
        delete step;
        return nullptr;
    }
    stack->push(step);
    return step->getObject();
}

tsObject* tsToolBasedEditor::duplicateObject(tsObject* object)
{
    const int index = scene->indexOfObject(object);
    if (index < 0)
        return nullptr;
    const QByteArray name = tsSceneEdit::uniqueName(*scene, object->getName());
    const tsObjectState values(object);
    auto* step = new tsAddObjectCommand(this, object->getClassInfo()->getName(), name, index + 1, &values,
                                        QCoreApplication::translate("tsToolBasedEditor", "Duplicate %1")
                                            .arg(QString::fromUtf8(object->getName())));
    stack->push(step);
    return step->getObject();
}

std::vector<tsObject*> tsToolBasedEditor::duplicateObjects(const std::vector<tsObject*>& objects)
{
    // One step for the whole selection: the copies go in in one pass.
    std::vector<tsObject*> originals;
    QSet<const tsObject*> seen;
    for (tsObject* object : objects) {
        if (object && !seen.contains(object)) {
            seen.insert(object);
            originals.push_back(object);
        }
    }
    auto* step = new tsAddObjectCommand(
        this, originals,
        QCoreApplication::translate("tsToolBasedEditor", "Duplicate %n objects", nullptr, int(objects.size())));
    std::vector<tsObject*> copies = step->getObjects();
    stack->push(step);
    return copies;
}

bool tsToolBasedEditor::removeObject(tsObject* object)
{
    if (scene->indexOfObject(object) < 0)
        return false;
    stack->push(new tsRemoveObjectCommand(this, object));
    return true;
}

bool tsToolBasedEditor::moveObject(tsObject* object, int offset)
{
    const int from = scene->indexOfObject(object);
    const int to = from + offset;
    if (from < 0 || offset == 0 || to < 0 || to >= scene->getNumObjects())
        return false;
    stack->push(new tsMoveObjectCommand(this, object, to));
    return true;
}

void tsToolBasedEditor::removeObjects(const std::vector<tsObject*>& objects, const QString& text)
{
    // One step for the whole selection: the scene takes them out in one pass.
    std::vector<tsObject*> going;
    QSet<const tsObject*> seen;
    for (tsObject* object : objects) {
        if (object && scene->findObject(object->getName()) == object && !seen.contains(object)) {
            seen.insert(object);
            going.push_back(object);
        }
    }
    if (!going.empty())
        stack->push(new tsRemoveObjectCommand(this, std::move(going), text));
}

std::vector<tsObject*> tsToolBasedEditor::pasteObjects(const QByteArray& text, int index, int* cleared, QString* error)
{
    tsSceneFragment::Pasted pasted;
    if (!tsSceneFragment::read(text, scene, &pasted, error))
        return {};
    *cleared = pasted.clearedReferences;
    const size_t count = pasted.objects.size();
    const QString name = count == 1 ? QCoreApplication::translate("tsToolBasedEditor", "Paste %1")
                                          .arg(QString::fromUtf8(pasted.objects.front()->getName()))
                                    : QCoreApplication::translate("tsToolBasedEditor", "Paste %1 objects").arg(count);
    auto* step = new tsPasteObjectsCommand(this, std::move(pasted.classes), std::move(pasted.objects), index, name);
    stack->push(step);
    return step->getObjects();
}

bool tsToolBasedEditor::renameObject(tsObject* object, const QByteArray& name, QString* error)
{
    const QString why = scene->indexOfObject(object) < 0
                            ? QCoreApplication::translate("tsToolBasedEditor", "The object is not in the scene.")
                            : tsSceneEdit::checkName(*scene, object, name);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    if (name != object->getName())
        stack->push(new tsRenameObjectCommand(this, object, name));
    return true;
}

void tsToolBasedEditor::announceRestore(tsObject* object)
{
    showObject(object);
    emit objectRestored(object);
}

void tsToolBasedEditor::announceObjectList()
{
    objectListTold = false;
}

void tsToolBasedEditor::forget(const tsObject* object)
{
    recorded.erase(object);
}
