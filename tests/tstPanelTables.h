// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// What each panel must bind, in binding order, and its tab stops: the
// expectations the panel tests check the four panels against.
struct tstBound
{
    // Spelled like the form member in the binding, since uic uses the object name as the member
    // name: &F::ColorLabel becomes ColorLabel.
    const char* widget; // object name in the form
    // Follows from the binder used in the panel: B::checkBox gives tsCheckBox here, and
    // B::rangableEditBox gives tsRangableEditBox.
    const char* boundClass;
    // The class name passed in the binding, which can differ from the panel's className: the text
    // rows say krOverlay2DText, while the factory key is Overlay2DText.
    const char* apiClass;
    // Not unique within a panel. In the text panel setOrigin stands on five rows: the label, and
    // an edit box and a slider for each of x and y.
    const char* apiCall;
    // Null, not an empty string, when the binding names no argument, so test for null before
    // reading it as text. Only the edit boxes and sliders of setOrigin and setScale have x or y
    // here.
    const char* apiArg;
};

// Filled by position from nested braces. The two names share a type and so do the two sizes, so
// swapping either pair still compiles and gives wrong expectations without a warning.
struct tstPanel
{
    const char* className; // as the factory compares it
    // The same string that the form's constructor passes to krForm::start, so renaming a form
    // class means changing both.
    const char* formClass;
    // Smaller than formSize in both directions for all four panels, for example 450 by 310 against
    // 472 by 335 for point-to-point.
    QSize designSize;
    // For the point-to-point and text forms this is the size their constructors pass to
    // krForm::finish; change the two together.
    QSize formSize;
    // Order counts and differs between panels: the text panel has its channel rows before
    // EnabledCheckBox, the other three have them after it. Slider steps, font entries and the
    // Transform and Channel arguments have no field here, so these rows do not cover them.
    QList<tstBound> bindings;
    // Each name also occurs in the panel's bindings, but labels and ColorSelect are not listed.
    // The elements are plain pointers, so contains() or == on this list compares addresses, not
    // text; compare the strings themselves.
    QList<const char*> tabStops;
};

