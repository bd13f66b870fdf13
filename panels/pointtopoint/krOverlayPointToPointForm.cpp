// SPDX-License-Identifier: MIT
#include "krOverlayPointToPointForm.h"

#include "krForm.h"

// Builds the form by running the generated setupUi between krForm::start and krForm::finish;
// languageChange later reapplies only the texts, through retranslateUi.
krOverlayPointToPointForm::krOverlayPointToPointForm(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    krForm::start(this, name, "krOverlayPointToPointForm");
    setupUi(this);
    krForm::finish(this, QSize(472, 335));
}

void krOverlayPointToPointForm::languageChange()
{
    retranslateUi(this);
}
