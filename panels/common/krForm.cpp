// SPDX-License-Identifier: MIT
#include "krForm.h"

#include "krAccessibleGroup.h"
#include "krFormStyle.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace {

// Calls the form's languageChange() slot on every change of language, for
// all forms alike.
class krLanguageChangeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(watched, "languageChange", Qt::DirectConnection);
        return false;
    }
};

// A label straddles a frame's top edge when the edge runs through it and
// the label lies within the frame's width.
bool straddlesTopEdge(const QLabel* label, const QFrame* frame)
{
    const QRect l = label->geometry();
    const QRect f = frame->geometry();
    return l.top() < f.top() && l.bottom() > f.top() && l.left() >= f.left() && l.right() <= f.right();
}

// Section titles: an opaque background over the frame's line, and above the
// frame in the stacking order (a title created before its frame would
// otherwise lie half under it). A titled frame reads as a group of that
// name to a screen reader.
void coverFrameEdges(QWidget* form)
{
    for (QFrame* frame : form->findChildren<QFrame*>()) {
        if (QLabel* label = krForm::sectionTitle(frame)) {
            label->setAutoFillBackground(true);
            label->raise();
            krAccessibleGroup::markTitled(frame);
        }
    }
}

} // namespace

namespace krForm {

QLabel* sectionTitle(const QFrame* frame)
{
    if (frame->frameShape() != QFrame::Box || !frame->parentWidget())
        return nullptr;
    for (QLabel* label : frame->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (straddlesTopEdge(label, frame))
            return label;
    }
    return nullptr;
}

void start(QWidget* form, const char* name, const char* className)
{
    form->setObjectName(QString::fromLatin1(name ? name : className));
    // Fontconfig already takes a face of the same metrics for a missing
    // Liberation Sans; elsewhere Qt would fall back to a face of other widths.
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"), { QStringLiteral("Arimo"), QStringLiteral("Arial") });
}

void finish(QWidget* form, const QSize& initialSize)
{
    coverFrameEdges(form);
    krAccessibleGroup::install();
    krFormStyle::keep(form);
    form->installEventFilter(new krLanguageChangeFilter(form));
    form->resize(initialSize.expandedTo(form->minimumSizeHint()));
    form->setAttribute(Qt::WA_WState_Polished, false);
}

} // namespace krForm
