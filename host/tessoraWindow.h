// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QColor>
#include <QMainWindow>

#include <array>

// The editor's main window. Custom views set its banner colours; the window
// shows them as a strip of three bands above its central widget.
class TSHOST_EXPORT tessoraWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit tessoraWindow(QWidget* parent = nullptr);

    void setBannerColors(const QColor& first, const QColor& second, const QColor& third);
    // The colours of the last setBannerColors call, in argument order;
    // invalid colours before any call.
    const std::array<QColor, 3>& getBannerColors() const { return bannerColors; }

private:
    std::array<QColor, 3> bannerColors;
    QWidget* banner;
};
