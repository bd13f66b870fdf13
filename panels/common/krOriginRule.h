// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class tsCustomView;
class tsObject;
class tsRangableEditBox;
class tsSlider;

// The widgets of an overlay's origin (setOrigin x and y) whose range follows
// the tracking target.
struct krOriginWidgets
{
    QLabel* xMinCaption;
    QLabel* yMinCaption;
    tsSlider* xOriginSlider;
    tsSlider* yOriginSlider;
    tsRangableEditBox* xOriginEdit;
    tsRangableEditBox* yOriginEdit;
};

// An overlay that tracks an object is placed relative to it, each origin
// component from -1 to 1; one that tracks nothing is placed on the screen,
// from 0 to 1. The rule keeps the origin widgets' ranges in step with the
// tracking target, and clears negative origin components when the user picks
// a target that tracks nothing.
namespace krOriginRule {

// True when the setTrackingTarget text names an object: neither empty nor
// exactly "Transform::".
bool isTracked(const tsObject* object);
// Captions, slider ranges and tooltips, and edit box ranges for the object
// on show in panel. Sets only what differs from that range, so it may be
// called at any time to put the widgets right (after a language change, say).
// Returns the tracking state whose range it applied.
bool updateOriginRange(tsCustomView& panel, const krOriginWidgets& widgets);
// Only the two sliders' value range, without refreshing them: for a panel
// about to be refreshed, whose sliders are then filled once, in the right
// range. True when a range changed.
bool setSliderRanges(const krOriginWidgets& widgets, bool tracked);
// While nothing is tracked, each origin component that reads below 0 becomes
// "0"; the host hears of it once.
void resetNegativeOrigin(tsCustomView& panel);

} // namespace krOriginRule
