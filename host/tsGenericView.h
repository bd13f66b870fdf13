// SPDX-License-Identifier: MIT
#pragma once

#include "tsClassInfo.h"
#include "tsCustomView.h"

class QGridLayout;
class QWidget;

// The view a host shows for a class that has no custom view of its own: one
// row per API call of the class, captioned with the call's name, with an
// editor for each value that fits its type (check box, range-checked number
// box, three boxes for a vector, drop list for an enumeration or a
// reference, colour button, file chooser, text box) and a table for a
// repeated call. The editors are the host's bound widgets, so edits reach
// the editor the same way as from a custom view.
class TSHOST_EXPORT tsGenericView : public tsCustomView
{
    Q_OBJECT
public:
    tsGenericView(const tsClassInfo* classInfo, tessoraWindow* window, tsToolBasedEditor* editor,
                  QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addCallRow(QGridLayout* grid, int row, const tsClassInfo::Call& call);
    // The editor of one value, bound; its accessible name says which value
    // it edits unless the editor named its parts itself (a vector's boxes).
    QWidget* valueEditor(const tsClassInfo::Call& call, const tsPropValSchema& schema, const QString& accessible);
    // The bound widget that fits the value's type.
    QWidget* valueWidget(const tsClassInfo::Call& call, const tsPropValSchema& schema, const QString& accessible);
    QWidget* repeatedCallEditor(const tsClassInfo::Call& call, const QString& name);
    QWidget* fileEditor(const tsClassInfo::Call& call, const tsPropValSchema& schema);
    template <class W>
    W* bind(W* widget);
    void fitContents();

    QByteArray className;
    QWidget* contents;
};
