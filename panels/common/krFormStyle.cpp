// SPDX-License-Identifier: MIT
#include "krFormStyle.h"

#include <QApplication>
#include <QChildEvent>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// The widgets whose room the style decides: boxes with a text, whose frame
// margins take it from the value, and the forms' frames, whose edges mark
// the sections. Check boxes, lists, sliders and buttons keep the
// application's look: they have the room they need under any style.
bool needsFittingStyle(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || w->metaObject() == &QFrame::staticMetaObject;
}

// Gives the style to the widgets among a form's descendants that need it,
// and to each such widget made among them later, once it is polished (a
// widget's style reaches no child by itself).
class krStyleKeeper : public QObject
{
public:
    krStyleKeeper(QWidget* form, QStyle* style) : QObject(form), style(style)
    {
        style->setParent(this);
        take(form);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                take(static_cast<QWidget*>(child));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void take(QWidget* widget)
    {
        if (needsFittingStyle(widget) && widget->style() != style) {
            widget->setStyle(style);
            // A style with wide margins may have padded the text when it
            // polished the box, and leaves the padding on when it goes.
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->setTextMargins(QMargins());
        }
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            take(child);
    }

    QStyle* style;
};

} // namespace

namespace krFormStyle {

void keep(QWidget* form)
{
    const QString fusion = QStringLiteral("fusion");
    if (QApplication::style()->name().compare(fusion, Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* style = QStyleFactory::create(fusion))
        new krStyleKeeper(form, style);
}

} // namespace krFormStyle
