// SPDX-License-Identifier: MIT
#include "krCustomViewFactory.h"

#include "guBase.h"
#include "krOverlay2DImageImpl.h"
#include "krOverlay2DLineStripImpl.h"
#include "krOverlay2DTextImpl.h"
#include "krOverlayPointToPointImpl.h"

#include <new>

namespace krCustomViewFactory {
namespace {

template <class Panel>
tsCustomView* make(tessoraWindow* window, tsToolBasedEditor* editor)
{
    return new (std::nothrow) Panel(window, editor);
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

} // namespace

tsCustomView* create(const guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor)
{
    if (!classInfo)
        return nullptr;
    const guString name(classInfo->getName());
    for (const PanelMaker& panel : panels) {
        if (name.compare(panel.className))
            return panel.make(window, editor);
    }
    return nullptr;
}

} // namespace krCustomViewFactory
