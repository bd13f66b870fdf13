// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader reads of the host's drop lists (tsDropList,
// tsSingleRef): the name says what the list edits (its accessible name, else
// its caption), the value is the entry it shows. Qt's own combo box
// interface reports the shown entry as the name on some platforms, so two
// selectors both showing "(none)" could not be told apart.
class tsAccessibleDropList : public QAccessibleWidget
{
public:
    explicit tsAccessibleDropList(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Makes the host's drop lists use this interface; installed once when the
    // host library is loaded.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    QComboBox* list() const;
};
