// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QMetaType>
#include <QObject>

class tsCustomWidget;
class tsObject;
class tsPropVal;
class tsScene;

// The edit session of one scene: views report every change here; it marks
// the scene modified and tells whoever listens.
class TSHOST_EXPORT tsToolBasedEditor : public QObject
{
    Q_OBJECT
public:
    explicit tsToolBasedEditor(tsScene* scene, QObject* parent = nullptr);

    tsScene* getScene() const { return scene; }
    bool isModified() const { return modified; }
    void setModified(bool value);

    // A view wrote one value (widget: the writer, or null).
    void notifyValueChange(tsPropVal* value, tsCustomWidget* widget);
    // A view changed an object as a whole (added or removed properties, or
    // wrote several values directly).
    void notifyObjectChange(tsObject* object, tsCustomWidget* widget);

signals:
    void valueChanged(tsPropVal* value, tsCustomWidget* widget);
    void objectChanged(tsObject* object, tsCustomWidget* widget);
    void modifiedChanged(bool modified);

private:
    tsScene* scene;
    bool modified = false;
};

// Signal arguments are pointers to host types that need not be complete here.
Q_DECLARE_OPAQUE_POINTER(tsPropVal*)
Q_DECLARE_OPAQUE_POINTER(tsObject*)
Q_DECLARE_OPAQUE_POINTER(tsCustomWidget*)
Q_DECLARE_METATYPE(tsPropVal*)
Q_DECLARE_METATYPE(tsObject*)
Q_DECLARE_METATYPE(tsCustomWidget*)
