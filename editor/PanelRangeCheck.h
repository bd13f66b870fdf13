// SPDX-License-Identifier: MIT
#pragma once

#include "tessoraWindow.h"
#include "tsOutOfRange.h"
#include "tsToolBasedEditor.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

class ModuleLoader;
class guBase;
class tsClassInfo;
class tsCustomView;
class tsObject;
class tsScene;

// The values of a scene that lie outside the range their editor takes. A
// panel's number box may take less than the value's own range (an overlay's
// origin is kept from 0 to 1 while it tracks nothing), so the values a panel
// edits are checked by the panel's boxes, as the object would show them,
// and every other value by its schema. What the user is told on opening a
// file is then what the panel refuses.
//
// Showing a panel for every object that stores such a value takes a while in
// a large scene (half a second for 100,000 objects), so the check runs in
// short slices of the event loop: the window opens and answers at once, and
// the list follows. An object added, removed or renamed meanwhile starts the
// check again, so the list names only objects the scene holds.
class PanelRangeCheck : public QObject
{
    Q_OBJECT
public:
    // Starts once the event loop runs; scene must outlive the check.
    PanelRangeCheck(tsScene& scene, const ModuleLoader& module, QObject* parent = nullptr);
    ~PanelRangeCheck() override;

signals:
    // Every object checked: the values out of range, in scene order.
    void finished(const std::vector<tsOutOfRange::Entry>& entries);

private:
    // A scratch panel for one class, and the calls its boxes edit: at first
    // those of all its line edits, and once the panel has shown an object,
    // those of the boxes that check what they take (a box's validator
    // follows the type of the value it is bound to).
    struct ClassPanel
    {
        std::unique_ptr<tsCustomView> panel;
        std::set<QByteArray> boxCalls;
        bool shown = false;
    };

    void checkSlice();
    void checkObject(tsObject* object);
    ClassPanel& panelOf(tsClassInfo* classInfo);

    tsScene& scene;
    const ModuleLoader& module;
    // The panels made only to ask their boxes, in a window and an edit
    // session of their own: what they set there (a banner) reaches nothing
    // the user sees.
    tessoraWindow window;
    tsToolBasedEditor editor;
    std::map<const guBase*, ClassPanel> panels;
    std::vector<tsOutOfRange::Entry> entries;
    int next = 0;
    quint64 roster = 0;
    QTimer slices;
};
