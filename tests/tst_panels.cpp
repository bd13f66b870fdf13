// SPDX-License-Identifier: MIT
// The four panels: what each binds, in which order, its tab stops, its
// form, the resize rule, and that edits through it reach the object.
#include "krCustomViewFactory.h"
#include "krOverlay2DImageImpl.h"
#include "krOverlay2DLineStripImpl.h"
#include "krOverlay2DTextImpl.h"
#include "krOverlayPointToPointImpl.h"
#include "tstPanelTables.h"
#include "tstPanelFixture.h"
#include "tsArray.h"
#include "tsDropList.h"
#include "tsLabel.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"
#include "tsSlider.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QPointer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>

#include <type_traits>

// The host's view operations that no panel has a use for are the base's.
static_assert(std::is_same_v<decltype(&krOverlay2DImageImpl::createNewObject), void (tsCustomView::*)()>);
// Taking the address of an inherited member gives a pointer to a member of the class that declares
// it. The type stays tsCustomView's as long as the panel class does not declare the function
// itself; an override in a panel would change the type and stop the build here.
static_assert(std::is_same_v<decltype(&krOverlay2DLineStripImpl::displayScreen), void (tsCustomView::*)()>);
static_assert(std::is_same_v<decltype(&krOverlay2DTextImpl::createNewObject), void (tsCustomView::*)()>);
static_assert(std::is_same_v<decltype(&krOverlayPointToPointImpl::displayScreen), void (tsCustomView::*)()>);

namespace {

// Builds the fixture from a row of the panel table. The optional calls are JSON text,
// comma-separated arrays such as ["setEnable", "true"], that give the object its starting values.
struct Opened : tstPanelFixture
{
    explicit Opened(const tstPanel& p, const QByteArray& calls = QByteArray()) : tstPanelFixture(p.className, calls) {}
};

// Looks a table row up by the text of its class name. The result refers into what tstPanels()
// returns, so that table must outlive the call. An unknown name ends the program through qFatal,
// which is why no return follows it.
const tstPanel& panelFor(const QByteArray& className)
{
    for (const tstPanel& p : tstPanels()) {
        if (className == p.className)
            return p;
    }
    qFatal("no such panel");
}

} // namespace

// Qt Test pairs a test with its data by name, so each test that runs once per panel needs its own
// _data slot, and these forward to eachPanel_data. Slots whose name ends in _data are not run as
// tests, so eachPanel_data needs no test of its own.
class tst_panels : public QObject
{
    Q_OBJECT
private slots:
    void eachPanel_data();
    void widgetList_data() { eachPanel_data(); }
    void widgetList();
    void tabOrder_data() { eachPanel_data(); }
    void tabOrder();
    void form_data() { eachPanel_data(); }
    void form();
    void bannerColors_data() { eachPanel_data(); }
    void bannerColors();
    void resizeRule_data();
    void resizeRule();
    void arrayColumns();
    void fontTable();
    void slidersAsBuilt_data();
    void slidersAsBuilt();
    void originCaptionsAsBuilt_data();
    void originCaptionsAsBuilt();
    void referencesListTheirClass_data() { eachPanel_data(); }
    void referencesListTheirClass();
    void editsReachTheObject();
    void channelListedTwiceUntickedOnce();
    void channelListWithoutValue();
    void createAndDestroyMany_data() { eachPanel_data(); }
    void createAndDestroyMany();
    void zoomScalesThePanelAsAWhole_data() { eachPanel_data(); }
    void zoomScalesThePanelAsAWhole();
    void valuesShowWholeUnderEachStyle_data();
    void valuesShowWholeUnderEachStyle();
};

// A row carries only the class name, which also serves as the row's name in the output; the tests
// fetch the full expectations with panelFor.
void tst_panels::eachPanel_data()
{
    QTest::addColumn<QByteArray>("className");
    for (const tstPanel& p : tstPanels())
        QTest::newRow(p.className) << QByteArray(p.className);
}

