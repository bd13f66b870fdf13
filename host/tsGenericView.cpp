// SPDX-License-Identifier: MIT
#include "tsGenericView.h"

#include "tsArray.h"
#include "tsCallCaption.h"
#include "tsCheckBox.h"
#include "tsColorSelect.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsFileChooser.h"
#include "tsObject.h"
#include "tsRefListBox.h"
#include "tsScene.h"
#include "tsSingleRef.h"
#include "tsSpinBox.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// A caption for a value or a vector component.
QLabel* valueCaption(const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A call as its caption reads: "setFontTypeItalic" as "Font Type Italic",
// "addChannel" as "Channel".
QString readableCall(const QByteArray& call)
{
    QString name = QString::fromUtf8(call);
    for (const QLatin1String verb : { QLatin1String("set"), QLatin1String("add") }) {
        if (name.size() > verb.size() && name.startsWith(verb) && name.at(verb.size()).isUpper()) {
            name.remove(0, verb.size());
            break;
        }
    }
    // A word starts at a capital after a small letter or a digit, and at the
    // last capital of a run that a small letter follows ("HTTPPort").
    QString words;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool afterSmall = i > 0 && (name.at(i - 1).isLower() || name.at(i - 1).isDigit());
        const bool endsRun = i > 0 && name.at(i - 1).isUpper() && i + 1 < name.size() && name.at(i + 1).isLower();
        if (c.isUpper() && (afterSmall || endsRun))
            words += QLatin1Char(' ');
        words += c;
    }
    return words;
}

} // namespace

tsGenericView::tsGenericView(const tsClassInfo* classInfo, tessoraWindow* window, tsToolBasedEditor* editor,
                             QWidget* parent)
    : tsCustomView(window, editor, parent), className(classInfo->getName()), contents(new QWidget(viewport()))
{
    setObjectName(QStringLiteral("GenericView"));
    contents->setObjectName(QStringLiteral("MainFrame"));
    auto* grid = new QGridLayout(contents);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const tsClassInfo::Call& call : classInfo->getCalls())
        addCallRow(grid, row++, call);
    grid->setRowStretch(row, 1);
    // Tab follows the rows; the widgets must share a window first.
    for (int i = 0; i < widgetList.count(); ++i) {
        QWidget* w = widgetList.at(i)->getWidget();
        if (w->focusPolicy() & Qt::TabFocus)
            addToTabOrder(w);
    }
    // The narrowest the rows can be, at their natural height.
    designSize = QSize(contents->minimumSizeHint().width(), contents->sizeHint().height());
    addChild(contents, 0, 0);
    fitContents();
}

void tsGenericView::addCallRow(QGridLayout* grid, int row, const tsClassInfo::Call& call)
{
    // Readable words as the caption; the call itself, as the scene file and
    // the call table name it, in its tooltip.
    const QString readable = readableCall(call.name);
    auto* caption = bind(new tsCallCaption(className, call.name));
    caption->setText(readable);
    caption->setToolTip(QString::fromUtf8(call.name));
    // The call's bound widgets are the ones made after its caption.
    const int firstEditor = widgetList.count();
    const auto describeEditors = qScopeGuard([this, caption, firstEditor] {
        for (int i = firstEditor; i < widgetList.count(); ++i)
            caption->addEditor(widgetList.at(i));
    });
    if (call.repeat) {
        grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
        QWidget* editor = repeatedCallEditor(call, readable);
        caption->setBuddy(editor);
        grid->addWidget(editor, row, 1);
        return;
    }
    grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* values = new QHBoxLayout;
    QList<QWidget*> editors;
    for (size_t i = 0; i < call.args.size(); ++i) {
        const tsPropValSchema& schema = call.args[i];
        // A value without a name is known to the widgets only as the first.
        if (!schema.getArgName() && i > 0)
            continue;
        if (schema.getArgName())
            values->addWidget(valueCaption(schema.getArgName()));
        // What a screen reader announces: the call, and the value within it.
        QString name = readable;
        if (schema.getArgName())
            name += QLatin1Char(' ') + QString::fromUtf8(schema.getArgName());
        editors.append(valueEditor(call, schema, name));
        values->addWidget(editors.last(), 1);
    }
    // The caption labels the call's one editor, as a form's caption does,
    // which readers announce with it (drop lists and colour buttons name
    // themselves after what they show).
    if (editors.size() == 1 && editors.first()->focusPolicy() != Qt::NoFocus)
        caption->setBuddy(editors.first());
    grid->addLayout(values, row, 1);
}

QWidget* tsGenericView::valueEditor(const tsClassInfo::Call& call, const tsPropValSchema& schema, const QString& name)
{
    QWidget* editor = valueWidget(call, schema, name);
    if (editor->accessibleName().isEmpty())
        editor->setAccessibleName(name);
    return editor;
}

