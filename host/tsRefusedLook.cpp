// SPDX-License-Identifier: MIT
#include "tsRefusedLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are defined on it.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Paints the frame over the widget after the widget has painted itself, so
// that any widget can carry it without a class of its own.
class tsRefusedFrame : public QObject
{
public:
    explicit tsRefusedFrame(QWidget* widget) : QObject(widget), widget(widget) { widget->installEventFilter(this); }

    void setShown(bool value)
    {
        if (shown == value)
            return;
        shown = value;
        widget->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget || event->type() != QEvent::Paint || !shown || painting)
            return false;
        painting = true;
        QCoreApplication::sendEvent(widget, event);
        painting = false;
        QPainter painter(widget);
        const int width = 2;
        painter.setPen(QPen(tsRefusedLook::textColor(widget->palette()), width));
        painter.drawRect(QRectF(widget->rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        return true;
    }

private:
    QWidget* widget;
    bool shown = false;
    bool painting = false;
};

} // namespace

namespace tsRefusedLook {

QColor textColor(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Light: black would read better on it than white.
    const double lb = luminance(base);
    const bool light = (lb + 0.05) / 0.05 >= 1.05 / (lb + 0.05);
    // Lighter reds are brighter, and brighter than a dark base: the first
    // bright enough is the one closest to pure red.
    for (int v = 0; v < 256; ++v) {
        const QColor red(255, v, v);
        if (light || contrast(red, base) >= 4.5)
            return red;
    }
    return QColor(Qt::white);
}

void show(QWidget* widget, bool refused)
{
    tsRefusedFrame* frame = nullptr;
    for (QObject* child : widget->children())
        if (!frame)
            frame = dynamic_cast<tsRefusedFrame*>(child);
    if (refused && !frame)
        frame = new tsRefusedFrame(widget);
    if (frame)
        frame->setShown(refused);
    // Text that fits follows the palette the widget inherits, which a
    // change of style or theme replaces; only refused text is pinned.
    if (!refused) {
        if (widget->testAttribute(Qt::WA_SetPalette))
            widget->setPalette(QPalette());
        return;
    }
    const QColor wanted = textColor(widget->palette());
    if (widget->palette().color(QPalette::Text) != wanted) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Text, wanted);
        widget->setPalette(p);
    }
}

} // namespace tsRefusedLook
