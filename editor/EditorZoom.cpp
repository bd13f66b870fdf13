// SPDX-License-Identifier: MIT
#include "EditorZoom.h"

#include "tsCustomView.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <algorithm>
#include <array>

namespace {

const char* const zoomKey = "view/zoom";

// The steps Zoom In and Zoom Out go through, as in other programs.
constexpr std::array<qreal, 13> steps{ 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 };
// Smaller than the narrowest gap between two steps (0.05, from 0.75 to 0.8), so it absorbs
// rounding without ever skipping a step.
constexpr qreal near = 0.001;

// The size of the platform's own default font, in points, that the forms'
// fonts were chosen beside.
#ifdef Q_OS_MACOS
constexpr qreal platformDefaultPoints = 13.0;
#else
constexpr qreal platformDefaultPoints = 9.0;
#endif

} // namespace

EditorZoom::EditorZoom(QWidget* window, QMenuBar* bar, std::function<tsCustomView*()> view)
    : QObject(window), view(std::move(view)), menu(bar->addMenu(QString()))
{
    menu->setObjectName(QStringLiteral("menuView"));
    inAction = menu->addAction(QString(), this, &EditorZoom::zoomIn);
    inAction->setObjectName(QStringLiteral("actionZoomIn"));
    // Ctrl+= too: the key that carries + without Shift on many keyboards.
    inAction->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    outAction = menu->addAction(QString(), this, &EditorZoom::zoomOut);
    outAction->setObjectName(QStringLiteral("actionZoomOut"));
    outAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    resetAction = menu->addAction(QString(), this, &EditorZoom::resetZoom);
    resetAction->setObjectName(QStringLiteral("actionResetZoom"));
    resetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Language changes are seen through the window's events; the menu and actions have no text
    // until retranslate() runs.
    window->installEventFilter(this);
    retranslate();

    bool ok = false;
    const qreal kept = QSettings().value(QLatin1String(zoomKey)).toDouble(&ok);
    // A missing or non-numeric setting gives 1. A kept value between two steps stays as it is:
    // from 1.3, Zoom In goes to 1.5 and Zoom Out to 1.25.
    chosen = ok ? std::clamp(kept, steps.front(), steps.back()) : 1.0;
    // As chosen already holds this value, nothing is written back; the call sets which actions are
    // enabled and zooms the view. The view callback must therefore work during construction.
    choose(chosen);
}

qreal EditorZoom::systemFontShare()
{
    const QFont font = QApplication::font();
    // A font set in pixels has no point size (-1), so its pixels are converted at 96 to the inch:
    // 16 pixels are 12 points.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return std::max<qreal>(1.0, points / platformDefaultPoints);
}

qreal EditorZoom::factor() const
{
    // With a 12 point font over a default of 9, a choice of 1.5 gives 2.0.
    return systemFontShare() * chosen;
}

void EditorZoom::apply(tsCustomView* v) const
{
    if (v)
        v->setZoom(factor());
}

void EditorZoom::zoomIn()
{
    const auto next = std::find_if(steps.begin(), steps.end(), [this](qreal s) { return s > chosen + near; });
    if (next != steps.end())
        choose(*next);
}

void EditorZoom::zoomOut()
{
    // Searched from the largest step down, so the first one below the choice is the nearest.
    const auto next = std::find_if(steps.rbegin(), steps.rend(), [this](qreal s) { return s < chosen - near; });
    if (next != steps.rend())
        choose(*next);
}

void EditorZoom::resetZoom()
{
    choose(1.0);
}

void EditorZoom::choose(qreal step)
{
    // Compared before chosen is overwritten, or no change would ever be kept.
    if (!qFuzzyCompare(step, chosen))
        QSettings().setValue(QLatin1String(zoomKey), step);
    chosen = step;
    // The same margin as in zoomIn() and zoomOut(), so an action is enabled just when it has a
    // step to go to.
    inAction->setEnabled(chosen < steps.back() - near);
    outAction->setEnabled(chosen > steps.front() + near);
    resetAction->setEnabled(!qFuzzyCompare(chosen, 1.0));
    apply(view());
}

bool EditorZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void EditorZoom::retranslate()
{
    menu->setTitle(tr("&View"));
    inAction->setText(tr("Zoom &In"));
    outAction->setText(tr("Zoom &Out"));
    resetAction->setText(tr("&Reset Zoom"));
}