void tst_panels::widgetList()
{
    QFETCH(QByteArray, className);
    const tstPanel& expected = panelFor(className);
    Opened o(expected);
    const tsWidgetList& list = o.view->getWidgetList();
    // The counts must agree first, since the loop below indexes both lists with the same i. That
    // shared index is also what checks the order of the bindings.
    QCOMPARE(list.count(), expected.bindings.size());
    for (int i = 0; i < list.count(); ++i) {
        const tstBound& b = expected.bindings[i];
        const tsCustomWidget* w = list.at(i);
        // Names the failing entry by its position counted from 1 and its widget, since a loop
        // index alone would not show which binding went wrong.
        const QByteArray where = QByteArray::number(i + 1) + ' ' + b.widget;
        QVERIFY2(w->getWidget()->objectName() == QLatin1String(b.widget), where);
        // Compares the exact runtime class. A qobject_cast would also accept a subclass of the
        // expected one.
        QVERIFY2(qstrcmp(w->getWidget()->metaObject()->className(), b.boundClass) == 0, where);
        QVERIFY2(qstrcmp(w->getApiClass(), b.apiClass) == 0, where);
        QVERIFY2(qstrcmp(w->getApiCall(), b.apiCall) == 0, where);
        QVERIFY2(qstrcmp(w->getApiArg(), b.apiArg) == 0, where);
        QVERIFY2(!w->getKey(), where);
        // The form member now names the bound widget: it is the one child of that name.
        QVERIFY2(o.form()->findChildren<QWidget*>(QLatin1String(b.widget)).size() == 1, where);
    }
    // Labels outside the table stay plain labels.
    for (QLabel* label : o.form()->findChildren<QLabel*>()) {
        const bool bound = std::any_of(expected.bindings.begin(), expected.bindings.end(),
                                       [&](const tstBound& b) { return label->objectName() == QLatin1String(b.widget); });
        // The comparison works both ways: a label in the table must be a tsLabel, and a label that
        // is not in it must not be.
        QVERIFY2(bound == (qobject_cast<tsLabel*>(label) != nullptr), qPrintable(label->objectName()));
    }
}

