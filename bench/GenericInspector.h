// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QScrollArea>

#include <vector>

class GenericEntryModel;
class tsObject;
class tsPropVal;
class tsPropValSchema;
class tsToolBasedEditor;

// The yardstick of the panel benchmarks: the inspector a host shows for a
// class without a panel of its own. A scroll area with a form, one row per
// call of the object's class and one editor per value fitting its type:
// a check box for flags, a line edit with a range validator for numbers, a
// drop list for enumerations and references, a button for colours, a table
// for a repeated call, a line edit for the rest. Edits are written back and
// reported to the editor; a refresh touches only the editors whose text
// differs from what they show.
class GenericInspector : public QScrollArea
{
    Q_OBJECT
public:
    GenericInspector(tsObject* object, tsToolBasedEditor* editor, QWidget* parent = nullptr);

    // The object may have changed: shows every value anew.
    void refresh();

private:
    struct Field
    {
        tsPropVal* value;
        QWidget* editor;
        // What the editor shows: the value text when it was last shown.
        QByteArray shown;
        // For a reference, the objects its drop list offers after the empty entry.
        QList<QByteArray> refs;
    };

    QWidget* makeEditor(const tsPropValSchema& schema, size_t field);
    // Lists the objects a reference may name; false when the list is unchanged.
    bool listRefs(Field& field);
    void show(Field& field, const QByteArray& text);
    // Writes an edit; an edit the value rejects shows the value again.
    void write(size_t field, const QByteArray& text);
    void chooseColour(size_t field);

    tsObject* object;
    tsToolBasedEditor* editor;
    std::vector<Field> fields;
    std::vector<GenericEntryModel*> tables;
};
