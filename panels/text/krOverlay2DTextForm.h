// SPDX-License-Identifier: MIT
#pragma once

#include "ui_krOverlay2DTextForm.h"

#include <QWidget>

// The form of the 2D text overlay: channels, origin, the text and its font.
// Plain Qt widgets at fixed positions, with their texts; the panel binds them.
class krOverlay2DTextForm : public QWidget, public Ui::krOverlay2DTextForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit krOverlay2DTextForm(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    // Sets every visible text again, in the current language.
    virtual void languageChange();
};
