// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;
class tsCustomView;

// Scales a view's contents as a whole: fonts, and the geometry of every
// widget that a fixed layout places, together, so that a form laid out by
// fixed geometry holds at any size. The design size and contents size of the
// view scale with them, and the view lays its contents out again. What
// layouts place follows their fonts by itself.
//
// The view as it is when first zoomed counts as 100%; widgets are scaled from
// that state each time, so zooming back and forth loses nothing to rounding.
class TSHOST_EXPORT tsViewZoom
{
public:
    explicit tsViewZoom(tsCustomView& view);

    void setFactor(qreal factor);
    qreal factor() const { return current; }

private:
    struct Original
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool placed;    // its geometry comes from a fixed layout
        bool ownFont;   // set on the widget itself, not inherited
        bool top;       // a child of the viewport: carries the font for the rest
    };

    void collect(QWidget* widget, bool placed, bool top);

    tsCustomView& view;
    std::vector<Original> originals;
    QSize design;
    QSize contents;
    qreal current = 1.0;
};
