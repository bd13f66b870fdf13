// SPDX-License-Identifier: MIT
#pragma once

#include "tsLabel.h"

#include <QList>

// The caption of one call in the generic view. It shows in bold while the
// call is set away from its default (or, for a repeated call, has entries),
// as a designer tool marks the properties that differ from the default, and
// has itself and the call's editors tell screen readers so.
class TSHOST_EXPORT tsCallCaption : public tsLabel
{
    Q_OBJECT
public:
    tsCallCaption(const char* apiClass, const char* apiCall);

    // A bound widget that edits the call, which carries the mark too.
    void addEditor(tsCustomWidget* editor);

    using tsLabel::update;
    void update(tsCustomView* view, tsProperty* property) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showMark();

    // The caption itself and the call's editors; all go with the view.
    QList<tsCustomWidget*> markedWidgets;
    bool marked = false;
};
