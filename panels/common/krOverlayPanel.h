// SPDX-License-Identifier: MIT
#pragma once

#include "krAccessibleCaption.h"
#include "krBinding.h"
#include "krResizeRule.h"
#include "tessoraWindow.h"
#include "tsArray.h"
#include "tsCheckBox.h"
#include "tsColorSelect.h"
#include "tsCustomView.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsLabel.h"
#include "tsRangableEditBox.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"
#include "tsSlider.h"
#include "tsSpinBox.h"

#include <QCoreApplication>
#include <QEvent>

#include <initializer_list>
#include <vector>
#include <memory>

template <class... F>
struct krOverloaded : F...
{
    using F::operator()...;
};
template <class... F>
krOverloaded(F...) -> krOverloaded<F...>;

// What every overlay panel is: a custom view that embeds one form at the top
// left of its contents, takes the form's main frame as its design size, sets
// the editor's banner colours, binds the form's widgets row by row from a
// binding table into the widget list, sets the tab order last, and keeps the
// form filling the view when it is resized. A panel class gives only its form
// class, its table and its tab stops.
template <class Form>
class krOverlayPanel : public tsCustomView
{
public:
    using Row = krBinding<Form>;

protected:
    krOverlayPanel(tessoraWindow* window, tsToolBasedEditor* editor)
        : tsCustomView(window, editor)
        , form(intoViewport(std::make_unique<Form>(nullptr, Form::staticMetaObject.className(), Qt::WindowFlags())))
    {
        addChild(form, 0, 0);
        setResizePolicy(Manual);
        designSize = form->MainFrame->size();
        const QSize contents = krResizeRule::contentsSize(designSize);
        resizeContents(contents.width(), contents.height());
        if (mainWindow)
            mainWindow->setBannerColors(QColor(255, 0, 0), QColor(0, 255, 0), QColor(Qt::white));
    }

    // Binds the rows in order, each appended to the widget list as soon as it
    // is set up. A replaced placeholder's form member then points at the
    // bound widget, so no member of the form points at a deleted widget.
    template <size_t N>
    void bind(const Row (&rows)[N], size_t first = 0, size_t last = N)
    {
        for (size_t i = first; i < last && i < N; ++i) {
            const Row& row = rows[i];
            QWidget* placeholder = widgetOf(row.widget);
            const krAccessibleCaption caption = krAccessibleCaption::of(placeholder);
            tsCustomWidget* bound = bindRow(row);
            caption.moveTo(bound->getWidget());
            widgetList.append(bound);
            if (row.entryCount) {
                auto* list = static_cast<tsDropList*>(form->*std::get<QComboBox* Form::*>(row.widget));
                for (int e = 0; e < row.entryCount; ++e)
                    list->addEntry(row.entries[e].text, row.entries[e].value);
            }
        }
    }

    void addTabStops(std::initializer_list<typename Row::Widget> stops)
    {
        for (const typename Row::Widget& stop : stops)
            addToTabOrder(widgetOf(stop));
    }

    // The form's widget that a row's member names.
    QWidget* widgetOf(const typename Row::Widget& member) const
    {
        return std::visit([this](auto m) -> QWidget* { return form->*m; }, member);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        tsCustomView::resizeEvent(event);
        krResizeRule::apply(*this, form, form->MainFrame);
    }

    // The view hands a change of language on to its children, the form
    // among them, which sets its texts again; then the panel sets the texts
    // that it gave the widgets itself.
    bool event(QEvent* event) override
    {
        const bool handled = tsCustomView::event(event);
        if (event->type() == QEvent::LanguageChange)
            languageChanged();
        return handled;
    }

    // The texts that the panel gave the widgets, in the current language,
    // after the form's: the column titles of its tables.
    virtual void languageChanged()
    {
        for (const TitledArray& a : titledArrays)
            for (int c = 0; c < a.row->columnCount; ++c)
                a.array->setColumnTitle(c, columnTitle(a.row->columns[c]).constData());
    }

