// SPDX-License-Identifier: MIT
#pragma once

#include "krCustomViewFactory.h"
#include "tsSingleRef.h"
#include "tstSceneFixture.h"

#include <QString>

#include <memory>

// The panel of the class under test, made through the factory as the host
// makes it, for the subject of a fixture scene; refresh() shows the subject
// in it, as the host's first update does.
struct tstPanelFixture
{
    explicit tstPanelFixture(const char* className, const QByteArray& calls = QByteArray(),
                             const QByteArray& classes = QByteArray())
        : fixture(className, calls, classes)
        , view(krCustomViewFactory::create(fixture.object->getClassInfo(), &fixture.window, &fixture.editor))
    {
    }
    void refresh() { view->update(fixture.object, nullptr); }
    QWidget* form() const { return view->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }
    template <class W = QWidget>
    W* widget(const char* name) const
    {
        return view->findChild<W*>(QLatin1String(name));
    }
    // Picks an entry of the tracked-object selector as the user does ("" for none).
    void pick(const QString& objectName)
    {
        auto* ref = widget<tsSingleRef>("TrackedObjectRef");
        const int index = objectName.isEmpty() ? 0 : ref->findText(objectName);
        ref->setCurrentIndex(index);
        emit ref->activated(index);
    }

    tstSceneFixture fixture;
    std::unique_ptr<tsCustomView> view;
};
