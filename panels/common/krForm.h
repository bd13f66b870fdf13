// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QFrame;
class QLabel;
class QWidget;

// The construction steps that every overlay form takes around the widgets
// that its .ui file creates.
namespace krForm {

// Each form's .ui file gives its root widget the face its fixed geometry was
// laid out for, Liberation Sans at 8 points (Arial's metrics), so that the
// form reads the same in any host, whatever the host's own font, and looks
// in Qt Designer as it does built. uic sets it before it makes the widgets,
// which take it as they are made (set afterwards, it would reach each of
// them as a change of font: a drop list rebuilds its list's fonts and sizes
// on each).

// Before the widgets exist: the given object name, or the form's class name
// when none is given; and Arimo, then Arial, as the faces of the same
// metrics to draw with where Liberation Sans is not installed.
void start(QWidget* form, const char* name, const char* className);
// After the widgets exist: section titles that cover the
// edge of their frame, as a group box title does; the style the geometry was
// laid out for (krFormStyle); the form's texts set
// again on every change of language (its languageChange() slot); the
// initial size, widened to the minimum size hint; then the polished state
// cleared, so that the form is polished again when first shown.
void finish(QWidget* form, const QSize& initialSize);

// The section title over a frame's top edge, as a group box's title (null
// for a frame without one).
QLabel* sectionTitle(const QFrame* frame);

} // namespace krForm
