// SPDX-License-Identifier: MIT
#include "krForm.h"

#include <QWidget>

namespace krForm {

void setName(QWidget* form, const char* name, const char* className)
{
    form->setObjectName(QString::fromLatin1(name ? name : className));
}

void finish(QWidget* form, const QSize& initialSize)
{
    form->resize(initialSize.expandedTo(form->minimumSizeHint()));
    form->setAttribute(Qt::WA_WState_Polished, false);
}

} // namespace krForm
