// SPDX-License-Identifier: MIT
#include "tsCustomView.h"

#include "tsCustomWidget.h"
#include "tsObject.h"
#include "tsPropVal.h"
#include "tsProperty.h"
#include "tsToolBasedEditor.h"
#include "tsViewZoom.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

tsCustomView::tsCustomView(tessoraWindow* window, tsToolBasedEditor* editor, QWidget* parent)
    : QAbstractScrollArea(parent), mainWindow(window), editor(editor)
{
    setScrollSteps();
    // What takes the focus is scrolled into view, so that the user sees what
    // the keys change; a click finds it in view already.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && viewport()->isAncestorOf(now))
            ensureVisible(now);
    });
    // Undo and redo write values behind the widgets' backs.
    if (editor) {
        connect(editor, &tsToolBasedEditor::objectRestored, this, [this](tsObject* restored) {
            if (restored == object) {
                update(restored, nullptr);
            } else if (editsSeveral() && !refreshPending) {
                // Another object edited together, of a step that may hold
                // thousands: the view shows them all once, afterwards.
                refreshPending = true;
                QMetaObject::invokeMethod(this, [this] {
                    refreshPending = false;
                    if (editsSeveral())
                        update(nullptr, nullptr);
                }, Qt::QueuedConnection);
            }
        });
    }
}

tsCustomView::~tsCustomView()
{
    // The widgets outlive this part of the view, and a window going around
    // them still takes the focus from the one being edited, which ends its
    // edit then: it must not write into what is gone. Found among the
    // children, not in the list, which keeps a bound widget deleted before.
    for (QWidget* child : viewport()->findChildren<QWidget*>()) {
        if (auto* bound = dynamic_cast<tsCustomWidget*>(child))
            bound->leaveView();
    }
}

void tsCustomView::update(tsObject* o, tsProperty* property)
{
    if (o) {
        object = o;
        if (!visiting && (objects.empty() || objects.front() != o))
            objects.assign(1, o);
    }
    for (int i = 0; i < widgetList.count(); ++i)
        widgetList.at(i)->update(this, property);
    // After the widgets, which may fill in a vector never entered.
    if (o && editor)
        editor->showObject(o);
}

void tsCustomView::showObjects(const std::vector<tsObject*>& shown)
{
    if (shown.empty())
        return;
    objects = shown;
    update(objects.front(), nullptr);
}

void tsCustomView::forEachOtherObject(const std::function<void()>& what)
{
    if (objects.size() < 2 || visiting)
        return;
    const std::vector<tsObject*> edited = objects;
    visiting = true;
    for (size_t i = 1; i < edited.size(); ++i) {
        object = edited[i];
        what();
    }
    visiting = false;
    update(edited.front(), nullptr);
}

void tsCustomView::createNewObject()
{
}

void tsCustomView::displayScreen()
{
}

void tsCustomView::notifyValueChange(tsPropVal* value, tsCustomWidget* writer)
{
    // A widget may write a value in place, through getVariant(): the object
    // learns of it here, so that a copy of its values taken at the old
    // revision (what undo compares with) is not taken as current, and the
    // scene's index of references files a reference under its new text.
    tsProperty* property = value ? value->getProperty() : nullptr;
    if (value)
        value->writtenInPlace();
    if (editor && editsSeveral() && !visiting && property && property->getObject() == object)
        editor->notifyValueChange(value, writer, alikeValues(value, writer),
                                  writer ? writer->editedPart() : tsToolBasedEditor::ChangedComponents);
    else if (editor)
        editor->notifyValueChange(value, writer);
    if (!property)
        return;
    // By the values' addresses: a widget not refreshed since (hidden, say)
    // may still hold a value that is gone, and must not be read through.
    for (int i = 0; i < widgetList.count(); ++i) {
        tsCustomWidget* w = widgetList.at(i);
        const tsPropVal* bound = w->getPropVal();
        bool onProperty = false;
        for (int v = 0; bound && !onProperty && v < property->getNumPropVals(); ++v)
            onProperty = property->getPropVal(v) == bound;
        if (w != writer && onProperty)
            w->update(this, property);
    }
}

void tsCustomView::notifyObjectChange(tsObject* o, tsCustomWidget* writer)
{
    if (o)
        o->touch();
    // A widget's change of the object on show is made in the others too; a
    // change no widget made is the panel's own, for this object alone.
    if (editor && editsSeveral() && !visiting && o == object && writer) {
        for (size_t i = 1; i < objects.size(); ++i) {
            editor->showObject(objects[i]); // as it was, for undo
            writer->carryChange(o, objects[i]);
        }
        editor->notifyObjectsChange(objects, writer);
    } else if (editor) {
        editor->notifyObjectChange(o, writer);
    }
    update(nullptr, nullptr);
}

std::vector<tsPropVal*> tsCustomView::alikeValues(const tsPropVal* value, const tsCustomWidget* writer) const
{
    // A widget finds its value in each object by its tag; a table's cell,
    // or a value no widget wrote, lies at the same place in each.
    const tsProperty* property = value->getProperty();
    const char* call = property->getName();
    int entry = 0;
    while (object->getEntry(call, entry) && object->getEntry(call, entry) != property)
        ++entry;
    int index = 0;
    while (index < property->getNumPropVals() && property->getPropVal(index) != value)
        ++index;
    const bool byTag = writer && !writer->isArrayWidget() && writer->getApiCall();
    std::vector<tsPropVal*> alike;
    alike.reserve(objects.size() - 1);
    for (size_t i = 1; i < objects.size(); ++i) {
        if (byTag) {
            alike.push_back(writer->valueOf(objects[i]));
        } else {
            const tsProperty* same = objects[i]->getEntry(call, entry);
            alike.push_back(same ? same->getPropVal(index) : nullptr);
        }
    }
    return alike;
}


