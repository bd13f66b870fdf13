// SPDX-License-Identifier: MIT
#include "krOverlayPointToPointImpl.h"

#include "krOverlayPointToPointForm.h"

namespace {

using F = krOverlayPointToPointForm;
using B = krBind<F>;
// The class name that the rows below pass. It carries the kr prefix, unlike the factory's key
// OverlayPointToPoint, so the two strings are not interchangeable.
constexpr const char* cls = "krOverlayPointToPoint";

// clang-format off
const krBinding<F> bindings[] = {
    B::checkBox   (&F::EnabledCheckBox,                 cls, "setEnable"),
    B::label      (&F::ChannelsLabel,                   cls, "addChannel"),
    B::refListBox (&F::ChannelsRefs,       "Channel",   cls, "addChannel"),
    B::label      (&F::Object1Label,                    cls, "setHead"),
    B::singleRef  (&F::Object1Ref,         "Transform", cls, "setHead"),
    B::label      (&F::Object2Label,                    cls, "setTail"),
    B::singleRef  (&F::Object2Ref,         "Transform", cls, "setTail"),
    B::label      (&F::ColorLabel,                      cls, "setColor"),
    B::colorSelect(&F::ColorSelect,                     cls, "setColor"),
    B::checkBox   (&F::ShowDistanceCheckBox,            cls, "setDisplayDistanceEnable"),
    B::checkBox   (&F::BlinkingCheckBox,                cls, "setBlinkingEnable"),
};
// clang-format on

} // namespace

krOverlayPointToPointImpl::krOverlayPointToPointImpl(tessoraWindow* window, tsToolBasedEditor* editor)
    : krOverlayPanel(window, editor)
{
    // tstPanels() lists the same eleven rows in the same order as the expected result, so a row
    // added, moved or given another binder here needs the same change there.
    bind(bindings);
    // Tab order is separate from binding order: ChannelsRefs comes first here although
    // EnabledCheckBox is bound before it. ColorSelect is bound but is not in this list.
    addTabStops({ &F::ChannelsRefs, &F::EnabledCheckBox, &F::Object1Ref, &F::Object2Ref, &F::ShowDistanceCheckBox,
                  &F::BlinkingCheckBox });
}

// The panel's meta-object code needs the complete form, so it is compiled here.
#include "moc_krOverlayPointToPointImpl.cpp"
