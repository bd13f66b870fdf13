// SPDX-License-Identifier: MIT
#include "krOverlay2DLineStripForm.h"

#include "krForm.h"

krOverlay2DLineStripForm::krOverlay2DLineStripForm(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    krForm::start(this, name, "krOverlay2DLineStripForm");
    setupUi(this);
    krForm::finish(this, QSize(629, 370));
}

void krOverlay2DLineStripForm::languageChange()
{
    // Covers only the form's own texts; the column titles come from the binding table and are set
    // again by krOverlayPanel::languageChanged.
    retranslateUi(this);
}
