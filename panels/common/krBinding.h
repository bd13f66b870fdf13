// SPDX-License-Identifier: MIT
#pragma once

#include "tsArray.h"

#include <variant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class tsColorSelect;
class tsRefListBox;
class tsSingleRef;

// A slider's steps, as the host's slider constructor takes them.
struct krSliderSteps
{
    int minimum;
    int maximum;
    int lineStep;
    int pageStep;
    int scale; // slider positions per unit of value
};

// One entry of a drop list: the text shown and the value written.
struct krDropEntry
{
    const char* text;
    const char* value;
};

// One column of an array, as its addColumn takes it.
struct krArrayColumn
{
    const char* title; // the English title, translated in the context of the form
    tsArray::WidgetType type;
    float width;
};

// One row of a panel's binding table: which form widget, which bound widget
// it becomes (or, for the host widgets that a form holds itself, how it is
// tagged), and the API tag. The kind of bound widget follows from the type of
// the form member; a line edit becomes a tsEditBox, or a tsRangableEditBox
// when the row asks for range checking.
template <class Form>
struct krBinding
{
    using Widget = std::variant<QLabel* Form::*, QCheckBox* Form::*, QLineEdit* Form::*, QSlider* Form::*,
                                QSpinBox* Form::*, QComboBox* Form::*, tsSingleRef* Form::*, tsRefListBox* Form::*,
                                tsColorSelect* Form::*, tsArray* Form::*>;

    Widget widget;
    const char* apiClass;
    const char* apiCall;
    const char* apiArg = nullptr;
    const char* key = nullptr;
    bool rangeChecked = false;
    const char* childClass = nullptr; // the class that a reference names
    krSliderSteps steps{};
    const krDropEntry* entries = nullptr;
    int entryCount = 0;
    const krArrayColumn* columns = nullptr;
    int columnCount = 0;
};

// The row makers, named after the bound widget each row makes, with the
// arguments in the order of the host's constructors and tagging calls.
template <class Form>
struct krBind
{
    using Row = krBinding<Form>;

    static Row label(QLabel* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg = nullptr)
    {
        return { w, apiClass, apiCall, apiArg };
    }
    static Row checkBox(QCheckBox* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg = nullptr,
                        const char* key = nullptr)
    {
        return { w, apiClass, apiCall, apiArg, key };
    }
    static Row editBox(QLineEdit* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg = nullptr,
                       const char* key = nullptr)
    {
        return { w, apiClass, apiCall, apiArg, key };
    }
    static Row rangableEditBox(QLineEdit* Form::*w, const char* apiClass, const char* apiCall,
                               const char* apiArg = nullptr, const char* key = nullptr)
    {
        Row row{ w, apiClass, apiCall, apiArg, key };
        row.rangeChecked = true;
        return row;
    }
    static Row slider(QSlider* Form::*w, krSliderSteps steps, const char* apiClass, const char* apiCall,
                      const char* apiArg = nullptr, const char* key = nullptr)
    {
        Row row{ w, apiClass, apiCall, apiArg, key };
        row.steps = steps;
        return row;
    }
    static Row spinBox(QSpinBox* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg = nullptr)
    {
        return { w, apiClass, apiCall, apiArg };
    }
    template <int N>
    static Row dropList(QComboBox* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg,
                        const krDropEntry (&entries)[N])
    {
        Row row{ w, apiClass, apiCall, apiArg };
        row.entries = entries;
        row.entryCount = N;
        return row;
    }
    static Row singleRef(tsSingleRef* Form::*w, const char* childClass, const char* apiClass, const char* apiCall,
                         const char* apiArg = nullptr)
    {
        Row row{ w, apiClass, apiCall, apiArg };
        row.childClass = childClass;
        return row;
    }
    static Row refListBox(tsRefListBox* Form::*w, const char* childClass, const char* apiClass, const char* apiCall,
                          const char* apiArg = nullptr)
    {
        Row row{ w, apiClass, apiCall, apiArg };
        row.childClass = childClass;
        return row;
    }
    static Row colorSelect(tsColorSelect* Form::*w, const char* apiClass, const char* apiCall,
                           const char* apiArg = nullptr, const char* key = nullptr)
    {
        return { w, apiClass, apiCall, apiArg, key };
    }
    template <int N>
    static Row array(tsArray* Form::*w, const char* apiClass, const char* apiCall, const char* apiArg,
                     const char* key, const krArrayColumn (&columns)[N])
    {
        Row row{ w, apiClass, apiCall, apiArg, key };
        row.columns = columns;
        row.columnCount = N;
        return row;
    }
};
