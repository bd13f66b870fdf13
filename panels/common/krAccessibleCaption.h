// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader announces for a form widget besides its own text: its
// accessible name and the caption label whose buddy it is (or, for a label,
// the widget it captions). A bound widget that replaces its placeholder takes
// these over, so a panel reads like its form; later language changes rename it
// through the form's member.
class krAccessibleCaption
{
public:
    static krAccessibleCaption of(QWidget* placeholder);
    void moveTo(QWidget* bound) const;

private:
    QWidget* placeholder = nullptr;
    QString name;
    QLabel* label = nullptr; // the caption of the placeholder
    QWidget* buddy = nullptr; // what the placeholder captions, if it is a label
};
