// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "guString.h"
#include "tsValueRange.h"
#include "tshost_global.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QWidget;
class tsCustomView;
class tsObject;
class tsProperty;
class tsPropVal;
class tsPropValSchema;

// The mix-in of every bound widget: the API tag that names one property value
// (apiCall, apiArg, and a key that picks one of several same-named
// properties), the value it is bound to after the last update, and its two
// tooltips. Not a Qt object; the Qt side is the widget class it is mixed into.
// Bound widgets are destroyed through their Qt parent, never through this base.
class TSHOST_EXPORT tsCustomWidget
{
public:
    // Binds to the tagged value of the view's object (view and propVal).
    virtual void update(tsCustomView* view, tsProperty* property);
    virtual bool isArrayWidget() const { return false; }

    bool setApiProperties(const char* apiClass, const char* apiCall, const char* apiArg, const char* key = nullptr);
    const char* getApiClass() const { return apiClass.c_pstr(); }
    const char* getApiCall() const { return apiCall.c_pstr(); }
    const char* getApiArg() const { return apiArg.c_pstr(); }
    const char* getKey() const { return key.c_pstr(); }
    tsPropVal* getPropVal() const { return propVal; }
    QWidget* getWidget() const { return widget; }

    // What the user knows the widget by: its accessible name, a check box's
    // own text, else the caption whose buddy it is ("Italic", "Origin X");
    // the API call where it has none. Names the widget's edits on the undo
    // stack.
    QString caption() const;

    // The tooltip, and so the description a screen reader reads, that a
    // widget gives of itself: its default, and for numbers the range, in the
    // language now loaded; empty when unbound. None for widgets whose
    // tooltips follow what is typed into them (they show their own).
    virtual std::optional<QString> description() const { return std::nullopt; }
    // Shows description() unless the widget's tooltip came from elsewhere
    // (its form, or a panel's rule, which keep theirs). After an update and
    // on a change of language.
    void showDescription();

    // True when the bound value must not be edited.
    bool isReadOnly() const;
    void useNormalTip();
    void useErrorTip();

    // Set by the host: a hidden widget stays hidden and unbound, a disabled
    // one shows its value but takes no edit.
    void setHostHidden(bool value) { hidden = value; }
    void setHostDisabled(bool value) { disabled = value; }

    // The view is going: an edit that its teardown still ends (the focus
    // taken from a cell's editor or a box as the window goes) writes nowhere.
    void leaveView() { view = nullptr; }

    // The value that the tag names in another object (null where it has none).
    tsPropVal* valueOf(const tsObject* object) const;
    // What an edit of the widget changes in the value, and so in each other
    // object edited together (tsToolBasedEditor::WholeValue, one component,
    // or ChangedComponents, the default: a number is whole, a vector's
    // components are taken as the edit changed them).
    virtual int editedPart() const;
    // The widget changed from (the object on show) as a whole; to, edited
    // together with it, takes the same change. By default the entries of
    // the widget's call become those of from.
    virtual void carryChange(const tsObject* from, tsObject* to);
    // True when another object edited together holds another value (for a
    // vector component box: another component) than the one bound: the
    // widget shows it as mixed, never the value of the first as everyone's.
    bool isMixed() const;
    // The word that a widget showing mixed values shows and says.
    static QString mixedText();
    // Shows and says that word again, in the language now loaded.
    void retranslateMixed();
    // Marks the widget's call as set away from its default (a caption that
    // shows the mark decides): a screen reader hears so after the tooltip.
    void setChangedFromDefault(bool changed);
    // Gives the accessible description what the widget says beyond its
    // tooltip: the mixed word, else the tooltip with the mark; without
    // either, leaves the description to the tooltip. Called again when the
    // tooltip or the language changes.
    void describe();

    // Writes the schema's default into the bound value and tells the view,
    // as the context menu's "Reset to default" does; false when there is no
    // editable value or no default to write.
    bool resetToDefault();

    // The bound value's text, which the context menu's "Copy value" puts on
    // the clipboard; null when unbound, or mixed, where one object's value
    // would pass for everyone's.
    QByteArray copyValue() const { return propVal && !isMixed() ? valueText() : QByteArray(); }
    // Whether the widget takes text as its whole value, as the user could
    // enter it: editable, of the value's type and range, and one of the
    // widget's choices where it offers choices.
    virtual bool takesValue(const QByteArray& text) const;
    // Writes text into the bound value as an edit of the user, a step of
    // its own, as the context menu's "Paste value" does; text the widget
    // does not take is stored nowhere, and false is returned.
    virtual bool pasteValue(const QByteArray& text);

protected:
    explicit tsCustomWidget(QWidget* self);
    ~tsCustomWidget();
    tsCustomWidget(const tsCustomWidget&) = delete;
    tsCustomWidget& operator=(const tsCustomWidget&) = delete;

