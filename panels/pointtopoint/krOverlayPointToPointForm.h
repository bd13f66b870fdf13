// SPDX-License-Identifier: MIT
#pragma once

#include "ui_krOverlayPointToPointForm.h"

#include <QWidget>

// The form of the point-to-point overlay: a line from a head to a tail object.
// Plain Qt widgets at fixed positions, with their texts; the panel binds them.
class krOverlayPointToPointForm : public QWidget, public Ui::krOverlayPointToPointForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit krOverlayPointToPointForm(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    // Sets every visible text again, in the current language.
    virtual void languageChange();
};