// Builds the list on the first call and returns the same one from then on. The panels stand in
// another order than in the factory's table, so find an entry by className and not by a shared
// index.
inline const QList<tstPanel>& tstPanels()
{
    static const char* const p2p = "krOverlayPointToPoint";
    static const char* const ls = "krOverlay2DLineStrip";
    // The image panel's rows use two class names: its first three, for the tracked object and the
    // enable box, take this one, and the other 21 take img. Keep each row with its own name when
    // editing.
    static const char* const kr = "krOverlay2DImage";
    static const char* const img = "Overlay2DImage";
    static const char* const txt = "krOverlay2DText";
    // A row mirrors one binding: B::slider on XOffsetSlider with setOrigin and x in the text panel
    // becomes XOffsetSlider, tsSlider, txt, setOrigin, x. The stops follow as a second list.
    static const QList<tstPanel> panels = {
        { "OverlayPointToPoint", "krOverlayPointToPointForm", { 450, 310 }, { 472, 335 },
          { { "EnabledCheckBox", "tsCheckBox", p2p, "setEnable", nullptr },
            { "ChannelsLabel", "tsLabel", p2p, "addChannel", nullptr },
            { "ChannelsRefs", "tsRefListBox", p2p, "addChannel", nullptr },
            { "Object1Label", "tsLabel", p2p, "setHead", nullptr },
            { "Object1Ref", "tsSingleRef", p2p, "setHead", nullptr },
            { "Object2Label", "tsLabel", p2p, "setTail", nullptr },
            { "Object2Ref", "tsSingleRef", p2p, "setTail", nullptr },
            { "ColorLabel", "tsLabel", p2p, "setColor", nullptr },
            { "ColorSelect", "tsColorSelect", p2p, "setColor", nullptr },
            { "ShowDistanceCheckBox", "tsCheckBox", p2p, "setDisplayDistanceEnable", nullptr },
            { "BlinkingCheckBox", "tsCheckBox", p2p, "setBlinkingEnable", nullptr } },
          { "ChannelsRefs", "EnabledCheckBox", "Object1Ref", "Object2Ref", "ShowDistanceCheckBox", "BlinkingCheckBox" } },
        { "Overlay2DLineStrip", "krOverlay2DLineStripForm", { 610, 350 }, { 629, 370 },
          { { "TrackedObjectLabel", "tsLabel", ls, "setTrackingTarget", nullptr },
            { "TrackedObjectRef", "tsSingleRef", ls, "setTrackingTarget", nullptr },
            { "EnabledCheckBox", "tsCheckBox", ls, "setEnable", nullptr },
            { "ChannelsLabel", "tsLabel", ls, "addChannel", nullptr },
            { "ChannelsRefs", "tsRefListBox", ls, "addChannel", nullptr },
            { "PointsLabel", "tsLabel", ls, "addVertex", nullptr },
            { "PointsArray", "tsArray", ls, "addVertex", nullptr },
            { "BlinkingCheckBox", "tsCheckBox", ls, "setBlinkingEnable", nullptr },
            { "ColorLabel", "tsLabel", ls, "setColor", nullptr },
            { "ColorSelect", "tsColorSelect", ls, "setColor", nullptr } },
          { "TrackedObjectRef", "ChannelsRefs", "EnabledCheckBox", "PointsArray", "BlinkingCheckBox" } },
        { "Overlay2DImage", "krOverlay2DImageForm", { 740, 350 }, { 843, 458 },
          { { "TrackedObjectLabel", "tsLabel", kr, "setTrackingTarget", nullptr },
            { "TrackedObjectRef", "tsSingleRef", kr, "setTrackingTarget", nullptr },
            { "EnabledCheckBox", "tsCheckBox", kr, "setEnable", nullptr },
            { "ChannelsLabel", "tsLabel", img, "addChannel", nullptr },
            { "ChannelsRefs", "tsRefListBox", img, "addChannel", nullptr },
            { "OriginLabel", "tsLabel", img, "setOrigin", nullptr },
            { "XOffsetEdit", "tsRangableEditBox", img, "setOrigin", "x" },
            { "XOffsetSlider", "tsSlider", img, "setOrigin", "x" },
            { "YOffsetEdit", "tsRangableEditBox", img, "setOrigin", "y" },
            { "YOffsetSlider", "tsSlider", img, "setOrigin", "y" },
            { "ScaleLabel", "tsLabel", img, "setScale", nullptr },
            { "XSizeEdit", "tsEditBox", img, "setScale", "x" },
            { "XSizeSlider", "tsSlider", img, "setScale", "x" },
            { "YSizeEdit", "tsEditBox", img, "setScale", "y" },
            { "YSizeSlider", "tsSlider", img, "setScale", "y" },
            { "ImagesLabel", "tsLabel", img, "addImageFile", nullptr },
            { "ImagesArray", "tsArray", img, "addImageFile", nullptr },
            { "DisplayEachImageLabel", "tsLabel", img, "setDisplayTime", nullptr },
            { "DisplayEachImageEdit", "tsEditBox", img, "setDisplayTime", nullptr },
            { "FadeInTimeLabel", "tsLabel", img, "setFadeInDuration", nullptr },
            { "FadeInTimeEdit", "tsEditBox", img, "setFadeInDuration", nullptr },
            { "FadeOutTimeLabel", "tsLabel", img, "setFadeOutDuration", nullptr },
            { "FadeOutTimeEdit", "tsEditBox", img, "setFadeOutDuration", nullptr },
            { "BlinkingCheckBox", "tsCheckBox", img, "setBlinkingEnable", nullptr } },
          { "TrackedObjectRef", "ChannelsRefs", "EnabledCheckBox", "XOffsetEdit", "XOffsetSlider", "YOffsetEdit",
            "YOffsetSlider", "XSizeEdit", "XSizeSlider", "YSizeEdit", "YSizeSlider", "ImagesArray",
            "DisplayEachImageEdit", "FadeInTimeEdit", "FadeOutTimeEdit", "BlinkingCheckBox" } },
        { "Overlay2DText", "krOverlay2DTextForm", { 510, 320 }, { 531, 342 },
          { { "TrackedObjectLabel", "tsLabel", txt, "setTrackingTarget", nullptr },
            { "TrackedObjectRef", "tsSingleRef", txt, "setTrackingTarget", nullptr },
            { "ChannelsLabel", "tsLabel", txt, "addChannel", nullptr },
            { "ChannelsRefs", "tsRefListBox", txt, "addChannel", nullptr },
            { "EnabledCheckBox", "tsCheckBox", txt, "setEnable", nullptr },
            { "OriginLabel", "tsLabel", txt, "setOrigin", nullptr },
            { "XOffsetEdit", "tsRangableEditBox", txt, "setOrigin", "x" },
            { "XOffsetSlider", "tsSlider", txt, "setOrigin", "x" },
            { "YOffsetEdit", "tsRangableEditBox", txt, "setOrigin", "y" },
            { "YOffsetSlider", "tsSlider", txt, "setOrigin", "y" },
            { "DisplayTextLabel", "tsLabel", txt, "setString", nullptr },
            { "DisplayTextEdit", "tsEditBox", txt, "setString", nullptr },
            { "FontLabel", "tsLabel", txt, "setFontType", nullptr },
            { "FontComboBox", "tsDropList", txt, "setFontType", nullptr },
            { "FontHeightLabel", "tsLabel", txt, "setFontTypeHeight", nullptr },
            { "FontHeightSpinBox", "tsSpinBox", txt, "setFontTypeHeight", nullptr },
            { "ItalicCheckBox", "tsCheckBox", txt, "setFontTypeItalic", nullptr },
            { "BlinkingCheckBox", "tsCheckBox", txt, "setBlinkingEnable", nullptr },
            { "ColorLabel", "tsLabel", txt, "setColor", nullptr },
            { "ColorSelect", "tsColorSelect", txt, "setColor", nullptr } },
          { "TrackedObjectRef", "ChannelsRefs", "EnabledCheckBox", "XOffsetEdit", "XOffsetSlider", "YOffsetEdit",
            "YOffsetSlider", "DisplayTextEdit", "FontComboBox", "FontHeightSpinBox", "ItalicCheckBox",
            "BlinkingCheckBox" } },
    };
    // The list is a function-local static, so the reference stays valid until the statics are
    // destroyed at exit, and callers can loop over it without a copy.
    return panels;
}