    Form* form;

private:
    struct TitledArray
    {
        tsArray* array;
        const Row* row;
    };

    // A column's title in the current language, in the context of the form.
    static QByteArray columnTitle(const krArrayColumn& column)
    {
        return QCoreApplication::translate(Form::staticMetaObject.className(), column.title).toUtf8();
    }

    // The tables whose column titles come from a binding row.
    std::vector<TitledArray> titledArrays;

    // The form is built on its own, so that its children are not each
    // brought into the view's widget tree as they are made, and then joins
    // the viewport, which owns it from then on. Should that fail, the form
    // is freed here and nowhere else.
    Form* intoViewport(std::unique_ptr<Form> made)
    {
        made->setParent(viewport());
        return made.release();
    }

    tsCustomWidget* bindRow(const Row& row)
    {
        Form& f = *form;
        return std::visit(
            krOverloaded{
                [&](QLabel* Form::*m) -> tsCustomWidget* {
                    // A section title keeps covering its frame's edge.
                    const bool opaque = (f.*m)->autoFillBackground();
                    auto* label = new tsLabel(f.*m, row.apiClass, row.apiCall, row.apiArg);
                    label->setAutoFillBackground(opaque);
                    return replace(f.*m, label);
                },
                [&](QCheckBox* Form::*m) -> tsCustomWidget* {
                    return replace(f.*m, new tsCheckBox(f.*m, row.apiClass, row.apiCall, row.apiArg, row.key));
                },
                [&](QLineEdit* Form::*m) -> tsCustomWidget* {
                    if (row.rangeChecked)
                        return replace(f.*m, new tsRangableEditBox(f.*m, row.apiClass, row.apiCall, row.apiArg, row.key));
                    return replace(f.*m, new tsEditBox(f.*m, row.apiClass, row.apiCall, row.apiArg, row.key));
                },
                [&](QSlider* Form::*m) -> tsCustomWidget* {
                    const krSliderSteps& s = row.steps;
                    return replace(f.*m, new tsSlider(f.*m, s.minimum, s.maximum, s.lineStep, s.pageStep, row.apiClass,
                                                      row.apiCall, row.apiArg, s.scale, row.key));
                },
                [&](QSpinBox* Form::*m) -> tsCustomWidget* {
                    return replace(f.*m, new tsSpinBox(f.*m, row.apiClass, row.apiCall, row.apiArg));
                },
                [&](QComboBox* Form::*m) -> tsCustomWidget* {
                    return replace(f.*m, new tsDropList(f.*m, row.apiClass, row.apiCall, row.apiArg));
                },
                [&](tsSingleRef* Form::*m) -> tsCustomWidget* {
                    (f.*m)->setToShowChild(row.childClass, row.apiClass, row.apiCall, row.apiArg);
                    return f.*m;
                },
                [&](tsRefListBox* Form::*m) -> tsCustomWidget* {
                    (f.*m)->setToShowChildren(row.childClass, row.apiClass, row.apiCall, row.apiArg);
                    return f.*m;
                },
                [&](tsColorSelect* Form::*m) -> tsCustomWidget* {
                    (f.*m)->setApiProperties(row.apiClass, row.apiCall, row.apiArg, row.key);
                    return f.*m;
                },
                [&](tsArray* Form::*m) -> tsCustomWidget* {
                    (f.*m)->setApiProperties(row.apiClass, row.apiCall, row.apiArg, row.key);
                    for (int c = 0; c < row.columnCount; ++c)
                        (f.*m)->addColumn(columnTitle(row.columns[c]).constData(), row.columns[c].type, row.columns[c].width);
                    titledArrays.push_back({ f.*m, &row });
                    return f.*m;
                },
            },
            row.widget);
    }

    // The form member takes the bound widget that replaced its placeholder.
    template <class Member, class Bound>
    static tsCustomWidget* replace(Member*& member, Bound* bound)
    {
        member = bound;
        return bound;
    }
};
