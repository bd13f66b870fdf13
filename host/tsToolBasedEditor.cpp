// SPDX-License-Identifier: MIT
#include "tsToolBasedEditor.h"

tsToolBasedEditor::tsToolBasedEditor(tsScene* scene, QObject* parent)
    : QObject(parent), scene(scene)
{
    // Queued connections and QSignalSpy need the pointer types by name.
    qRegisterMetaType<tsPropVal*>("tsPropVal*");
    qRegisterMetaType<tsObject*>("tsObject*");
    qRegisterMetaType<tsCustomWidget*>("tsCustomWidget*");
}

void tsToolBasedEditor::setModified(bool value)
{
    if (modified == value)
        return;
    modified = value;
    emit modifiedChanged(modified);
}

void tsToolBasedEditor::notifyValueChange(tsPropVal* value, tsCustomWidget* widget)
{
    setModified(true);
    emit valueChanged(value, widget);
}

void tsToolBasedEditor::notifyObjectChange(tsObject* object, tsCustomWidget* widget)
{
    setModified(true);
    emit objectChanged(object, widget);
}
