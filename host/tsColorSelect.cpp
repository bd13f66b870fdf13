// SPDX-License-Identifier: MIT
#include "tsColorSelect.h"

#include "tsNumberText.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsToolBasedEditor.h"
#include "tsValueRange.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

// Shows a three-float value as a button with a painted swatch and the colour's name, and edits it
// through a colour dialog. A refresh from the view binds the value, then renews the tooltip and
// the swatch. A click runs the other way: the picked colour becomes text, is written through the
// base class, which notifies the view, and the button then repaints itself.
tsColorSelect::tsColorSelect(QWidget* parent, const char* name)
    : QPushButton(parent), tsCustomWidget(this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    connect(this, &QPushButton::clicked, this, &tsColorSelect::choose);
}

void tsColorSelect::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showDescription();
    showColor();
}

QColor tsColorSelect::color() const
{
    const guVec3f* c = propVal ? propVal->getVariant().getVec3f() : nullptr;
    return c ? QColor::fromRgbF(c->x, c->y, c->z) : QColor();
}

bool tsColorSelect::setColor(const QColor& c)
{
    if (!c.isValid())
        return false;
    const QByteArray text = tsNumberText::formatFloat(c.redF()) + ' ' + tsNumberText::formatFloat(c.greenF()) + ' '
        + tsNumberText::formatFloat(c.blueF());
    // Fails when nothing is bound or the value refuses the text; the old swatch then stays.
    if (!writeValue(text))
        return false;
    // The view does not refresh the widget that wrote, so the new colour must be shown from here.
    showColor();
    return true;
}

std::optional<QString> tsColorSelect::description() const
{
    const tsPropValSchema* schema = propVal ? propVal->getSchema() : nullptr;
    const guVec3f* c = schema ? schema->getDefault().getVec3f() : nullptr;
    // An empty text, unlike nullopt, still reaches the tooltip and clears one set for an earlier
    // value.
    if (!c)
        return QString();
    return tsValueRange::defaultTip(QColor::fromRgbF(c->x, c->y, c->z).name());
}

void tsColorSelect::choose()
{
    if (!propVal)
        return;
    const QColor picked = QColorDialog::getColor(color(), this, tr("Choose a colour"));
    // A cancelled dialog returns an invalid colour, and nothing is written.
    if (picked.isValid())
        setColor(picked);
}

void tsColorSelect::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // The swatch's frame takes the text colour of the palette.
    if (event->type() == QEvent::PaletteChange)
        showColor();
}

int tsColorSelect::editedPart() const
{
    return tsToolBasedEditor::WholeValue;
}

void tsColorSelect::showColor()
{
    // Mixed colours show as the word, without a swatch.
    const bool wasMixed = mixed;
    if (refreshMixed()) {
        if (!wasMixed || shownColor.isValid() || text() != mixedText()) {
            // writeValue clears the mixed flag before showColor runs, so wasMixed is false there;
            // the invalid colour kept here still forces the repaint.
            shownColor = QColor();
            setIcon(QIcon());
            setText(mixedText());
        }
        return;
    }
    const QColor c = color();
    const QColor frame = palette().color(QPalette::ButtonText);
    // Refreshes mostly change nothing: the swatch is painted again only for
    // another colour or another frame colour.
    if (c == shownColor && (!c.isValid() || frame == shownFrame) && !wasMixed)
        return;
    shownColor = c;
    shownFrame = frame;
    if (!c.isValid()) {
        setIcon(QIcon());
        setText(QString());
        return;
    }
    QPixmap swatch(32, 12);
    swatch.fill(c);
    // A frame in the text colour, so that a white or pale swatch shows on a
    // pale button.
    QPainter painter(&swatch);
    painter.setPen(frame);
    // A one-pixel pen draws a 31 by 11 rectangle over pixels 0 to 31 and 0 to 11, so the right and
    // bottom edges stay inside the pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    setText(c.name());
}
