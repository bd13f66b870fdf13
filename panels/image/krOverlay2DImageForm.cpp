// SPDX-License-Identifier: MIT
#include "krOverlay2DImageForm.h"

#include "krForm.h"

krOverlay2DImageForm::krOverlay2DImageForm(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    krForm::start(this, name, "krOverlay2DImageForm");
    // Creates the widgets that the panel's binding table reaches through member pointers, so it
    // must run before any row is bound.
    setupUi(this);
    krForm::finish(this, QSize(843, 458));
}

void krOverlay2DImageForm::languageChange()
{
    retranslateUi(this);
}
