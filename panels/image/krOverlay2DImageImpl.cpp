// SPDX-License-Identifier: MIT
#include "krOverlay2DImageImpl.h"

#include "krOverlay2DImageForm.h"

namespace {

using F = krOverlay2DImageForm;
using B = krBind<F>;
// The first three rows name the runtime class with its prefix, the rest
// without: both are what stored scenes and the runtime have always carried.
constexpr const char* kr = "krOverlay2DImage";
constexpr const char* cls = "Overlay2DImage";

// These bounds fit the wider range, -1 to 1, of an overlay that tracks an object.
// krOriginRule::setSliderRanges raises the minimum to 0 when nothing is tracked.
constexpr krSliderSteps originSteps{ -100, 100, 1, 20, 100 };
constexpr krSliderSteps scaleSteps{ 0, 100, 1, 10, 100 };

// The context given here must equal the form's class name, because columnTitle looks the title up
// under Form::staticMetaObject.className(). With another context the title would stay
// untranslated.
const krArrayColumn imageColumns[] = {
    { QT_TRANSLATE_NOOP("krOverlay2DImageForm", "Image Files"), tsArray::FileCell, -1.0f },
};

// clang-format off
const krBinding<F> bindings[] = {
    B::label          (&F::TrackedObjectLabel,               kr,  "setTrackingTarget"),
    B::singleRef      (&F::TrackedObjectRef,    "Transform", kr,  "setTrackingTarget"),
    B::checkBox       (&F::EnabledCheckBox,                  kr,  "setEnable"),
    B::label          (&F::ChannelsLabel,                    cls, "addChannel"),
    B::refListBox     (&F::ChannelsRefs,        "Channel",   cls, "addChannel"),
    B::label          (&F::OriginLabel,                      cls, "setOrigin"),
    B::rangableEditBox(&F::XOffsetEdit,                      cls, "setOrigin", "x"),
    B::slider         (&F::XOffsetSlider,       originSteps, cls, "setOrigin", "x"),
    B::rangableEditBox(&F::YOffsetEdit,                      cls, "setOrigin", "y"),
    B::slider         (&F::YOffsetSlider,       originSteps, cls, "setOrigin", "y"),
    B::label          (&F::ScaleLabel,                       cls, "setScale"),
    B::editBox        (&F::XSizeEdit,                        cls, "setScale", "x"),
    B::slider         (&F::XSizeSlider,         scaleSteps,  cls, "setScale", "x"),
    B::editBox        (&F::YSizeEdit,                        cls, "setScale", "y"),
    B::slider         (&F::YSizeSlider,         scaleSteps,  cls, "setScale", "y"),
    B::label          (&F::ImagesLabel,                      cls, "addImageFile"),
    B::array          (&F::ImagesArray,                      cls, "addImageFile", nullptr, nullptr, imageColumns),
    B::label          (&F::DisplayEachImageLabel,            cls, "setDisplayTime"),
    B::editBox        (&F::DisplayEachImageEdit,             cls, "setDisplayTime"),
    B::label          (&F::FadeInTimeLabel,                  cls, "setFadeInDuration"),
    B::editBox        (&F::FadeInTimeEdit,                   cls, "setFadeInDuration"),
    B::label          (&F::FadeOutTimeLabel,                 cls, "setFadeOutDuration"),
    B::editBox        (&F::FadeOutTimeEdit,                  cls, "setFadeOutDuration"),
    B::checkBox       (&F::BlinkingCheckBox,                 cls, "setBlinkingEnable"),
};
// clang-format on

} // namespace

krOverlay2DImageImpl::krOverlay2DImageImpl(tessoraWindow* window, tsToolBasedEditor* editor)
    : krTrackedOverlayPanel(window, editor)
{
    // The table's order and row kinds matter here. Rows 0 and 1 are bound before the selector's
    // signal is connected, so TrackedObjectRef has to stay among them. Afterwards
    // takeOriginWidgets casts the origin members statically to tsSlider and tsRangableEditBox, so
    // those rows must remain slider and rangableEditBox rows.
    bindTracked(bindings, &krOverlay2DImageImpl::doTargetActivated);
    // Comes after binding because widgetOf reads the form members as they stand: by now they point
    // at the bound widgets, not at the placeholders.
    addTabStops({ &F::TrackedObjectRef, &F::ChannelsRefs, &F::EnabledCheckBox, &F::XOffsetEdit, &F::XOffsetSlider,
                  &F::YOffsetEdit, &F::YOffsetSlider, &F::XSizeEdit, &F::XSizeSlider, &F::YSizeEdit, &F::YSizeSlider,
                  &F::ImagesArray, &F::DisplayEachImageEdit, &F::FadeInTimeEdit, &F::FadeOutTimeEdit,
                  &F::BlinkingCheckBox });
}

// A class template cannot carry Q_OBJECT, so the slot is declared in the concrete panel and hands
// on to the shared reaction.
void krOverlay2DImageImpl::doTargetActivated()
{
    // Applies the range first, then clears negative components. With an origin x of -0.5, picking
    // "Transform::" sets the range to 0 to 1 and writes "0" to x; picking a named object gives -1
    // to 1 and keeps -0.5.
    targetActivated();
}

// The panel's meta-object code needs the complete form, so it is compiled here.
#include "moc_krOverlay2DImageImpl.cpp"
