// SPDX-License-Identifier: MIT
#pragma once

#include "krOriginRule.h"
#include "krOverlayPanel.h"
#include "krPropertyText.h"

#include <optional>

// An overlay panel whose origin range follows the tracking target: every
// host refresh re-applies the range, and picking a target that tracks
// nothing clears negative origin components. The form names its origin
// widgets XOffsetMinLabel, YOffsetMinLabel, XOffsetSlider, YOffsetSlider,
// XOffsetEdit and YOffsetEdit.
template <class Form>
class krTrackedOverlayPanel : public krOverlayPanel<Form>
{
public:
    using tsCustomView::update;
    void update(tsObject* object, tsProperty* property) override
    {
        // The sliders take the range of the object about to be shown first,
        // so that the host's refresh fills them once, in that range.
        const bool tracked = krOriginRule::isTracked(object ? object : this->getObject());
        krOriginRule::setSliderRanges(originWidgets(), tracked);
        tsCustomView::update(object, property);
        // The widgets keep the range they were given across refreshes and
        // objects: only a change of tracking state needs the rule again.
        if (!rangeApplied || *rangeApplied != tracked)
            updateOriginRange();
    }

    const char* getPropertyValue(const char* apiCall, guString& value, int index) const
    {
        return krPropertyText::get(this->getObject(), apiCall, value, index);
    }
    int setPropertyValue(const char* apiCall, const char* text, int index)
    {
        return krPropertyText::set(this->getObject(), apiCall, text, index);
    }
    // Applies the range for the current tracking target; safe at any time,
    // as after a language change has set the form's texts back.
    void updateOriginRange()
    {
        const bool tracked = krOriginRule::updateOriginRange(*this, originWidgets());
        // Without an object the boxes hold no value to take the range.
        rangeApplied = this->getObject() ? std::optional<bool>(tracked) : std::nullopt;
    }

protected:
    using krOverlayPanel<Form>::krOverlayPanel;

    // Binds the table; the tracked-object selector (row 2) reports each pick
    // to the panel's slot from the moment it is bound.
    template <class Panel, size_t N>
    void bindTracked(const typename krOverlayPanel<Form>::Row (&rows)[N], void (Panel::*targetActivatedSlot)())
    {
        this->bind(rows, 0, 2);
        QObject::connect(this->form->TrackedObjectRef, &tsSingleRef::comboBoxActivated, static_cast<Panel*>(this),
                         targetActivatedSlot);
        this->bind(rows, 2);
        takeOriginWidgets();
    }

    // The form's languageChange() has put its initial "-1" minimum captions
    // back and the range tooltips are in the old language: the rule sets
    // whatever differs from its range again, once an object is on show.
    void languageChanged() override
    {
        krOverlayPanel<Form>::languageChanged();
        if (this->getObject())
            updateOriginRange();
    }

    // The reaction to a newly picked tracking target.
    void targetActivated()
    {
        updateOriginRange();
        krOriginRule::resetNegativeOrigin(*this);
    }

    tsSlider* xOriginSlider = nullptr;
    tsSlider* yOriginSlider = nullptr;
    tsRangableEditBox* xOriginEdit = nullptr;
    tsRangableEditBox* yOriginEdit = nullptr;

private:
    // After binding, the form's origin members point at their bound widgets.
    // The panel keeps them all, so that its users need not know its form.
    void takeOriginWidgets()
    {
        xMinCaption = this->form->XOffsetMinLabel;
        yMinCaption = this->form->YOffsetMinLabel;
        xOriginSlider = static_cast<tsSlider*>(this->form->XOffsetSlider);
        yOriginSlider = static_cast<tsSlider*>(this->form->YOffsetSlider);
        xOriginEdit = static_cast<tsRangableEditBox*>(this->form->XOffsetEdit);
        yOriginEdit = static_cast<tsRangableEditBox*>(this->form->YOffsetEdit);
    }

    krOriginWidgets originWidgets() const
    {
        return { xMinCaption, yMinCaption, xOriginSlider, yOriginSlider, xOriginEdit, yOriginEdit };
    }

    QLabel* xMinCaption = nullptr;
    QLabel* yMinCaption = nullptr;
    // The tracking state whose range the origin widgets were last given.
    std::optional<bool> rangeApplied;
};
