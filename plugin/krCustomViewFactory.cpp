// SPDX-License-Identifier: MIT
#include "krCustomViewFactory.h"

#include "guBase.h"
#include "krOverlay2DImageImpl.h"
#include "krOverlay2DLineStripImpl.h"
#include "krOverlay2DTextImpl.h"
#include "krOverlayPointToPointImpl.h"

#include <QApplication>
#include <QThread>

namespace krCustomViewFactory {
namespace {

template <class Panel>
tsCustomView* make(tessoraWindow* window, tsToolBasedEditor* editor)
{
    return new Panel(window, editor);
}

struct PanelMaker
{
    const char* className;
    tsCustomView* (*make)(tessoraWindow*, tsToolBasedEditor*);
};

constexpr PanelMaker panels[] = {
    { "Overlay2DImage", make<krOverlay2DImageImpl> },
    { "Overlay2DLineStrip", make<krOverlay2DLineStripImpl> },
    { "Overlay2DText", make<krOverlay2DTextImpl> },
    { "OverlayPointToPoint", make<krOverlayPointToPointImpl> },
};

// Widgets can only be made once the application object exists, and only on
// its thread: anywhere else Qt aborts the process or builds widgets that no
// event loop serves.
bool canMakeWidgets()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}

} // namespace

tsCustomView* create(const guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor) noexcept
{
    // The host reaches this through a C entry point, which nothing may unwind
    // through: a panel that cannot be built, for want of memory or for any
    // other throw from Qt or the host, is no panel. What its constructors
    // built up to the throw has been torn down by then.
    try {
        if (!classInfo || !canMakeWidgets())
            return nullptr;
        const guString name(classInfo->getName());
        for (const PanelMaker& panel : panels) {
            if (name.compare(panel.className))
                return panel.make(window, editor);
        }
    } catch (...) {
    }
    return nullptr;
}

} // namespace krCustomViewFactory