QWidget* tsGenericView::valueWidget(const tsClassInfo::Call& call, const tsPropValSchema& schema,
                                    const QString& accessible)
{
    const char* cls = className.constData();
    const char* name = call.name.constData();
    const char* arg = schema.getArgName();
    switch (schema.getValueType()) {
    case tsPropValSchema::BoolType: return bind(new tsCheckBox(nullptr, cls, name, arg, nullptr));
    case tsPropValSchema::IntType: return bind(new tsSpinBox(nullptr, cls, name, arg));
    case tsPropValSchema::Vec3fType:
    case tsPropValSchema::Vec3dType: {
        auto* vector = new QWidget;
        auto* layout = new QHBoxLayout(vector);
        layout->setContentsMargins(0, 0, 0, 0);
        const char* axes[] = { "x", "y", "z" };
        for (int c = 0; c < 3; ++c) {
            auto* box = bind(new tsEditBox(nullptr, cls, name, arg, nullptr));
            box->setComponent(c);
            box->setAccessibleName(accessible + QLatin1Char(' ') + QLatin1String(axes[c]));
            layout->addWidget(valueCaption(axes[c]));
            layout->addWidget(box, 1);
        }
        return vector;
    }
    case tsPropValSchema::EnumType: {
        auto* list = bind(new tsDropList(nullptr, cls, name, arg));
        for (const QByteArray& value : schema.getEnumValues())
            list->addEntry(value.constData(), value.constData());
        return list;
    }
    case tsPropValSchema::RefType: {
        auto* ref = bind(new tsSingleRef);
        ref->setToShowChild(schema.getRefClass().constData(), cls, name, arg);
        return ref;
    }
    case tsPropValSchema::ColorType: {
        auto* color = bind(new tsColorSelect);
        color->setApiProperties(cls, name, arg);
        return color;
    }
    case tsPropValSchema::FileType: {
        QWidget* chooser = fileEditor(call, schema);
        chooser->findChild<tsEditBox*>()->setAccessibleName(accessible);
        return chooser;
    }
    case tsPropValSchema::FloatType:
    case tsPropValSchema::DoubleType:
    case tsPropValSchema::StringType: break;
    }
    return bind(new tsEditBox(nullptr, cls, name, arg, nullptr));
}

QWidget* tsGenericView::repeatedCallEditor(const tsClassInfo::Call& call, const QString& name)
{
    const char* cls = className.constData();
    // A list of objects is picked from the objects there are, as the
    // panels do, not typed as references.
    if (call.args.size() == 1 && call.args[0].getValueType() == tsPropValSchema::RefType) {
        auto* refs = bind(new tsRefListBox);
        refs->setAccessibleName(name);
        refs->setToShowChildren(call.args[0].getRefClass().constData(), cls, call.name.constData(), nullptr);
        refs->setMaximumHeight(refs->fontMetrics().height() * 6);
        return refs;
    }
    auto* array = bind(new tsArray);
    array->setAccessibleName(name);
    array->setApiProperties(cls, call.name.constData(), nullptr);
    for (const tsPropValSchema& schema : call.args) {
        const char* title = schema.getArgName() ? schema.getArgName() : call.name.constData();
        const auto type = schema.getValueType() == tsPropValSchema::FileType ? tsArray::FileCell : tsArray::TextCell;
        array->addColumn(title, type, -1.0f);
    }
    array->setMinimumHeight(array->fontMetrics().height() * 8);
    return array;
}

QWidget* tsGenericView::fileEditor(const tsClassInfo::Call& call, const tsPropValSchema& schema)
{
    auto* chooser = new QWidget;
    auto* layout = new QHBoxLayout(chooser);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = bind(new tsEditBox(nullptr, className, call.name, schema.getArgName(), nullptr));
    auto* browse = new QToolButton;
    browse->setText(QStringLiteral("\u2026"));
    browse->setToolTip(tr("Choose a file (F4)"));
    // The box takes Tab and F4 in it opens the dialog, as in the tables; the
    // button is a click away.
    browse->setFocusPolicy(Qt::NoFocus);
    auto* key = new QAction(box);
    key->setShortcut(QKeySequence(Qt::Key_F4));
    key->setShortcutContext(Qt::WidgetShortcut);
    box->addAction(key);
    layout->addWidget(box, 1);
    layout->addWidget(browse);
    const auto choose = [this, box] {
        const tsObject* o = getObject();
        if (!box->getPropVal() || !o)
            return;
        const QString sceneFile = o->getScene() ? o->getScene()->getFilePath() : QString();
        const QByteArray chosen = tsFileChooser::choose(this, box->text().toUtf8(), sceneFile);
        if (!chosen.isNull())
            box->edit(QString::fromUtf8(chosen));
    };
    connect(browse, &QToolButton::clicked, box, choose);
    connect(key, &QAction::triggered, box, choose);
    return chooser;
}

template <class W>
W* tsGenericView::bind(W* widget)
{
    widgetList.append(widget);
    return widget;
}

void tsGenericView::resizeEvent(QResizeEvent* event)
{
    tsCustomView::resizeEvent(event);
    fitContents();
}

void tsGenericView::fitContents()
{
    // As wide as the view, never narrower than the rows need; as tall as
    // the rows need, never shorter than the view.
    const QSize port = viewportSize(designSize.width(), designSize.height());
    contents->resize(qMax(designSize.width(), port.width()), qMax(designSize.height(), port.height()));
}
