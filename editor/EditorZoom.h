// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class tsCustomView;

// The size the views are shown at. With the platform's default font a view
// shows as it is made; a larger system font zooms it by the ratio of the two
// sizes, as the rest of the window grows with that font; the View menu's
// Zoom In, Zoom Out and Reset Zoom (Ctrl++, Ctrl+-, Ctrl+0) choose a step on
// top of that, which the settings keep.
class EditorZoom : public QObject
{
    Q_OBJECT
public:
    // Adds the View menu to the bar; view gives the view on show, which each
    // choice zooms at once.
    EditorZoom(QWidget* window, QMenuBar* bar, std::function<tsCustomView*()> view);

    // What a view is shown at: the system font's share times the choice.
    qreal factor() const;
    // The user's step, 1 after Reset Zoom.
    void apply(tsCustomView* view) const;

    // The system font's size over the platform's default, never below 1:
    // the panels' own font is small already.
    static qreal systemFontShare();

    void zoomIn();
    void zoomOut();
    void resetZoom();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(qreal step);
    void retranslate();

    std::function<tsCustomView*()> view;
    QMenu* menu;
    QAction* inAction;
    QAction* outAction;
    QAction* resetAction;
    qreal chosen = 1.0;
};
