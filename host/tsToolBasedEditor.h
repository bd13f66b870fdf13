// SPDX-License-Identifier: MIT
#pragma once

#include "tsObjectState.h"
#include "tshost_global.h"

#include <QMetaType>
#include <QObject>

#include <unordered_map>
#include <vector>

class QUndoStack;
class tsCustomWidget;
class tsObject;
class tsPropVal;
class tsScene;
class tsValueCommand;

// The edit session of one scene: views report every change here, and each
// becomes one step of the undo stack, holding the values before and after;
// the scene counts as modified while the stack is away from the state last
// saved. Objects are added, duplicated, renamed, moved and removed through
// here too, each an undo step.
//
// To know a value before it changed, the session keeps the values of every
// object a view has shown (or that changed since), as they were after the
// last step.
class TSHOST_EXPORT tsToolBasedEditor : public QObject
{
    Q_OBJECT
public:
    // The id under which value and object edits merge (QUndoCommand::id).
    static constexpr int EditStepId = 1;
    // How an edit spreads to the other objects edited together: the whole
    // value, the components of a vector that the edit changed, or one
    // component (0, 1, 2 for x, y, z).
    static constexpr int WholeValue = -1;
    static constexpr int ChangedComponents = -2;

    explicit tsToolBasedEditor(tsScene* scene, QObject* parent = nullptr);
    ~tsToolBasedEditor() override;

    tsScene* getScene() const { return scene; }
    QUndoStack* undoStack() const { return stack; }
    bool isModified() const;
    // false: the scene as it is now is what was saved. true: it changed in a
    // way the undo stack does not hold.
    void setModified(bool value);

    // A view wrote one value (widget: the writer, or null). Writes of one
    // value by a box being typed in or a slider being dragged join one step
    // until the edit ends (Return, focus moving, the slider let go); any
    // other widget's write is a step of its own.
    void notifyValueChange(tsPropVal* value, tsCustomWidget* widget);
    // The same for a view that edits several objects together: value, of
    // the first, was written; alike holds the same value of each of the
    // others (null where one lacks it), which take the edit as component
    // says. One step holds every object's change.
    void notifyValueChange(tsPropVal* value, tsCustomWidget* widget, const std::vector<tsPropVal*>& alike,
                           int component);
    // The edit going on ends here: the next write starts a step of its own.
    void endEdit();
    // A view changed an object as a whole (added or removed properties, or
    // wrote several values directly).
    void notifyObjectChange(tsObject* object, tsCustomWidget* widget);
    // Several objects edited together were changed as a whole, by one edit:
    // one step.
    void notifyObjectsChange(const std::vector<tsObject*>& objects, tsCustomWidget* widget);
    // A view shows the object as it is now: its next change starts from here.
    void showObject(const tsObject* object);

    // A new object of the class with its initial values, named after the
    // class, at the end of the scene; null for an unknown class.
    tsObject* addObject(const char* className);
    // A copy of the object's values under a new name, right after it.
    tsObject* duplicateObject(tsObject* object);
    // A copy of each, each right after its object, as one step; the copies.
    std::vector<tsObject*> duplicateObjects(const std::vector<tsObject*>& objects);
    // Removes the object; references to it are cleared (undo restores them).
    bool removeObject(tsObject* object);
    // Moves the object one place up (offset -1) or down (+1) in the scene's
    // order; false at the ends and for an object not in the scene.
    bool moveObject(tsObject* object, int offset);
    // Removes the objects as one step named text (a cut).
    void removeObjects(const std::vector<tsObject*>& objects, const QString& text);
    // The objects of scene text (tsSceneFragment) put in at index, in the
    // text's order, with the classes they bring, as one step; cleared counts
    // the references to objects this scene lacks, which were cleared. Empty, saying why and changing
    // nothing, for text that is not objects of this scene's classes.
    std::vector<tsObject*> pasteObjects(const QByteArray& text, int index, int* cleared, QString* error);
    // False, with the reason, for a name that is not allowed or is taken.
    bool renameObject(tsObject* object, const QByteArray& name, QString* error);

    // Called by the undo steps: the step wrote the object's values.
    void announceRestore(tsObject* object);
    // Called by the undo steps: objects came, went or were renamed;
    // objectListChanged follows once the step is whole.
    void announceObjectList();
    // Called by the undo steps: the object left the scene.
    void forget(const tsObject* object);

signals:
    void valueChanged(tsPropVal* value, tsCustomWidget* widget);
    void objectChanged(tsObject* object, tsCustomWidget* widget);
    void modifiedChanged(bool modified);
    // Undo or redo (or an object operation) wrote the object's values; views
    // that show it show them again.
    void objectRestored(tsObject* object);
    // Objects were added, removed or renamed: once a step, its undo or its
    // redo, or a jump of the stack over several steps, is done, however many
    // objects it changed.
    void objectListChanged();

private:
    void reportModified();
    bool isEditOnTop(const tsObject* object, int property, int index) const;
    bool watchEditEnd(tsCustomWidget* widget);
    // The value edit the next undo would take back, if that is one.
    const tsValueCommand* topEdit() const;

    tsScene* scene;
    QUndoStack* stack;
    // Each object's values as the stack last recorded them: what an edit
    // is compared with to make its undo step.
    std::unordered_map<const tsObject*, tsObjectState> recorded;
    // A change that the stack does not hold (no earlier values were known).
    bool unrecorded = false;
    bool reported = false;
    // A value edit was recorded in this pass of the event loop, so an object
    // change no widget made is the panel's answer to it.
    bool editJustRecorded = false;
    // False from an undo step's change of the objects until objectListChanged
    // tells of it.
    bool objectListTold = true;
};

// Signal arguments are pointers to host types that need not be complete here.
Q_DECLARE_OPAQUE_POINTER(tsPropVal*)
Q_DECLARE_OPAQUE_POINTER(tsObject*)
Q_DECLARE_OPAQUE_POINTER(tsCustomWidget*)
Q_DECLARE_METATYPE(tsPropVal*)
Q_DECLARE_METATYPE(tsObject*)
Q_DECLARE_METATYPE(tsCustomWidget*)
