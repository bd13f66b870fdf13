// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QList>
#include <QListWidget>
#include <QSet>

// The objects of a class, each checked when a repeated call of the object on
// show ("addChannel") names it. Checking adds such a call, unchecking removes
// it.
class TSHOST_EXPORT tsRefListBox : public QListWidget, public tsCustomWidget
{
    Q_OBJECT
public:
    explicit tsRefListBox(QWidget* parent = nullptr, const char* name = nullptr);

    void setToShowChildren(const char* childClass, const char* apiClass, const char* apiCall, const char* apiArg);
    const char* getChildClass() const { return childClass.c_pstr(); }

    using QListWidget::update;
    void update(tsCustomView* view, tsProperty* property) override;
    void carryChange(const tsObject* from, tsObject* to) override;

private:
    void toggle(QListWidgetItem* item);
    tsProperty* entryNaming(const tsObject* object, const QByteArray& ref) const;
    // Adds an entry naming ref to the object, or removes every one; false
    // when it changed nothing.
    bool setNamed(tsObject* object, const QByteArray& ref, bool named) const;
    // The reference texts that the entries of the object's call name.
    QSet<QByteArray> namedRefs(const tsObject* object) const;
    bool shows(const std::vector<tsObject*>& now) const;

    guString childClass;
    // The objects listed, their names and references, row by row.
    std::vector<const tsObject*> shownObjects;
    std::vector<QByteArray> shownNames;
    QList<QByteArray> shownRefs;
    // The tick each row shows, as set by a refresh or by the user: reading
    // it back from the items costs more than the rest of a refresh.
    std::vector<Qt::CheckState> shownTicks;
    // The last tick the user changed: what the other objects edited
    // together take.
    struct Toggle
    {
        QByteArray ref;
        bool named = false;
    };
    Toggle lastToggle;
};
