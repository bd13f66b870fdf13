// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QList>

class QWidget;
class tsCustomView;

// The widgets of a view that Tab reaches, in the order it reaches them: the
// view's own tab order first, then every other bound widget that takes the
// focus by Tab, in binding order. Hidden and disabled widgets are left out.
namespace tsTabStops {

TSHOST_EXPORT QList<QWidget*> of(const tsCustomView& view);

// The stop after (forward) or before the one that holds the focus widget,
// wrapping around; null when focus is in none of them.
TSHOST_EXPORT QWidget* next(const QList<QWidget*>& stops, const QWidget* focus, bool forward);

} // namespace tsTabStops
