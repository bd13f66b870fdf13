// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "tsCustomWidget.h"

#include <QLineEdit>

// A line edit bound to one number or text value that checks what is typed
// against the value's range: accepted text is written at once and the view
// told (hosts preview live); other text turns red in a marked frame, shows
// the error tooltip and is not written. Leaving the box on refused text undoes the whole edit:
// the value it held when the box gained focus is put back. A stored value
// outside the range is marked as well. It can also edit one component of a
// three-component vector value, checked the same way.
class tsRangableEditBox : public QLineEdit, public tsCustomWidget
{
    Q_OBJECT
    Q_PROPERTY(QString apiClass READ apiClassText WRITE setApiClass)
    Q_PROPERTY(QString apiCall READ apiCallText WRITE setApiCall)
    Q_PROPERTY(QString apiArg READ apiArgText WRITE setApiArg)
public:
    // For forms that create the box themselves; the tag comes later, by property.
    explicit tsRangableEditBox(QWidget* parent = nullptr, const char* name = nullptr);
    // Takes the place of placeholder (a form's line edit) and deletes it.
    tsRangableEditBox(QWidget* placeholder, const char* apiClass, const char* apiCall, const char* apiArg,
                      const char* key);

    // Narrows or widens the accepted range; a bound of another type than the
    // value (for a component box: than the component) is ignored.
    void setRange(const gcVariant& low, const gcVariant& high);
    // -1 edits the whole value; 0, 1, 2 the x, y or z of a vector value.
    void setComponent(int index)
    {
        component = index;
    }

    using QLineEdit::update;
    void update(tsCustomView* view, tsProperty* property) override;

    // Sets the tag strings "apiClass", "apiCall" and "apiArg"; every other
    // name is ignored. Always true.
    bool setProperty(const char* name, const QVariant& value);

    QString apiClassText() const { return QString::fromLatin1(getApiClass()); }
    QString apiCallText() const { return QString::fromLatin1(getApiCall()); }
    QString apiArgText() const { return QString::fromLatin1(getApiArg()); }
    void setApiClass(const QString& text) { apiClass = text.toLatin1().constData(); }
    void setApiCall(const QString& text) { apiCall = text.toLatin1().constData(); }
    void setApiArg(const QString& text) { apiArg = text.toLatin1().constData(); }

public slots:
    void changedSlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp();
    void updateTips();
    void applyValidator();
    int boundType() const;
    QByteArray storedText() const;
    QString valueText() const;
    QString textOf(const QByteArray& stored) const;
    bool acceptedByValidator(const QString& typed) const;
    bool store(const QString& typed) const;
    bool wouldStore(const QString& typed, QByteArray* result) const;
    bool readsAsStored(const QString& typed) const;
    bool showsAcceptedValue() const;
    void showValue();
    void showState(bool accepted);
    void restoreHeldValue();
    void undoRefusedEdit();
    void keepAcceptedEdit();
    void showRefused(bool refused);
    void enable(bool enabled);

    gcVariant minimum;
    gcVariant maximum;
    int component = -1;
    // Whether the text shows as refused: red, in a marked frame.
    bool refused = false;
    // The range and default the tooltips were last built from.
    bool tipsBuilt = false;
    gcVariant tipsLow;
    gcVariant tipsHigh;
    gcVariant tipsDefault;
    // Whether the text shows an accepted value, as last found, and for what
    // text, value, type and range.
    struct Verdict
    {
        bool found = false;
        bool accepted = false;
        QString text;
        QByteArray stored;
        int type = 0;
        int component = -1;
        gcVariant low;
        gcVariant high;
    };
    mutable Verdict verdict;
    // The value's text as last made, and from what.
    struct StoredText
    {
        const tsPropVal* value = nullptr;
        gcVariant variant;
        QByteArray text;
    };
    mutable StoredText textCache;
    // The value when the box gained focus, which a refused edit goes back to.
    gcVariant heldOnFocus;
    bool holding = false;
    // The value's text as the box last wrote or showed it: any other is a
    // change made elsewhere.
    QByteArray lastStoredText;
};