void tst_panels::tabOrder()
{
    QFETCH(QByteArray, className);
    const tstPanel& expected = panelFor(className);
    Opened o(expected);
    // Tab passes over disabled and hidden widgets, so the panel first gets its object and is then
    // shown at a size of its own. An update can change what is enabled, as channelListWithoutValue
    // shows for the channel list.
    o.view->update(o.fixture.object, nullptr);
    o.view->resize(900, 600);
    o.view->show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // walk below has to wait for activation.
    QApplication::setActiveWindow(o.view.get());
    QVERIFY(QTest::qWaitForWindowActive(o.view.get()));

    // Checks the recorded order first and the real one after it: the list alone would not prove
    // that the Tab key follows it.
    QCOMPARE(o.view->getTabOrder().size(), expected.tabStops.size());
    for (int i = 0; i < expected.tabStops.size(); ++i)
        QCOMPARE(o.view->getTabOrder()[i], o.widget(expected.tabStops[i]));

    o.widget(expected.tabStops.first())->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < expected.tabStops.size(); ++i) {
        QWidget* stop = o.widget(expected.tabStops[i]);
        QWidget* focus = QApplication::focusWidget();
        // A composite widget may hand its focus to an inner one through a focus proxy, so either
        // counts as the stop. The key then goes to the widget that really has the focus, and the
        // next turn checks where it led. Where the Tab from the last stop leads is not checked.
        QVERIFY2(focus == stop || focus == stop->focusProxy(), expected.tabStops[i]);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void tst_panels::form()
{
    QFETCH(QByteArray, className);
    const tstPanel& expected = panelFor(className);
    Opened o(expected);
    QWidget* form = o.form();
    QCOMPARE(QByteArray(form->metaObject()->className()), QByteArray(expected.formClass));
    QCOMPARE(form->objectName(), QLatin1String(expected.formClass));
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    // Measured before the panel is shown or resized, so this is the frame as the form made it and
    // not as the resize rule stretches it.
    QCOMPARE(form->findChild<QFrame*>(QStringLiteral("MainFrame"))->size(), expected.designSize);
    QCOMPARE(o.view->getDesignSize(), expected.designSize);
    // The contents hold the main frame and its 10-pixel margin on each side.
    QCOMPARE(o.view->contentsWidth(), expected.designSize.width() + 20);
    // For a design size of 400 x 300 the contents are 420 x 320.
    QCOMPARE(o.view->contentsHeight(), expected.designSize.height() + 20);
    QCOMPARE(form->pos(), QPoint(0, 0));

    // A form made on its own: its initial size, and its class name when it gets no name.
    std::unique_ptr<QWidget> alone(qobject_cast<QWidget*>(form->metaObject()->newInstance()));
    // newInstance() returns null unless the form has an invokable constructor that takes no
    // arguments, so these checks apply only to forms that offer one. The form has no parent, so
    // the unique_ptr owns it.
    if (alone) {
        QCOMPARE(alone->objectName(), QLatin1String(expected.formClass));
        QCOMPARE(alone->size(), expected.formSize);
    }
}

void tst_panels::bannerColors()
{
    QFETCH(QByteArray, className);
    Opened o(panelFor(className));
    // The colors are read from the window and not from the panel, with no update or show in
    // between: opening the panel has to be enough.
    const auto& colors = o.fixture.window.getBannerColors();
    QCOMPARE(colors[0], QColor(255, 0, 0));
    QCOMPARE(colors[1], QColor(0, 255, 0));
    QCOMPARE(colors[2], QColor(Qt::white));
}

void tst_panels::resizeRule_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QSize>("extra"); // panel size beyond the design size
    // The extra is measured against the 20 pixels that the two margins take. With a design of 400
    // x 300 the contents need 420 x 320: an extra of 10 gives 410 x 310 and needs both scroll
    // bars, while 25 gives 425 x 325 and needs none. The last two rows mix the signs, so that one
    // direction scrolls while the other has room to spare.
    for (const tstPanel& p : tstPanels()) {
        QTest::addRow("%s smaller", p.className) << QByteArray(p.className) << QSize(-200, -150);
        QTest::addRow("%s within the margin", p.className) << QByteArray(p.className) << QSize(10, 10);
        QTest::addRow("%s just larger", p.className) << QByteArray(p.className) << QSize(25, 25);
        QTest::addRow("%s larger", p.className) << QByteArray(p.className) << QSize(120, 90);
        QTest::addRow("%s narrow and tall", p.className) << QByteArray(p.className) << QSize(-150, 100);
        QTest::addRow("%s wide and low", p.className) << QByteArray(p.className) << QSize(150, -100);
    }
}

// The form fills the viewport that the scroll bars leave, its main frame
// that less the margin, and scrolled to the end the whole frame can be seen.
void tst_panels::resizeRule()
{
    QFETCH(QByteArray, className);
    QFETCH(QSize, extra);
    const tstPanel& expected = panelFor(className);
    Opened o(expected);
    const QSize design = expected.designSize;
    const QSize margins(20, 20);
    // The frame's own border adds to the panel's outer size.
    const QSize frame = o.view->size() - o.view->contentsRect().size();
    // Adding the border makes the area inside it exactly the design size plus the extra, whatever
    // border the style draws.
    o.view->resize(design + extra + frame);
    o.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(o.view.get()));

    QWidget* form = o.form();
    QWidget* mainFrame = form->findChild<QWidget*>(QStringLiteral("MainFrame"));
    QWidget* viewport = o.view->viewport();
    QVERIFY(form->isVisible());
    // Scroll bars appear and the form is resized through events after the show, so the size is
    // polled. expandedTo takes the larger value in each direction: a viewport of 600 x 200 with
    // contents of 420 x 320 gives a form of 600 x 320.
    QTRY_COMPARE(form->size(), viewport->size().expandedTo(design + margins));
    const QSize port = viewport->size();
    // The view's own forecast of the viewport for these contents must match the viewport it ended
    // up with.
    QCOMPARE(port, o.view->viewportSize(o.view->contentsWidth(), o.view->contentsHeight()));
    QCOMPARE(mainFrame->size(), (port - margins).expandedTo(design));
    QCOMPARE(mainFrame->pos(), QPoint(10, 10));
    QCOMPARE(QSize(o.view->contentsWidth(), o.view->contentsHeight()), design + margins);
    // Judged by the settled viewport and not by the requested size, because one scroll bar takes
    // room from the other direction and can make the second bar necessary.
    QCOMPARE(o.view->horizontalScrollBar()->isVisible(), port.width() < design.width() + 20);
    QCOMPARE(o.view->verticalScrollBar()->isVisible(), port.height() < design.height() + 20);
    // With more than the margins to spare both ways there is no lower bound at work, so form and
    // frame follow the viewport exactly.
    if (extra.width() > 20 && extra.height() > 20) {
        QCOMPARE(form->size(), port);
        QCOMPARE(mainFrame->size(), port - margins);
    }

    o.view->horizontalScrollBar()->setValue(o.view->horizontalScrollBar()->maximum());
    o.view->verticalScrollBar()->setValue(o.view->verticalScrollBar()->maximum());
    // QRect's bottomRight() is the last pixel inside the rectangle, x = 399 for a frame 400 wide,
    // so the contains() test below asks for that very pixel to be visible. A scroll range that is
    // too short would leave it outside.
    const QPoint bottomRight = mainFrame->mapTo(viewport, mainFrame->rect().bottomRight());
    QVERIFY2(viewport->rect().contains(bottomRight),
             qPrintable(QStringLiteral("(%1, %2) outside %3 x %4")
                            .arg(bottomRight.x()).arg(bottomRight.y()).arg(port.width()).arg(port.height())));
}

