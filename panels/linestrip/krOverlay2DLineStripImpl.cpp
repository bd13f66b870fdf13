// SPDX-License-Identifier: MIT
#include "krOverlay2DLineStripImpl.h"

#include "krOverlay2DLineStripForm.h"

namespace {

using F = krOverlay2DLineStripForm;
using B = krBind<F>;
constexpr const char* cls = "krOverlay2DLineStrip";

// Has to outlive the panel, as static storage ensures: bindRow keeps the address of the table row,
// and languageChanged reads these columns through it again at each change of language.
const krArrayColumn pointColumns[] = {
    { QT_TRANSLATE_NOOP("krOverlay2DLineStripForm", "X"), tsArray::TextCell, -1.0f },
    { QT_TRANSLATE_NOOP("krOverlay2DLineStripForm", "Y"), tsArray::TextCell, -1.0f },
};

// clang-format off
const krBinding<F> bindings[] = {
    B::label      (&F::TrackedObjectLabel,            cls, "setTrackingTarget"),
    B::singleRef  (&F::TrackedObjectRef, "Transform", cls, "setTrackingTarget"),
    B::checkBox   (&F::EnabledCheckBox,               cls, "setEnable"),
    B::label      (&F::ChannelsLabel,                 cls, "addChannel"),
    B::refListBox (&F::ChannelsRefs,     "Channel",   cls, "addChannel"),
    B::label      (&F::PointsLabel,                   cls, "addVertex"),
    B::array      (&F::PointsArray,                   cls, "addVertex", nullptr, nullptr, pointColumns),
    B::checkBox   (&F::BlinkingCheckBox,              cls, "setBlinkingEnable"),
    B::label      (&F::ColorLabel,                    cls, "setColor"),
    B::colorSelect(&F::ColorSelect,                   cls, "setColor"),
};
// clang-format on

} // namespace

krOverlay2DLineStripImpl::krOverlay2DLineStripImpl(tessoraWindow* window, tsToolBasedEditor* editor)
    : krOverlayPanel(window, editor)
{
    // One pass over the whole table is enough, since no signal has to be connected between rows
    // and no origin widgets are collected afterwards.
    bind(bindings);
    // Must follow bind, which replaces the check boxes: called earlier, this would put their
    // placeholders into the tab order.
    addTabStops({ &F::TrackedObjectRef, &F::ChannelsRefs, &F::EnabledCheckBox, &F::PointsArray, &F::BlinkingCheckBox });
}

// The panel's meta-object code needs the complete form, so it is compiled here.
#include "moc_krOverlay2DLineStripImpl.cpp"
