// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

// The construction steps that every overlay form takes around the widgets
// that its .ui file creates.
namespace krForm {

// The given object name, or the form's class name when none is given.
void setName(QWidget* form, const char* name, const char* className);
// The initial size, widened to the minimum size hint; then the polished
// state cleared, so that the form is polished again when first shown.
void finish(QWidget* form, const QSize& initialSize);

} // namespace krForm
