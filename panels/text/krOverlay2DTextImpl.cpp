// SPDX-License-Identifier: MIT
#include "krOverlay2DTextImpl.h"

#include "krOverlay2DTextForm.h"

namespace {

using F = krOverlay2DTextForm;
using B = krBind<F>;
constexpr const char* cls = "krOverlay2DText";

// Shared by the X and Y origin sliders, so an edit here changes both axes alike. The edit boxes
// bound to the same two arguments are not given these values.
constexpr krSliderSteps originSteps{ -100, 100, 1, 20, 100 };

// Pairs a plain font name with the matching FONT_TYPE_ name, as in Arial Black with
// FONT_TYPE_ARIAL_BLACK. Only the FontComboBox row uses the table; that row passes nullptr where
// the origin rows pass x or y, because setFontType is bound without an argument name.
const krDropEntry fonts[] = {
    { "Arial", "FONT_TYPE_ARIAL" },
    { "Arial Black", "FONT_TYPE_ARIAL_BLACK" },
    { "Arial Narrow", "FONT_TYPE_ARIAL_NARROW" },
    { "Courier", "FONT_TYPE_COURIER" },
    { "Garamond", "FONT_TYPE_GARAMOND" },
    { "Impact", "FONT_TYPE_IMPACT" },
    { "Tahoma", "FONT_TYPE_TAHOMA" },
    { "Times", "FONT_TYPE_TIMES" },
    { "Verdana", "FONT_TYPE_VERDANA" },
    { "System", "FONT_TYPE_SYSTEM" },
};

// clang-format off
const krBinding<F> bindings[] = {
    B::label          (&F::TrackedObjectLabel,               cls, "setTrackingTarget"),
    B::singleRef      (&F::TrackedObjectRef,    "Transform", cls, "setTrackingTarget"),
    B::label          (&F::ChannelsLabel,                    cls, "addChannel"),
    B::refListBox     (&F::ChannelsRefs,        "Channel",   cls, "addChannel"),
    B::checkBox       (&F::EnabledCheckBox,                  cls, "setEnable"),
    B::label          (&F::OriginLabel,                      cls, "setOrigin"),
    B::rangableEditBox(&F::XOffsetEdit,                      cls, "setOrigin", "x"),
    B::slider         (&F::XOffsetSlider,       originSteps, cls, "setOrigin", "x"),
    B::rangableEditBox(&F::YOffsetEdit,                      cls, "setOrigin", "y"),
    B::slider         (&F::YOffsetSlider,       originSteps, cls, "setOrigin", "y"),
    B::label          (&F::DisplayTextLabel,                 cls, "setString"),
    B::editBox        (&F::DisplayTextEdit,                  cls, "setString"),
    B::label          (&F::FontLabel,                        cls, "setFontType"),
    B::dropList       (&F::FontComboBox,                     cls, "setFontType", nullptr, fonts),
    B::label          (&F::FontHeightLabel,                  cls, "setFontTypeHeight"),
    B::spinBox        (&F::FontHeightSpinBox,                cls, "setFontTypeHeight"),
    B::checkBox       (&F::ItalicCheckBox,                   cls, "setFontTypeItalic"),
    B::checkBox       (&F::BlinkingCheckBox,                 cls, "setBlinkingEnable"),
    B::label          (&F::ColorLabel,                       cls, "setColor"),
    B::colorSelect    (&F::ColorSelect,                      cls, "setColor"),
};
// clang-format on

} // namespace

krOverlay2DTextImpl::krOverlay2DTextImpl(tessoraWindow* window, tsToolBasedEditor* editor)
    : krTrackedOverlayPanel(window, editor)
{
    // The slot goes in together with the rows, which gives the tracked base a member of this class
    // to call; that member leads straight back to the base's targetActivated().
    bindTracked(bindings, &krOverlay2DTextImpl::doTargetActivated);
    // The stops keep the relative order of the binding rows, with the labels and ColorSelect left
    // out. On each axis the edit box comes before its slider, and X before Y.
    addTabStops({ &F::TrackedObjectRef, &F::ChannelsRefs, &F::EnabledCheckBox, &F::XOffsetEdit, &F::XOffsetSlider,
                  &F::YOffsetEdit, &F::YOffsetSlider, &F::DisplayTextEdit, &F::FontComboBox, &F::FontHeightSpinBox,
                  &F::ItalicCheckBox, &F::BlinkingCheckBox });
}

// Forwards to the inherited targetActivated(). The direct base is a class template, and Qt's moc
// does not support Q_OBJECT in templates, so the slot has to be declared in this concrete class.
void krOverlay2DTextImpl::doTargetActivated()
{
    targetActivated();
}

// The panel's meta-object code needs the complete form, so it is compiled here.
#include "moc_krOverlay2DTextImpl.cpp"
