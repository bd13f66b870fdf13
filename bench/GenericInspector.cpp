// SPDX-License-Identifier: MIT
#include "GenericInspector.h"

#include "GenericEntryModel.h"
#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QValidator>

#include <climits>
#include <cmath>

namespace {

// Builds a form from an object's class description and keeps its editors and the object's values
// in step, with text as the common form. The constructor makes one Field per single value, and the
// signal handlers find it again by its index in the fields vector, which must therefore not be
// reordered. An edit goes through write, which sets the value, tells the editor and reads the
// value back into the widget through show. Changes from outside arrive through refresh, which
// compares texts first. Repeated calls bypass all this and live in a GenericEntryModel each.
double bound(const gcVariant& value, double none)
{
    switch (value.getType()) {
    case gcVariant::Int: return value.getInt();
    case gcVariant::Float: return value.getFloat();
    case gcVariant::Double: return value.getDouble();
    default: return none;
    }
}

QString boundText(const gcVariant& value)
{
    switch (value.getType()) {
    case gcVariant::Int: return QString::number(value.getInt());
    case gcVariant::Float: return QString::number(value.getFloat());
    case gcVariant::Double: return QString::number(value.getDouble());
    default: return QString();
    }
}

// A colour component as value text: QByteArray formats in the C locale.
QByteArray component(float value)
{
    // Seven significant digits hide the noise of a float widened to double: 0.1f gives "0.1", not
    // "0.1000000015".
    return QByteArray::number(value, 'g', 7);
}

// Numbers are C-locale text in every value, whatever the user's locale.
QValidator* numberValidator(const tsPropValSchema& schema, QObject* parent)
{
    QValidator* validator = nullptr;
    if (schema.getValueType() == tsPropValSchema::IntType) {
        // A bound that is not a number leaves that side open, here at the limit of int. The detour
        // through double loses nothing, as a double holds every 32-bit int exactly.
        validator = new QIntValidator(int(bound(schema.getMinValue(), INT_MIN)), int(bound(schema.getMaxValue(), INT_MAX)), parent);
    } else {
        auto* d = new QDoubleValidator(parent);
        // The last argument is the number of decimals allowed, set so high that the range alone
        // decides.
        d->setRange(bound(schema.getMinValue(), -HUGE_VAL), bound(schema.getMaxValue(), HUGE_VAL), 1000);
        validator = d;
    }
    validator->setLocale(QLocale::c());
    return validator;
}

// A value that cannot be read gives an empty text, the same as one whose text is empty.
QByteArray valueText(const tsPropVal* value)
{
    guString text;
    return value->getValue(text) ? QByteArray(text.c_str()) : QByteArray();
}

} // namespace

GenericInspector::GenericInspector(tsObject* object, tsToolBasedEditor* editor, QWidget* parent)
    : QScrollArea(parent), object(object), editor(editor)
{
    // Built whole before it enters the scroll area, so that no half-built
    // form is laid out or polished.
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    int row = 0;
    for (const tsClassInfo::Call& call : object->getClassInfo()->getCalls()) {
        grid->addWidget(new QLabel(QString::fromUtf8(call.name), form), row, 0);
        if (call.repeat) {
            auto* table = new QTableView(form);
            auto* model = new GenericEntryModel(object, call.name, editor, table);
            table->setModel(model);
            table->horizontalHeader()->setStretchLastSection(true);
            grid->addWidget(table, row, 1, 1, -1);
            tables.push_back(model);
        } else if (tsProperty* property = object->findProperty(call.name.constData())) {
            // A call for which the object has no property keeps its label and gets no editors.
            for (int v = 0; v < property->getNumPropVals(); ++v) {
                tsPropVal* value = property->getPropVal(v);
                // The field goes into the vector before its editor is made, so that its index is
                // known. Handlers capture that index and not the reference, because a later
                // push_back may move the fields.
                fields.push_back(Field{ value, nullptr, QByteArray(), {} });
                Field& field = fields.back();
                field.editor = makeEditor(*value->getSchema(), fields.size() - 1);
                field.editor->setEnabled(!value->getSchema()->isReadOnly());
                grid->addWidget(field.editor, row, v + 1);
                // The drop list must be filled before show, which selects an entry by its place in
                // refs.
                listRefs(field);
                show(field, valueText(value));
            }
        }
        ++row;
    }
    // The empty row after the last call takes the spare height, so that the others stay together
    // at the top.
    grid->setRowStretch(row, 1);
    setWidgetResizable(true);
    setWidget(form);
}