    // The component of a vector value the widget shows, -1 for all of it:
    // what isMixed() compares.
    virtual int shownComponent() const { return -1; }
    // Sets the accessible description to the mixed word while the widget
    // shows mixed values, so that a screen reader says so; else leaves the
    // description to the tooltip again.
    void describeMixed(bool mixed);
    // Finds whether the bound value is mixed (isMixed()), keeps it in mixed
    // and tells screen readers; the widget then shows it.
    bool refreshMixed();
    // Where the widget shows the word itself (a hint, a button's text), it
    // shows it again.
    virtual void showMixedWord() {}

    // A bound or range value as text: empty for a value that is not set.
    void getMinMaxStr(const gcVariant& value, QString& text) const;

    // The common start of a host widget's update: false (and the widget
    // hidden) when it is hidden; otherwise bound, shown, and enabled only
    // when it has a value to edit.
    bool beginUpdate(tsCustomView* view, tsProperty* property);
    // Hides the widget when the host hides it, else undoes such a hide;
    // false when hidden.
    bool applyHidden();
    // Enables or disables w unless it already is so by its own setting.
    static void setWidgetEnabled(QWidget* w, bool enabled);
    // The bound value as text (empty when unbound).
    QByteArray valueText() const;
    // Writes text into the bound value and tells the view; false when the
    // value rejected the text.
    bool writeValue(const QByteArray& text);
    // The same as a step of its own on the undo stack, whatever was typed
    // before and after it; the widget then shows the value.
    bool writeStep(const QByteArray& text);
    // The object on show and whether its class has the tagged call, for the
    // widgets that edit repeated calls (a list of channels may be empty).
    tsObject* object() const;
    bool classHasCall() const;
    // The objects of a class in the scene of the object on show, in scene
    // order: what the reference widgets offer. Valid until the scene's
    // objects change.
    const std::vector<tsObject*>& objectsOfClass(const char* className) const;
    // Takes the place of a form's placeholder widget: parent, name, geometry,
    // stacking order; then deletes it.
    static void replacePlaceholder(QWidget* self, QWidget* placeholder);
    // Shows whether the widget's text may be stored: red text and the error
    // tooltip when it does not fit, else the normal text colour and tooltip.
    void showFit(const tsValueRange& range, tsValueRange::Fit fit);
    // The tooltips of what showFit last showed, in the language now loaded.
    void retranslateFit();
    // The look part of it, for any line of text: red text in a marked frame
    // where it does not fit, else the colours of the widget's surroundings.
    static void showFitColor(QWidget* widget, bool fits);
    // For widgets that edit no single value (a caption, a list of entries):
    // their context menu offers no reset.
    void withoutResetMenu();

    tsCustomView* view = nullptr;
    tsPropVal* propVal = nullptr;
    QString errorTip;
    QString normalTip;
    guString apiClass;
    guString apiCall;
    guString apiArg;
    guString key;
    QWidget* tipWidget = nullptr;
    bool disabled = false;
    bool hidden = false;
    // The widget shows mixed values (refreshMixed); a write ends it, since
    // every object edited together then holds what was written.
    bool mixed = false;

private:
    // What the last update looked the bound value up under, and whether the
    // object's class has the call.
    struct Lookup
    {
        const tsObject* object = nullptr;
        guString call;
        guString arg;
        guString key;
        bool hasCall = false;
    };

    // The bound value's text as last made, and from what.
    struct ValueText
    {
        const tsPropVal* value = nullptr;
        gcVariant variant;
        QByteArray text;
    };

    QWidget* widget;
    // The tooltip showDescription() last gave.
    QString shownDescription;
    Lookup found;
    mutable ValueText textCache;
    // What showFit last showed.
    const tsPropValSchema* fitSchema = nullptr;
    int fitShown = -1;
    // What describe() says: the mixed word, the mark; and whether the
    // accessible description is its own.
    bool saysMixed = false;
    bool changedFromDefault = false;
    bool ownsDescription = false;
};
