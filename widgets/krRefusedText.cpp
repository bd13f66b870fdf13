// SPDX-License-Identifier: MIT
#include "krRefusedText.h"

#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

// The relative luminance that contrast ratios compare.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

constexpr double readable = 4.5;
constexpr int frameWidth = 2;

} // namespace

namespace krRefusedText {

QColor color(const QPalette& palette)
{
    const double base = luminance(palette.color(QPalette::Active, QPalette::Base));
    // Light: black would read better on it than white.
    const bool light = (base + 0.05) / 0.05 >= 1.05 / (base + 0.05);
    // Lighter reds are brighter, and brighter than a dark base: the first
    // bright enough is the one closest to pure red.
    for (int v = 0; v < 256; ++v) {
        const QColor red(255, v, v);
        if (light || (luminance(red) + 0.05) / (base + 0.05) >= readable)
            return red;
    }
    return QColor(Qt::white);
}

void drawFrame(QPainter& painter, const QRect& rect, const QColor& color)
{
    const qreal inset = frameWidth / 2.0;
    painter.setPen(QPen(color, frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
}

} // namespace krRefusedText
