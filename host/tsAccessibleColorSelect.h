// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What a screen reader reads of the host's colour buttons: the colour they
// show ("#ffd900") as their name, the caption reaching the reader as their
// label, as for a button whose text is its name; a button that shows no
// colour says what it edits. Pressing it opens the colour dialog.
class tsAccessibleColorSelect : public QAccessibleWidget
{
public:
    explicit tsAccessibleColorSelect(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};