void tst_panels::arrayColumns()
{
    Opened strip(panelFor("Overlay2DLineStrip"));
    auto* points = qobject_cast<tsArray*>(strip.widget("PointsArray"));
    QVERIFY(points);
    QCOMPARE(points->columnCount(), 2);
    // The two columns differ only in their titles; widget type and width are expected to be the
    // same.
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(points->columnTitle(c), c == 0 ? QStringLiteral("X") : QStringLiteral("Y"));
        QCOMPARE(int(points->columnWidgetType(c)), 0);
        QCOMPARE(points->columnWidth(c), -1.0f);
    }
    Opened image(panelFor("Overlay2DImage"));
    auto* images = qobject_cast<tsArray*>(image.widget("ImagesArray"));
    QCOMPARE(images->columnCount(), 1);
    QCOMPARE(images->columnTitle(0), QStringLiteral("Image Files"));
    QCOMPARE(int(images->columnWidgetType(0)), 3);
    QCOMPARE(images->columnWidth(0), -1.0f);
}

void tst_panels::fontTable()
{
    Opened o(panelFor("Overlay2DText"));
    auto* fonts = qobject_cast<tsDropList*>(o.widget("FontComboBox"));
    QVERIFY(fonts);
    QVERIFY(!fonts->isEditable());
    const QStringList texts = { "Arial", "Arial Black", "Arial Narrow", "Courier", "Garamond",
                                "Impact", "Tahoma", "Times", "Verdana", "System" };
    QCOMPARE(fonts->count(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(fonts->itemText(i), texts[i]);
        // The item's data is the argument written to the object, derived from the visible text:
        // "Arial Narrow" becomes "FONT_TYPE_ARIAL_NARROW".
        QCOMPARE(fonts->itemData(i).toString(),
                 QStringLiteral("FONT_TYPE_") + texts[i].toUpper().replace(QLatin1Char(' '), QLatin1Char('_')));
    }
    o.view->update(o.fixture.object, nullptr);
    fonts->setCurrentIndex(2);
    // Setting the index from code does not send activated(), which a combo box keeps for a user's
    // choice, so the signal is sent by hand.
    emit fonts->activated(2);
    QCOMPARE(o.fixture.text("setFontType"), QByteArray("FONT_TYPE_ARIAL_NARROW"));
    QCOMPARE(fonts->currentText(), QStringLiteral("Arial Narrow"));

    auto* height = qobject_cast<QSpinBox*>(o.widget("FontHeightSpinBox"));
    // Here setValue() is enough, since a spin box reports a changed value whether it comes from
    // the user or from code.
    height->setValue(48);
    QCOMPARE(o.fixture.text("setFontTypeHeight"), QByteArray("48"));
}

void tst_panels::slidersAsBuilt_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    // Both panels have the offset sliders, but the size sliders below belong to the image panel
    // only and start at 0, as a size has no negative half.
    for (const char* panel : { "Overlay2DImage", "Overlay2DText" }) {
        for (const char* name : { "XOffsetSlider", "YOffsetSlider" })
            QTest::addRow("%s %s", panel, name) << QByteArray(panel) << QString::fromLatin1(name) << -100 << 100 << 20;
    }
    for (const char* name : { "XSizeSlider", "YSizeSlider" })
        QTest::addRow("Overlay2DImage %s", name) << QByteArray("Overlay2DImage") << QString::fromLatin1(name) << 0 << 100 << 10;
}

