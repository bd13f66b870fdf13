// SPDX-License-Identifier: MIT
#pragma once

#include "tsToolBasedEditor.h"
#include "tsWidgetList.h"
#include "tshost_global.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class tessoraWindow;
class tsCustomWidget;
class tsObject;
class tsProperty;
class tsPropVal;
class tsViewZoom;

// A custom property view: a scroll view whose contents (often one form) have
// a size of their own, independent of the widgets in them, with the bound
// widgets that show and edit the properties of the object on show.
//
// The scroll-view part keeps the classic model: children are placed at
// contents coordinates, the contents size is set explicitly
// (resizeContents) under the Manual policy or follows the one child under
// AutoOne, and viewportSize() tells the viewport size for given contents.
class TSHOST_EXPORT tsCustomView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum ResizePolicy { Manual, AutoOne };

    tsCustomView(tessoraWindow* window, tsToolBasedEditor* editor, QWidget* parent = nullptr);
    ~tsCustomView() override;

    using QAbstractScrollArea::update;
    // A non-null object becomes the object on show; then every bound widget
    // re-reads its value.
    virtual void update(tsObject* object, tsProperty* property);
    tsObject* getObject() const { return object; }
    // Several objects edited together: the first is the object on show, and
    // every edit made in the view is made in each of the others as well, as
    // one undo step; the bound widgets show a value that differs among them
    // as mixed. update() with another object edits that object alone.
    void showObjects(const std::vector<tsObject*>& objects);
    // The objects edited: the object on show first; empty before any.
    const std::vector<tsObject*>& getObjects() const { return objects; }
    bool editsSeveral() const { return objects.size() > 1; }
    // Runs what with each of the other objects edited together in turn as
    // the object on show, and then shows the first again: for a widget that
    // tells listeners of an edit (a panel's rule), so that they answer in
    // each object, each as it is.
    void forEachOtherObject(const std::function<void()>& what);
    // A host asks the view to make a new object of the kind it edits, and to
    // bring its screen forward. The stand-in editor has no such commands:
    // both do nothing here, and views that can serve them override them.
    virtual void createNewObject();
    virtual void displayScreen();

    // A bound widget wrote value: the editor takes it, and the other widgets
    // bound to the same property show it. The writer itself is not
    // refreshed, so that its cursor stays where the user is typing.
    virtual void notifyValueChange(tsPropVal* value, tsCustomWidget* widget);
    // Values of object were changed directly, or properties added or removed:
    // the editor takes it and the whole view is refreshed.
    virtual void notifyObjectChange(tsObject* object, tsCustomWidget* widget);
    // Ends the edit in progress in the view exactly as moving the focus away
    // would: the focused widget writes accepted text (it becomes its undo
    // step) or puts refused text back, and a table cell's open editor
    // commits and closes. The focus then comes back (for a cell, to its
    // table). For commands that read, write or replace the scene, so that
    // they see what the view shows.
    void commitEdit();

    const tsWidgetList& getWidgetList() const { return widgetList; }
    QSize getDesignSize() const { return designSize; }
    tessoraWindow* getMainWindow() const { return mainWindow; }
    tsToolBasedEditor* getEditor() const { return editor; }
    const QList<QWidget*>& getTabOrder() const { return tabOrder; }

    void addChild(QWidget* child, int x = 0, int y = 0);
    void setResizePolicy(ResizePolicy policy);
    void resizeContents(int width, int height);
    int contentsWidth() const { return contents.width(); }
    int contentsHeight() const { return contents.height(); }
    // The viewport size this view would have for contents of that size:
    // smaller than the frame's inside by each scroll bar the contents need.
    QSize viewportSize(int contentsWidth, int contentsHeight) const;

    // Scales the contents as a whole, fonts and fixed geometry together
    // (tsViewZoom): 1 shows them as made.
    void setZoom(qreal factor);
    qreal getZoom() const;

protected:
    void addToTabOrder(QWidget* widget);
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    tessoraWindow* mainWindow;
    tsWidgetList widgetList;
    QSize designSize;

private:
    // Scales the design size with the contents.
    friend class tsViewZoom;

    // The value of each other object edited together that the writer's edit
    // of value (of the object on show) is made in.
    std::vector<tsPropVal*> alikeValues(const tsPropVal* value, const tsCustomWidget* writer) const;
    void updateScrollBars();
    void setScrollSteps();
    void ensureVisible(const QWidget* widget);
    QPoint scrollOffset() const;

    QPointer<tsToolBasedEditor> editor;
    tsObject* object = nullptr;
    std::vector<tsObject*> objects;
    // Inside forEachOtherObject: what the view hears is about that object alone.
    bool visiting = false;
    bool refreshPending = false;
    QList<QWidget*> tabOrder;
    QSize contents;
    ResizePolicy policy = AutoOne;
    QPointer<QWidget> autoChild;
    std::unique_ptr<tsViewZoom> zoom;
    bool layingOut = false;
};
