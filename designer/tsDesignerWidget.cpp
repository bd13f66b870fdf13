// SPDX-License-Identifier: MIT
#include "tsDesignerWidget.h"

#include <QIcon>

// Answers Designer's queries about one widget class from the strings and factory given at
// construction; initialize ignores the form editor and only sets a flag.
tsDesignerWidget::tsDesignerWidget(const QString& name, const QString& toolTip, Factory make, QObject* parent)
    : QObject(parent), className(name), tip(toolTip), factory(make)
{
}

QString tsDesignerWidget::group() const
{
    return QStringLiteral("Host Widgets");
}

QIcon tsDesignerWidget::icon() const
{
    return {};
}

void tsDesignerWidget::initialize(QDesignerFormEditorInterface*)
{
    initialized = true;
}
