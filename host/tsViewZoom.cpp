// SPDX-License-Identifier: MIT
#include "tsViewZoom.h"

#include "tsCustomView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

namespace {

// A plain holder of other widgets, whose children it places where they were
// put: a widget of any other class places its own parts itself.
bool isHolder(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

int scaled(int v, qreal factor)
{
    return int(std::lround(v * factor));
}

// By the edges, so that widgets that touch or line up still do.
QRect scaled(const QRect& r, qreal factor)
{
    const int left = scaled(r.left(), factor);
    const int top = scaled(r.top(), factor);
    return QRect(left, top, scaled(r.left() + r.width(), factor) - left, scaled(r.top() + r.height(), factor) - top);
}

QSize scaled(const QSize& s, qreal factor)
{
    return QSize(scaled(s.width(), factor), scaled(s.height(), factor));
}

QFont scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, scaled(font.pixelSize(), factor)));
    return font;
}

} // namespace

tsViewZoom::tsViewZoom(tsCustomView& v)
    : view(v), design(v.getDesignSize()), contents(v.contentsWidth(), v.contentsHeight())
{
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            collect(child, false, true);
}

void tsViewZoom::collect(QWidget* widget, bool placed, bool top)
{
    originals.push_back({ widget, widget->geometry(), widget->font(), placed, widget->testAttribute(Qt::WA_SetFont), top });
    if (!top && !isHolder(widget))
        return;
    const bool fixed = !widget->layout();
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            collect(child, fixed, false);
}

void tsViewZoom::setFactor(qreal factor)
{
    if (factor <= 0 || factor == current)
        return;
    current = factor;
    for (const Original& o : originals) {
        if (!o.widget)
            continue;
        if (o.top || o.ownFont)
            o.widget->setFont(factor == 1.0 && !o.ownFont ? QFont() : scaled(o.font, factor));
        if (o.placed)
            o.widget->setGeometry(scaled(o.geometry, factor));
    }
    view.designSize = scaled(design, factor);
    // Contents that follow their child grow with it.
    if (view.policy == tsCustomView::Manual) {
        const QSize c = scaled(contents, factor);
        view.resizeContents(c.width(), c.height());
    }
    // The view's own resize handling fits the contents to the viewport again.
    QResizeEvent resize(view.size(), view.size());
    QCoreApplication::sendEvent(&view, &resize);
}