void tsCustomView::commitEdit()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !viewport()->isAncestorOf(focused))
        return;
    // Every kind of widget, item views' cell editors included, ends its
    // edit when it loses the focus: that is the one way to end them all.
    QPointer<QWidget> back = focused;
    focused->clearFocus();
    // A cell editor is hidden as its edit ends: the nearest widget around it
    // that takes the focus gets it.
    const auto takesFocus = [](const QWidget* w) {
        const bool putAway = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        return !putAway && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
    };
    while (back && back != viewport() && !takesFocus(back))
        back = back->parentWidget();
    if (back && back != viewport())
        back->setFocus(Qt::OtherFocusReason);
}

void tsCustomView::addChild(QWidget* child, int x, int y)
{
    // A child made in the viewport shows with it; one moved here from
    // elsewhere was hidden by the move.
    if (child->parentWidget() != viewport()) {
        child->setParent(viewport());
        child->show();
    }
    child->move(QPoint(x, y) - scrollOffset());
    if (policy == AutoOne && !autoChild) {
        autoChild = child;
        child->installEventFilter(this);
        resizeContents(child->width(), child->height());
    }
}

void tsCustomView::setResizePolicy(ResizePolicy value)
{
    policy = value;
    if (policy == Manual && autoChild) {
        autoChild->removeEventFilter(this);
        autoChild = nullptr;
    }
}

void tsCustomView::resizeContents(int width, int height)
{
    contents = QSize(qMax(0, width), qMax(0, height));
    updateScrollBars();
}

QSize tsCustomView::viewportSize(int w, int h) const
{
    const QRect inside = contentsRect();
    int vw = inside.width();
    int vh = inside.height();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Qt::ScrollBarPolicy hp = horizontalScrollBarPolicy();
    const Qt::ScrollBarPolicy vp = verticalScrollBarPolicy();
    bool needV = vp == Qt::ScrollBarAlwaysOn || (vp == Qt::ScrollBarAsNeeded && h > vh);
    const bool needH = hp == Qt::ScrollBarAlwaysOn || (hp == Qt::ScrollBarAsNeeded && w > vw - (needV ? extent : 0));
    // A horizontal bar takes height, which can make a vertical one necessary.
    if (!needV && needH && vp == Qt::ScrollBarAsNeeded && h > vh - extent)
        needV = true;
    if (needV)
        vw -= extent;
    if (needH)
        vh -= extent;
    return QSize(qMax(0, vw), qMax(0, vh));
}

void tsCustomView::setZoom(qreal factor)
{
    if (!zoom && factor == 1.0)
        return;
    if (!zoom)
        zoom = std::make_unique<tsViewZoom>(*this);
    zoom->setFactor(factor);
}

qreal tsCustomView::getZoom() const
{
    return zoom ? zoom->factor() : 1.0;
}

void tsCustomView::addToTabOrder(QWidget* widget)
{
    if (!tabOrder.isEmpty())
        QWidget::setTabOrder(tabOrder.last(), widget);
    tabOrder.append(widget);
}

void tsCustomView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void tsCustomView::scrollContentsBy(int dx, int dy)
{
    // Moves the children with the pixels.
    viewport()->scroll(dx, dy);
}

bool tsCustomView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == autoChild && event->type() == QEvent::Resize)
        resizeContents(autoChild->width(), autoChild->height());
    return QAbstractScrollArea::eventFilter(watched, event);
}

void tsCustomView::ensureVisible(const QWidget* widget)
{
    const QRect shown(widget->mapTo(viewport(), QPoint(0, 0)), widget->size());
    // Along one axis: scrolls the least that shows the widget with a margin,
    // its start first where it is longer than the room.
    const auto bring = [](QScrollBar* bar, int start, int length, int room) {
        const int margin = 10;
        if (start < 0)
            bar->setValue(bar->value() + start - margin);
        else if (start + length > room)
            bar->setValue(bar->value() + qMin(start, start + length - room + margin));
    };
    bring(horizontalScrollBar(), shown.left(), shown.width(), viewport()->width());
    bring(verticalScrollBar(), shown.top(), shown.height(), viewport()->height());
}

// A wheel notch, or a scroll bar's arrow, moves the form by lines of text,
// not by a pixel a line.
void tsCustomView::setScrollSteps()
{
    const int line = fontMetrics().lineSpacing();
    horizontalScrollBar()->setSingleStep(line);
    verticalScrollBar()->setSingleStep(line);
}

void tsCustomView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setScrollSteps();
}

void tsCustomView::updateScrollBars()
{
    if (layingOut)
        return;
    const QSize port = viewportSize(contents.width(), contents.height());
    horizontalScrollBar()->setRange(0, qMax(0, contents.width() - port.width()));
    horizontalScrollBar()->setPageStep(port.width());
    verticalScrollBar()->setRange(0, qMax(0, contents.height() - port.height()));
    verticalScrollBar()->setPageStep(port.height());
    // The scroll area shows and hides its bars later, from a queued signal;
    // lay them out now, so that the viewport has its final size when the
    // view's resize handling reads it.
    if (viewport()->size() != port && isVisible()) {
        layingOut = true;
        setViewportMargins(0, 0, 0, 0);
        layingOut = false;
    }
}

QPoint tsCustomView::scrollOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}
