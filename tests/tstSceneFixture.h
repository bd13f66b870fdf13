// SPDX-License-Identifier: MIT
#pragma once

#include "tessoraWindow.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// A scene with two Transforms and two Channels, an editor session, a main
// window, and one object of the class under test.
struct tstSceneFixture
{
    // extraJson: the subject's calls; classesJson: scene classes that
    // replace built-in ones.
    explicit tstSceneFixture(const char* className, const QByteArray& extraJson = QByteArray(),
                             const QByteArray& classesJson = QByteArray())
    {
        const QByteArray json = R"({ "classes": [ )" + classesJson + R"( ], "objects": [
            { "class": "Transform", "name": "Camera" },
            { "class": "Transform", "name": "Ball" },
            { "class": "Channel", "name": "Main" },
            { "class": "Channel", "name": "Replay" },
            { "class": ")" + QByteArray(className) + R"(", "name": "Subject", "calls": [ )" + extraJson + R"( ] } ] })";
        QString error;
        loaded = scene.loadJson(json, &error);
        if (!loaded)
            qWarning("fixture scene did not load: %s", qPrintable(error));
        object = scene.findObject("Subject");
    }

    // The text of one value of the subject ("setOrigin", 1 for y).
    QByteArray text(const char* call, int index = 0) const
    {
        const tsProperty* p = object ? object->findProperty(call) : nullptr;
        const tsPropVal* v = p ? p->getPropVal(index) : nullptr;
        guString out;
        return v ? QByteArray(v->getValue(out)) : QByteArray();
    }
    tsPropVal* value(const char* call, int index = 0) const
    {
        const tsProperty* p = object ? object->findProperty(call) : nullptr;
        return p ? p->getPropVal(index) : nullptr;
    }

    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor{ &scene };
    tsObject* object = nullptr;
    bool loaded = false;
};

// A custom view with a bare form; tests bind widgets to it one by one.
class tstView : public tsCustomView
{
public:
    explicit tstView(tstSceneFixture& f) : tsCustomView(&f.window, &f.editor), form(new QWidget(viewport()))
    {
        form->resize(600, 400);
    }
    template <class W>
    W* bind(W* w)
    {
        widgetList.append(w);
        return w;
    }
    QWidget* form;
};
