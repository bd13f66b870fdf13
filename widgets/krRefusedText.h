// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QPalette;
class QPainter;
class QRect;

// The module's mark for text that a box refuses: red text that stays
// readable on dark bases too, and a thick frame, the cue that needs no
// colour vision. The module draws it itself, whatever its host does.
namespace krRefusedText {

// Pure red on a light base; on a dark one, the least lightened red that
// keeps a contrast of 4.5 to 1 against the base.
QColor color(const QPalette& palette);

// The frame, drawn inside rect over what the box has painted.
void drawFrame(QPainter& painter, const QRect& rect, const QColor& color);

} // namespace krRefusedText
