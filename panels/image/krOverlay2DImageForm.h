// SPDX-License-Identifier: MIT
#pragma once

#include "ui_krOverlay2DImageForm.h"

#include <QWidget>

// The form of the 2D image overlay: channels, origin, scale and the cycled image files.
// Plain Qt widgets at fixed positions, with their texts; the panel binds them.
class krOverlay2DImageForm : public QWidget, public Ui::krOverlay2DImageForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit krOverlay2DImageForm(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    // Sets every visible text again, in the current language.
    virtual void languageChange();
};
