// SPDX-License-Identifier: MIT
#pragma once

// What refused text must look like on any base: red text that reads against
// the base, and a marked frame, which needs no colour vision.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace tstRefusedMark {

// A dark theme's colours, as the dark styles give them.
inline QPalette darkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    return p;
}

// The rows of a test over both kinds of base: a "palette" column.
inline void addPaletteRows()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << darkPalette();
}

inline double contrast(const QColor& a, const QColor& b)
{
    const auto lum = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a) + 0.05;
    const double lb = lum(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// True when the widget's four edges, as it paints itself, are in color.
inline bool framedIn(QWidget* widget, const QColor& color)
{
    const QImage image = widget->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    for (const QPoint& at : { QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w / 2, h - 1), QPoint(w - 1, h / 2) })
        if (image.pixelColor(at) != color)
            return false;
    return true;
}

// Red text that reads against the base: pure red on a light base, on a
// dark one a red of at least 4.5 to 1.
inline bool readableRed(const QColor& text, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightness() < 128;
    if (!dark)
        return text == QColor(Qt::red);
    return text.red() == 255 && text.green() == text.blue() && text.green() < 200 && contrast(text, base) >= 4.5;
}

} // namespace tstRefusedMark
