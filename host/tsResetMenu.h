// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The context menu of the bound widgets: the widget's own entries (cut,
// copy, paste for text), for a widget without text "Copy value" and "Paste
// value", and "Reset to default", which writes the schema's default as an
// edit of the user would. One filter serves every widget.
class tsResetMenu : public QObject
{
    Q_OBJECT
public:
    static tsResetMenu* instance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