QWidget* GenericInspector::makeEditor(const tsPropValSchema& schema, size_t field)
{
    switch (schema.getValueType()) {
    case tsPropValSchema::BoolType: {
        auto* box = new QCheckBox;
        // These words are the value's text form; show compares against the same "true".
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) { write(field, on ? "true" : "false"); });
        return box;
    }
    case tsPropValSchema::EnumType:
    case tsPropValSchema::RefType: {
        auto* box = new QComboBox;
        if (schema.getValueType() == tsPropValSchema::EnumType) {
            QStringList texts;
            for (const QByteArray& text : schema.getEnumValues())
                texts.append(QString::fromUtf8(text));
            box->addItems(texts);
        }
        // The activated signal comes only from a user's choice, not from setCurrentIndex. For a
        // reference, index 0 is the empty entry and clears it, so index 2 stands for refs[1].
        connect(box, &QComboBox::activated, this, [this, field](int index) {
            const Field& f = fields[field];
            if (f.value->getSchema()->getValueType() == tsPropValSchema::EnumType)
                write(field, f.value->getSchema()->getEnumValues().value(index));
            else
                write(field, index > 0 ? f.refs.value(index - 1) : QByteArray());
        });
        return box;
    }
    case tsPropValSchema::ColorType: {
        auto* button = new QPushButton;
        connect(button, &QPushButton::clicked, this, [this, field] { chooseColour(field); });
        return button;
    }
    default: {
        auto* edit = new QLineEdit;
        const tsPropValSchema::ValueType type = schema.getValueType();
        if (type == tsPropValSchema::IntType || type == tsPropValSchema::FloatType || type == tsPropValSchema::DoubleType) {
            edit->setValidator(numberValidator(schema, edit));
            const QString min = boundText(schema.getMinValue());
            const QString max = boundText(schema.getMaxValue());
            // A side without a bound reads "any": a minimum of 0 alone gives "From 0 to any". With
            // neither bound there is no tool tip.
            if (!min.isEmpty() || !max.isEmpty())
                edit->setToolTip(tr("From %1 to %2").arg(min.isEmpty() ? tr("any") : min, max.isEmpty() ? tr("any") : max));
        }
        if (schema.getArgName())
            edit->setPlaceholderText(QString::fromUtf8(schema.getArgName()));
        // With a validator set, this signal waits for acceptable input. It may also come without a
        // change, which write ignores.
        connect(edit, &QLineEdit::editingFinished, this, [this, field, edit] { write(field, edit->text().toUtf8()); });
        return edit;
    }
    }
}

bool GenericInspector::listRefs(Field& field)
{
    const tsPropValSchema* schema = field.value->getSchema();
    if (schema->getValueType() != tsPropValSchema::RefType)
        return false;
    // Without a scene the list stays empty, and the box offers just the empty entry.
    QList<QByteArray> refs;
    if (object->getScene()) {
        for (const tsObject* each : object->getScene()->objectsOfClass(schema->getRefClass().constData()))
            refs.append(each->refText());
    }
    auto* box = static_cast<QComboBox*>(field.editor);
    // The first listing also makes the empty entry, even with nothing to offer.
    if (refs == field.refs && box->count() > 0)
        return false;
    const QSignalBlocker blocker(box);
    // Names are shown without their class, "Transform::Ball" as "Ball", while refs keeps the full
    // text in the same order. The empty name in front shifts each box index one past its place in
    // refs.
    QStringList names{ QString() };
    for (const QByteArray& ref : refs)
        names.append(QString::fromUtf8(ref.mid(ref.indexOf("::") + 2)));
    // Refilling loses the selection, so after a true result the caller has to show the value
    // again.
    box->clear();
    box->addItems(names);
    field.refs = refs;
    return true;
}

void GenericInspector::show(Field& field, const QByteArray& text)
{
    // Without the blocker, setChecked would emit toggled and send a mere display back into write.
    const QSignalBlocker blocker(field.editor);
    field.shown = text;
    switch (field.value->getSchema()->getValueType()) {
    case tsPropValSchema::BoolType:
        static_cast<QCheckBox*>(field.editor)->setChecked(text == "true");
        break;
    case tsPropValSchema::EnumType:
        // A text that is not among the enumeration's values gives -1, which leaves the box without
        // a selection.
        static_cast<QComboBox*>(field.editor)->setCurrentIndex(int(field.value->getSchema()->getEnumValues().indexOf(text)));
        break;
    case tsPropValSchema::RefType:
        // The third reference, at place 2, is entry 3. One that is not listed gives -1 + 1 = 0,
        // the empty entry.
        static_cast<QComboBox*>(field.editor)->setCurrentIndex(text.isEmpty() ? 0 : int(field.refs.indexOf(text)) + 1);
        break;
    case tsPropValSchema::ColorType: {
        auto* button = static_cast<QPushButton*>(field.editor);
        // The swatch is painted from the value's vector, not from the text; without a vector the
        // button goes blank.
        const guVec3f* c = field.value->getVariant().getVec3f();
        if (!c) {
            button->setIcon(QIcon());
            button->setText(QString());
            break;
        }
        const QColor colour = QColor::fromRgbF(c->x, c->y, c->z);
        QPixmap swatch(32, 12);
        swatch.fill(colour);
        button->setIcon(QIcon(swatch));
        button->setIconSize(swatch.size());
        button->setText(colour.name());
        break;
    }
    default:
        static_cast<QLineEdit*>(field.editor)->setText(QString::fromUtf8(text));
        break;
    }
}

void GenericInspector::write(size_t index, const QByteArray& text)
{
    Field& field = fields[index];
    if (text == field.shown)
        return;
    // The editor hears only of accepted edits. The value is then read back in either case, so the
    // widget shows what the value holds rather than what was typed.
    if (field.value->setValue(text.constData()) && editor)
        editor->notifyValueChange(field.value, nullptr);
    show(field, valueText(field.value));
}

void GenericInspector::chooseColour(size_t index)
{
    const guVec3f* c = fields[index].value->getVariant().getVec3f();
    const QColor picked = QColorDialog::getColor(c ? QColor::fromRgbF(c->x, c->y, c->z) : QColor(Qt::white), this);
    // A cancelled dialog returns an invalid colour and writes nothing. Pure red is written as "1 0
    // 0".
    if (picked.isValid())
        write(index, component(picked.redF()) + ' ' + component(picked.greenF()) + ' ' + component(picked.blueF()));
}

void GenericInspector::refresh()
{
    for (Field& field : fields) {
        const QByteArray text = valueText(field.value);
        // The list is checked first so that it is brought up to date even when the text differs
        // too; show then searches the new refs. A rebuilt list needs show even for an unchanged
        // text, as its selection is gone.
        if (listRefs(field) || text != field.shown)
            show(field, text);
    }
    for (GenericEntryModel* table : tables)
        table->refresh();
}
