// SPDX-License-Identifier: MIT
#include "tsKeypadDecimal.h"

bool tsKeypadDecimal::typesOtherMark(const QKeyEvent* event)
{
    // Layouts differ in the key they report for it: a German one says
    // comma, others period; both come with the keypad modifier.
    return (event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period)
        && event->text() != QLatin1String(".");
}

QKeyEvent tsKeypadDecimal::asPoint(const QKeyEvent* event)
{
    return QKeyEvent(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."), event->isAutoRepeat(),
                     ushort(event->count()));
}
