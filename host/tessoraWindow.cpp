// SPDX-License-Identifier: MIT
#include "tessoraWindow.h"

#include <QAction>
#include <QPainter>
#include <QToolBar>

namespace {

// Shows three colours as a thin strip in a tool bar of the main window. The window owns the colour
// array and the strip holds a reference to it, so a new set of colours needs no copying, only a
// repaint. The strip reads the array each time it paints.
class BannerStrip : public QWidget
{
public:
    BannerStrip(const std::array<QColor, 3>& colors, QWidget* parent)
        : QWidget(parent), colors(colors)
    {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int band = width() / 3;
        for (int i = 0; i < 3; ++i) {
            // An invalid colour leaves its band unpainted. The last band takes the remainder: a
            // width of 200 gives 66, 66 and 68.
            if (colors[size_t(i)].isValid())
                painter.fillRect(i * band, 0, i == 2 ? width() - 2 * band : band, height(), colors[size_t(i)]);
        }
    }

private:
    const std::array<QColor, 3>& colors;
};

} // namespace

tessoraWindow::tessoraWindow(QWidget* parent)
    : QMainWindow(parent), banner(new BannerStrip(bannerColors, this))
{
    // A fixed tool bar keeps the strip above the central widget and leaves
    // the menu bar to the program.
    QToolBar* strip = addToolBar(QStringLiteral("Banner"));
    strip->setObjectName(QStringLiteral("BannerBar"));
    strip->setMovable(false);
    strip->setFloatable(false);
    // Keeps the strip out of the main window's context menu, where it could be switched off.
    strip->toggleViewAction()->setVisible(false);
    banner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    strip->addWidget(banner);
}

void tessoraWindow::setBannerColors(const QColor& first, const QColor& second, const QColor& third)
{
    bannerColors = { first, second, third };
    banner->update();
}
