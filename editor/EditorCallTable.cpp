// SPDX-License-Identifier: MIT
#include "EditorCallTable.h"

#include "tsObject.h"
#include "tsPropVal.h"
#include "tsProperty.h"

#include <QHeaderView>

EditorCallTable::EditorCallTable(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("CallTable"));
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table shows, it takes no edits: Tab leaves it rather than walking its cells.
    setTabKeyNavigation(false);
    retranslate();
}

void EditorCallTable::showObject(const tsObject* shown)
{
    object = shown;
    const int count = object ? object->getNumProperties() : 0;
    setRowCount(count);
    for (int row = 0; row < count; ++row)
        showCall(row);
}

void EditorCallTable::showValue(const tsPropVal* value)
{
    // A write changes one value: its row alone is shown anew, so that an
    // edit in an object of many calls (a long line strip) costs one row.
    for (int row = 0; object && row < object->getNumProperties(); ++row) {
        const tsProperty* p = object->getProperty(row);
        for (int v = 0; v < p->getNumPropVals(); ++v) {
            if (p->getPropVal(v) == value) {
                showCall(row);
                return;
            }
        }
    }
}

void EditorCallTable::showCall(int row)
{
    const tsProperty* p = object->getProperty(row);
    QStringList values;
    for (int v = 0; v < p->getNumPropVals(); ++v) {
        guString text;
        const char* name = p->getPropVal(v)->getSchema()->getArgName();
        const QString value = QString::fromUtf8(p->getPropVal(v)->getValue(text));
        values << (name ? QStringLiteral("%1 = %2").arg(QLatin1String(name), value) : value);
    }
    setCallText(row, 0, QString::fromUtf8(p->getName()));
    setCallText(row, 1, values.join(QStringLiteral(", ")));
    markCall(row, p->differsFromDefault());
}

// A call set away from its default is bold, as a designer tool marks a
// changed property, and its cells tell a screen reader so.
void EditorCallTable::markCall(int row, bool changed)
{
    // Only the weight is the cell's own; the rest follows the table's font.
    QFont bold;
    bold.setBold(true);
    const QString note = changed ? tr("Changed from default") : QString();
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (cell->font().bold() == changed && cell->data(Qt::AccessibleDescriptionRole).toString() == note)
            continue;
        cell->setFont(changed ? bold : QFont());
        cell->setData(Qt::AccessibleDescriptionRole, note.isEmpty() ? QVariant() : QVariant(note));
    }
}

// The table's items stay from one refresh to the next; only a text that
// differs is set, so that the table redraws and relays out what changed.
void EditorCallTable::setCallText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell)
        setItem(row, column, new QTableWidgetItem(text));
    else if (cell->text() != text)
        cell->setText(text);
}

void EditorCallTable::retranslate()
{
    for (int row = 0; object && row < rowCount(); ++row)
        markCall(row, object->getProperty(row)->differsFromDefault());
    setHorizontalHeaderLabels({ tr("Call"), tr("Values") });
    // What a screen reader announces for the table.
    setAccessibleName(tr("Calls"));
    setAccessibleDescription(tr("The calls of the selected object and their values"));
}
