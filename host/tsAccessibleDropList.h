// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader reads of the host's drop lists (tsDropList,
// tsSingleRef): the entry they show as their value, and as their name where
// Qt's own combo boxes give it so (Linux and the other Unix platforms, whose
// bridges export no value of a combo box and send a change of name when the
// entry changes); there the caption reaches the reader as the list's label.
// Elsewhere the name says what the list edits (its accessible name, else its
// caption).
class tsAccessibleDropList : public QAccessibleWidget
{
public:
    explicit tsAccessibleDropList(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    QComboBox* list() const;
    QString shownEntry() const;
};
