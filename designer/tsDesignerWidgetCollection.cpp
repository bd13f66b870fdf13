// SPDX-License-Identifier: MIT
#include "tsDesignerWidgetCollection.h"

#include "tsArray.h"
#include "tsColorSelect.h"
#include "tsDesignerWidget.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"

// Builds the plugin's list once, at construction, with one descriptor for each host widget;
// customWidgets then hands out that same list. The collection is the QObject parent of the
// descriptors, so they are deleted with it.
tsDesignerWidgetCollection::tsDesignerWidgetCollection(QObject* parent)
    : QObject(parent)
{
    // The first string must be the exact class name, since includeFile derives the header from it:
    // tsArray gives tsArray.h.
    widgets = {
        new tsDesignerWidget(QStringLiteral("tsSingleRef"), QStringLiteral("A reference to one object of a class"),
                             [](QWidget* p) -> QWidget* { return new tsSingleRef(p); }, this),
        new tsDesignerWidget(QStringLiteral("tsRefListBox"), QStringLiteral("The objects of a class, each checked when referenced"),
                             [](QWidget* p) -> QWidget* { return new tsRefListBox(p); }, this),
        new tsDesignerWidget(QStringLiteral("tsColorSelect"), QStringLiteral("A colour value as a swatch button"),
                             [](QWidget* p) -> QWidget* { return new tsColorSelect(p); }, this),
        new tsDesignerWidget(QStringLiteral("tsArray"), QStringLiteral("The entries of a repeated call as a table"),
                             [](QWidget* p) -> QWidget* { return new tsArray(p); }, this),
    };
}