void tst_panels::slidersAsBuilt()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, slider);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    Opened o(panelFor(className));
    auto* s = qobject_cast<tsSlider*>(o.widget(qPrintable(slider)));
    QVERIFY(s);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->singleStep(), 1);
    QCOMPARE(s->pageStep(), pageStep);
    // Divided by this scale, the offset range of -100 to 100 is -1 to 1, the same ends that
    // originCaptionsAsBuilt expects in the captions.
    QCOMPARE(s->getScale(), 100);
    QCOMPARE(s->orientation(), Qt::Horizontal);
}

void tst_panels::originCaptionsAsBuilt_data()
{
    // Only the two panels with offset sliders have these captions, so the rows are listed here and
    // not taken from the whole table.
    QTest::addColumn<QByteArray>("className");
    QTest::newRow("image") << QByteArray("Overlay2DImage");
    QTest::newRow("text") << QByteArray("Overlay2DText");
}

void tst_panels::originCaptionsAsBuilt()
{
    QFETCH(QByteArray, className);
    Opened o(panelFor(className));
    // Until the host's first update the captions are the form's.
    for (const char* name : { "XOffsetMinLabel", "YOffsetMinLabel" })
        QCOMPARE(qobject_cast<QLabel*>(o.widget(name))->text(), QStringLiteral("-1"));
    for (const char* name : { "XOffsetMaxLabel", "YOffsetMaxLabel" })
        QCOMPARE(qobject_cast<QLabel*>(o.widget(name))->text(), QStringLiteral("1"));
}

// Every object selector offers the scene's transforms and every channel
// list its channels, whatever the call they are bound to.
void tst_panels::referencesListTheirClass()
{
    QFETCH(QByteArray, className);
    Opened o(panelFor(className));
    o.view->update(o.fixture.object, nullptr);
    const QList<tsSingleRef*> selectors = o.form()->findChildren<tsSingleRef*>();
    // Without this, a panel in which no selector was found would pass the loop below with nothing
    // checked.
    QVERIFY(!selectors.isEmpty());
    for (tsSingleRef* ref : selectors) {
        const QByteArray where = ref->objectName().toLatin1();
        QVERIFY2(qstrcmp(ref->getChildClass(), "Transform") == 0, where);
        QStringList entries;
        for (int i = 0; i < ref->count(); ++i)
            entries << ref->itemText(i);
        // The order counts as well as the names: "(none)" comes first, then the objects.
        // editsReachTheObject relies on Ball being entry 2.
        QVERIFY2(entries == QStringList({ QStringLiteral("(none)"), QStringLiteral("Camera"), QStringLiteral("Ball") }),
                 where + ": " + entries.join(QLatin1Char(',')).toLatin1());
        QCOMPARE(ref->itemData(0).toString(), QString()); // "no object" stores the empty reference
    }
    const QList<tsRefListBox*> lists = o.form()->findChildren<tsRefListBox*>();
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists[0]->getChildClass(), "Channel");
    // The channel list has one row per channel and, unlike the selectors, no "(none)" entry:
    // ticking nothing already says that.
    QCOMPARE(lists[0]->count(), 2);
    QCOMPARE(lists[0]->item(0)->text(), QStringLiteral("Main"));
    QCOMPARE(lists[0]->item(1)->text(), QStringLiteral("Replay"));
}

