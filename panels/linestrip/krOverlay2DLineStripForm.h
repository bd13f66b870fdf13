// SPDX-License-Identifier: MIT
#pragma once

#include "ui_krOverlay2DLineStripForm.h"

#include <QWidget>

// The form of the 2D line strip overlay: a tracked object, channels and a table of points.
// Plain Qt widgets at fixed positions, with their texts; the panel binds them.
class krOverlay2DLineStripForm : public QWidget, public Ui::krOverlay2DLineStripForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit krOverlay2DLineStripForm(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    // Sets every visible text again, in the current language.
    virtual void languageChange();
};
