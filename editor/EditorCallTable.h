// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>

class tsObject;
class tsPropVal;

// The calls of the object on show as the runtime will receive them, one row
// a call: its name and its values, in bold where the call differs from its
// default. It shows, it takes no edits.
class EditorCallTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit EditorCallTable(QWidget* parent = nullptr);

    // Every row for the object (null: none).
    void showObject(const tsObject* object);
    // The one row that holds a value just written.
    void showValue(const tsPropVal* value);
    // Sets the titles and what screen readers announce in the current language.
    void retranslate();

private:
    void showCall(int row);
    void setCallText(int row, int column, const QString& text);
    void markCall(int row, bool changed);

    const tsObject* object = nullptr;
};
