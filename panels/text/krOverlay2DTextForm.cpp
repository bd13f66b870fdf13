// SPDX-License-Identifier: MIT
#include "krOverlay2DTextForm.h"

#include "krForm.h"

// Creates the widgets in setupUi, framed by krForm::start and krForm::finish, and leaves them in
// place when languageChange refreshes their texts.
krOverlay2DTextForm::krOverlay2DTextForm(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    krForm::start(this, name, "krOverlay2DTextForm");
    setupUi(this);
    krForm::finish(this, QSize(531, 342));
}

void krOverlay2DTextForm::languageChange()
{
    retranslateUi(this);
}
