// SPDX-License-Identifier: MIT
#pragma once

#include <QWheelEvent>
#include <QWidget>

// Value widgets inside a scrolling panel take the wheel only while they have
// the focus: scrolling past them must not change a value.
namespace tsWheelGuard {

inline bool ignore(QWidget* widget, QWheelEvent* event)
{
    if (widget->hasFocus())
        return false;
    event->ignore();
    return true;
}

} // namespace tsWheelGuard
