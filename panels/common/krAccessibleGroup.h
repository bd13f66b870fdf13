// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QFrame;

// What a screen reader reads of a form's titled frame ("Origin", "Text"): a
// group named by the title over its top edge, which is its label. The title
// is looked up when asked, so it follows a change of language and a label
// that a bound caption replaced.
class krAccessibleGroup : public QAccessibleWidget
{
public:
    explicit krAccessibleGroup(QFrame* frame);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

    // Makes the titled frames of the forms read as groups. Installed once a
    // form is made, when Qt's own factory is in place, so that this one is
    // asked first.
    static void install();
    // Marks a frame of a form as titled.
    static void markTitled(QFrame* frame);

private:
    QFrame* frame() const;
};
