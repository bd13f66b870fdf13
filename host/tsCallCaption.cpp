// SPDX-License-Identifier: MIT
#include "tsCallCaption.h"

#include "tsObject.h"
#include "tsProperty.h"

#include <QEvent>

tsCallCaption::tsCallCaption(const char* cls, const char* call) : tsLabel(nullptr, cls, call, nullptr)
{
    markedWidgets.append(this);
}

void tsCallCaption::addEditor(tsCustomWidget* editor)
{
    markedWidgets.append(editor);
    editor->setChangedFromDefault(marked);
}

void tsCallCaption::update(tsCustomView* v, tsProperty* property)
{
    tsLabel::update(v, property);
    const tsObject* o = object();
    const tsProperty* first = o && classHasCall() ? o->getEntry(apiCall, 0) : nullptr;
    const bool changed = first && first->differsFromDefault();
    if (changed == marked)
        return;
    marked = changed;
    showMark();
    for (tsCustomWidget* w : markedWidgets)
        w->setChangedFromDefault(marked);
}

void tsCallCaption::showMark()
{
    // Only the weight is the caption's own; the rest follows the view's
    // font, zoomed or not.
    QFont bold;
    bold.setBold(true);
    setFont(marked ? bold : QFont());
}

void tsCallCaption::changeEvent(QEvent* event)
{
    tsLabel::changeEvent(event);
    // A zoom gives the caption a font of its own: the mark stays.
    if (event->type() == QEvent::FontChange && font().bold() != marked)
        showMark();
}