void tst_panels::editsReachTheObject()
{
    // The object starts enabled so that the click below is a real change, from "true" to "false".
    Opened o(panelFor("OverlayPointToPoint"), R"(["setEnable", "true"])");
    o.view->update(o.fixture.object, nullptr);
    // Attached after the update, so that only the edits are counted and not signals from loading
    // the values.
    QSignalSpy spy(&o.fixture.editor, &tsToolBasedEditor::valueChanged);
    auto* enable = qobject_cast<QCheckBox*>(o.widget("EnabledCheckBox"));
    QVERIFY(enable->isChecked());
    enable->click();
    QCOMPARE(o.fixture.text("setEnable"), QByteArray("false"));
    QCOMPARE(spy.count(), 1);
    // The signal's second argument names the widget that was edited. QCheckBox and tsCustomWidget
    // are not related by inheritance, so dynamic_cast is needed to cross from one base of the
    // object to the other before the pointers can be compared.
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), dynamic_cast<tsCustomWidget*>(enable));

    auto* head = qobject_cast<tsSingleRef*>(o.widget("Object1Ref"));
    QCOMPARE(head->getChildClass(), "Transform");
    QCOMPARE(head->findText(QStringLiteral("Ball")), 2);
    // The current index is not moved here, so the selector has to go by the index in the signal.
    // Entry 2 is Ball, stored with its class as "Transform::Ball".
    emit head->activated(2);
    QCOMPARE(o.fixture.text("setHead"), QByteArray("Transform::Ball"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(qobject_cast<tsRefListBox*>(o.widget("ChannelsRefs"))->getChildClass(), "Channel");
}

void tst_panels::channelListedTwiceUntickedOnce()
{
    // Main is listed twice, with Replay between the two, so removing only the first match, or only
    // neighbouring ones, would leave a Main behind.
    Opened o(panelFor("Overlay2DText"), R"(["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"],
                                           ["addChannel", "Channel::Main"])");
    QVERIFY(o.fixture.loaded);
    o.view->update(o.fixture.object, nullptr);
    auto* channels = qobject_cast<tsRefListBox*>(o.widget("ChannelsRefs"));
    QCOMPARE(channels->item(0)->checkState(), Qt::Checked);
    QSignalSpy spy(&o.fixture.editor, &tsToolBasedEditor::objectChanged);
    // Unticking must take out both Main entries: of three calls one is left, Replay. The box must
    // not tick itself again from a leftover entry, and the two removals must be announced as a
    // single change.
    channels->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(o.fixture.object->getNumEntries("addChannel"), 1);
    QCOMPARE(o.fixture.text("addChannel"), QByteArray("Channel::Replay"));
    QCOMPARE(channels->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(spy.count(), 1);
}

// A class whose channel call holds no value: the list cannot name a
// channel, so it is disabled and offers none to tick.
void tst_panels::channelListWithoutValue()
{
    // Passes the fixture a class description of its own, in which addChannel can be repeated but
    // has no arguments. The panel is therefore made directly through the factory instead of
    // through Opened.
    tstSceneFixture f("Overlay2DText", QByteArray(),
                      R"({ "name": "Overlay2DText", "calls": [ { "call": "addChannel", "repeat": true, "args": [] } ] })");
    QVERIFY(f.loaded);
    // Declared after the fixture, so the panel is destroyed before the window and the editor it
    // was given.
    std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(f.object->getClassInfo(), &f.window, &f.editor));
    panel->update(f.object, nullptr);
    auto* channels = panel->findChild<tsRefListBox*>(QStringLiteral("ChannelsRefs"));
    QVERIFY(!channels->isEnabled());
    QCOMPARE(channels->count(), 0);
    // Showing the object must not write to it: the disabled list leaves it without channel calls.
    QCOMPARE(f.object->getNumEntries("addChannel"), 0);
}

// One fixture serves all 1000 turns. Each panel is destroyed before the next one is made, while
// the window, the editor and the object live on, so anything a dead panel left attached to them
// would still be there when the following panels are created and updated.
void tst_panels::createAndDestroyMany()
{
    QFETCH(QByteArray, className);
    tstSceneFixture f(className.constData());
    for (int i = 0; i < 1000; ++i) {
        std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(f.object->getClassInfo(), &f.window, &f.editor));
        QVERIFY(panel);
        panel->update(f.object, nullptr);
    }
}

