// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QColor>
#include <QPushButton>

// A colour value (three components from 0 to 1) as a swatch button that
// opens a colour dialog.
class TSHOST_EXPORT tsColorSelect : public QPushButton, public tsCustomWidget
{
    Q_OBJECT
public:
    explicit tsColorSelect(QWidget* parent = nullptr, const char* name = nullptr);

    using QPushButton::update;
    void update(tsCustomView* view, tsProperty* property) override;
    std::optional<QString> description() const override;
    int editedPart() const override;

    // The colour shown (invalid when unbound or never entered).
    QColor color() const;
    // Writes a colour as the user's edit would.
    bool setColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;
    void showMixedWord() override { setText(mixedText()); }

private:
    void choose();
    void showColor();

    // What the swatch shows: its colour (invalid: no swatch) and frame colour.
    QColor shownColor;
    QColor shownFrame;
};
