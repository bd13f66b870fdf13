// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// The construction steps that every overlay form takes around the widgets
// that its .ui file creates.
namespace krForm {

// The face the forms' fixed geometry was laid out for: Liberation Sans has
// Arial's metrics. A form carries it itself, so that it reads the same in
// any host, whatever the host's own font.
QFont font();

// Before the widgets exist: the given object name, or the form's class name
// when none is given, and the form's font, which the widgets then take as
// they are made (set afterwards, it would reach each of them as a change of
// font: a drop list rebuilds its list's fonts and sizes on each).
void start(QWidget* form, const char* name, const char* className);
// After the widgets exist: section titles that cover the
// edge of their frame, as a group box title does; the style the geometry was
// laid out for (krFormStyle); the form's texts set
// again on every change of language (its languageChange() slot); the
// initial size, widened to the minimum size hint; then the polished state
// cleared, so that the form is polished again when first shown.
void finish(QWidget* form, const QSize& initialSize);

} // namespace krForm