namespace {

// Whether the box leaves its text the room to show whole, by the frame
// margins and padding of the style it is drawn with.
bool showsWhole(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    // A box without a frame must report a line width of 0, or the style would take off a border
    // that is not drawn.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box) - box->textMargins();
    const int padding = 2 * 2; // the line edit's own margin on each side
    // With 60 pixels of room, 56 are left for the text: a text 56 wide fits and one of 57 does
    // not.
    return room.width() - padding >= box->fontMetrics().horizontalAdvance(box->text());
}

// Both arrows of the spin box have room of their own.
bool hasArrows(const QSpinBox* spin)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    // The style lays out the parts named in the option, so all of them are asked for before the
    // rectangles are queried.
    option.subControls = QStyle::SC_All;
    option.frame = spin->hasFrame();
    const QStyle* style = spin->style();
    const QRect up = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    const QRect down = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spin);
    const QRect field = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
    // Arrows above one another and side by side both pass, since styles differ in this. What
    // counts is at least 6 pixels each way and no overlap between the arrows or with the number
    // field.
    return up.width() >= 6 && up.height() >= 6 && down.width() >= 6 && down.height() >= 6 && !up.intersects(down)
        && !field.intersects(up) && !field.intersects(down);
}

} // namespace

// Fonts and fixed geometry grow together, edge by edge, the design size and
// the resize rule's margin with them; back at 100% everything is as made.
void tst_panels::zoomScalesThePanelAsAWhole()
{
    QFETCH(QByteArray, className);
    tstPanelFixture p(className.constData());
    p.refresh();
    QWidget* form = p.form();
    auto* frame = p.widget("MainFrame");
    struct Placed
    {
        // Becomes null if the widget is destroyed in the meantime, where a plain pointer would
        // dangle. The geometry beside it is the one at 100%.
        QPointer<QWidget> widget;
        QRect geometry;
    };
    std::vector<Placed> placed;
    // The widgets the form places: those whose every holder up to the main
    // frame is a plain frame or widget.
    const auto isPlaced = [frame](const QWidget* w) {
        // The walk starts at the parent and ends at the main frame, so a direct child passes at
        // once. It ends only for descendants of the frame, which is what the loop below hands in.
        for (const QWidget* up = w->parentWidget(); up != frame; up = up->parentWidget()) {
            const QMetaObject* m = up->metaObject();
            // Compares the exact class: a subclass of QFrame or QWidget arranges its own children,
            // such as the line edit inside a spin box, and their geometry need not scale edge by
            // edge.
            if (m != &QFrame::staticMetaObject && m != &QWidget::staticMetaObject)
                return false;
        }
        return true;
    };
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        // A combo box's popup can be a child in the object tree and still be a window, which the
        // form does not place.
        if (!w->isWindow() && isPlaced(w))
            placed.push_back({ w, w->geometry() });
    }
    QVERIFY(placed.size() > 10);
    const QRect frameAsMade = frame->geometry();
    const QSize design = p.view->getDesignSize();
    const qreal points = form->font().pointSizeF();
    const auto at = [](int v, qreal z) { return int(std::lround(v * z)); };

    // Both zooms are measured against the geometry at 100%, so going from 1.5 to 2.0 must not
    // carry over rounding from the step before.
    for (const qreal zoom : { 1.5, 2.0 }) {
        p.view->setZoom(zoom);
        QCOMPARE(p.view->getZoom(), zoom);
        QCOMPARE(form->font().pointSizeF(), points * zoom);
        QCOMPARE(p.view->getDesignSize(), QSize(at(design.width(), zoom), at(design.height(), zoom)));
        for (const Placed& w : placed) {
            const QRect g = w.geometry;
            // Each edge is rounded, not the width, so neighbours stay flush. At 1.5, left 5 and
            // width 11 give edges 8 and 24, a width of 16, though 16.5 alone would round to 17; a
            // neighbour starting at 16 also lands on 24. The -1 is there because QRect's second
            // corner is the last pixel inside.
            const QRect want(QPoint(at(g.left(), zoom), at(g.top(), zoom)),
                             QPoint(at(g.left() + g.width(), zoom) - 1, at(g.top() + g.height(), zoom) - 1));
            QVERIFY2(w.widget->geometry() == want, qPrintable(w.widget->objectName()));
            // The font reaches every widget, fixed or laid out inside a widget.
            QCOMPARE(w.widget->font().pointSizeF(), points * zoom);
        }
        // The margin around the main frame grows too: a wide view leaves the
        // frame's own distance from the left at the right.
        p.view->resize(2 * p.view->getDesignSize());
        // Twice the design size leaves the main frame room to stretch, so the margin at the right
        // comes from the resize rule and not from the design size.
        p.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.view.get()));
        QCOMPARE(frame->pos(), QPoint(at(frameAsMade.x(), zoom), at(frameAsMade.y(), zoom)));
        // Polled because the layout follows the show. A margin of 10 becomes 15 at 1.5, so a
        // viewport 1200 wide leaves a frame of 1170.
        QTRY_COMPARE(frame->width(), p.view->viewport()->width() - 2 * frame->x());
        QCOMPARE(frame->height(), p.view->viewport()->height() - 2 * frame->y());
    }
    // The view is still large from the last turn, so the main frame's own size is not compared;
    // the widgets placed in it do not stretch and must be back exactly.
    p.view->setZoom(1.0);
    QCOMPARE(form->font().pointSizeF(), points);
    QCOMPARE(p.view->getDesignSize(), design);
    for (const Placed& w : placed)
        QCOMPARE(w.widget->geometry(), w.geometry);
}

void tst_panels::valuesShowWholeUnderEachStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("calls");
    QTest::addColumn<qreal>("zoom");
    // The values have several digits on purpose, such as 0.125 and 128, as a single digit would
    // fit even in a box that is too narrow.
    const QByteArray image = R"(["setOrigin", "0.125", "0.875"], ["setScale", "0.125", "0.875"], ["setDisplayTime", "12.5"])";
    const QByteArray text = R"(["setOrigin", "0.125", "0.875"], ["setFontTypeHeight", "128"])";
    for (const char* style : { "Fusion", "Windows", "Adwaita", "Adwaita-Dark" }) {
        for (const qreal zoom : { 1.0, 1.5 }) {
            QTest::addRow("%s, image, %d%%", style, int(zoom * 100)) << QString::fromLatin1(style) << QByteArray("Overlay2DImage") << image << zoom;
            QTest::addRow("%s, text, %d%%", style, int(zoom * 100)) << QString::fromLatin1(style) << QByteArray("Overlay2DText") << text << zoom;
        }
    }
}

// The narrow number boxes show their values whole and the spin box its
// arrows under each style Debian ships for Qt 6, as under the one the forms
// were laid out for, and zoomed as at 100%.
void tst_panels::valuesShowWholeUnderEachStyle()
{
    QFETCH(QString, style);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, calls);
    QFETCH(qreal, zoom);
    // Style names are matched without regard to case, as their spelling can differ between
    // plugins. The skip ends only the current row, so the other styles are still tested.
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("style not installed");
    const QString before = QApplication::style()->name();
    // Set up before the style changes and run on every way out, including the return that a failed
    // check makes. The panel is declared later and so destroyed first, before the old style comes
    // back.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    // Set before the panel is built, so that its widgets are made and measured under this style
    // from the start.
    QApplication::setStyle(QStyleFactory::create(style));

    tstPanelFixture p(className.constData(), calls);
    p.refresh();
    p.view->setZoom(zoom);
    p.view->resize(800, 500);
    p.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.view.get()));
    int boxes = 0;
    for (int i = 0; i < p.view->getWidgetList().count(); ++i) {
        QWidget* w = p.view->getWidgetList().at(i)->getWidget();
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            QVERIFY2(showsWhole(box), qPrintable(box->objectName() + QLatin1String(": ") + box->text()));
            ++boxes;
        }
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // The number inside a spin box is shown by a line edit of its own, which is not an
            // entry of the widget list and has to be looked up.
            QVERIFY2(showsWhole(spin->findChild<QLineEdit*>()), qPrintable(spin->objectName()));
            QVERIFY2(hasArrows(spin), qPrintable(spin->objectName()));
        }
    }
    // Makes sure the loop really measured something: with no number box found, the checks above
    // would pass unused.
    QVERIFY(boxes >= 2);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the test class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(tst_panels)
#include "tst_panels.moc"
