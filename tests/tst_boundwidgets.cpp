// SPDX-License-Identifier: MIT
// The host's bound widgets and custom view: each shows its value, writes the
// user's edit and tells the view, with itself as the writer.
#include "tstRefusedMark.h"
#include "tstGermanLocale.h"
#include "tstSceneFixture.h"
#include "tsArray.h"
#include "tsCheckBox.h"
#include "tsColorSelect.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsLabel.h"
#include "tsOutOfRange.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"
#include "tsSlider.h"
#include "tsSpinBox.h"
#include "tsToolBasedEditor.h"
#include "tstWhenShown.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QUndoStack>

#include <optional>

namespace {

// The match is with pure red exactly. A widget may pick another red to stay readable on a
// different base, so refusedTextIsMarkedOnAnyBase() judges the colour through tstRefusedMark
// instead of through this function.
bool isRed(const QWidget* w)
{
    return w->palette().color(QPalette::Text) == QColor(Qt::red);
}

// Opens the widget's context menu as a right click would and picks the entry
// with that text, once the menu is on screen.
void pickFromContextMenu(QWidget* widget, const QString& entry, QPoint at = QPoint(2, 2))
{
    // The picker is set up before the event is sent. If the menu runs its own event loop,
    // sendEvent() comes back only after the menu has closed, and code placed after it could no
    // longer pick anything.
    whenShown<QMenu>([entry](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isEnabled()) {
                // Making the action current and pressing Return triggers it the way the keyboard
                // would, which also closes the menu. A direct trigger() would leave the menu open.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // This is reached when no enabled entry has that text. The menu is closed so that the test
        // goes on and fails in its own comparisons, instead of waiting on an open menu.
        menu->close();
    });
    // The event takes the position twice, in the widget's coordinates and on the screen. Both come
    // from the same point, so a menu placed by either one opens over the widget.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// A bound widget of the kind that edits that call of a text overlay, in view.
QWidget* bindFor(tstView& view, const QByteArray& call)
{
    const char* cls = "krOverlay2DText";
    if (call == "setFontTypeItalic")
        return view.bind(new tsCheckBox(new QCheckBox(view.form), cls, call, nullptr, nullptr));
    if (call == "setString")
        return view.bind(new tsEditBox(new QLineEdit(view.form), cls, call, nullptr, nullptr));
    if (call == "setFontTypeHeight")
        return view.bind(new tsSpinBox(new QSpinBox(view.form), cls, call, nullptr));
    // The slider works in whole steps and divides by the scale of 100, so its track of -100 to 100
    // stands for -1 to 1. It edits the argument x of the call and leaves y alone.
    if (call == "setOrigin")
        return view.bind(new tsSlider(new QSlider(view.form), -100, 100, 1, 10, cls, call, "x", 100, nullptr));
    if (call == "setFontType") {
        // The entries are added before BoundCall first updates the view, so the stored value text
        // finds its entry when the list is first shown.
        auto* list = view.bind(new tsDropList(new QComboBox(view.form), cls, call, nullptr));
        list->addEntry("Arial", "FONT_TYPE_ARIAL");
        list->addEntry("System", "FONT_TYPE_SYSTEM");
        return list;
    }
    if (call == "setTrackingTarget") {
        auto* ref = view.bind(new tsSingleRef(view.form));
        ref->setToShowChild("Transform", cls, call, nullptr);
        return ref;
    }
    // Whatever call is left is bound as a colour. In the tests that use this function that is
    // setColor.
    auto* color = view.bind(new tsColorSelect(view.form));
    color->setApiProperties(cls, call, nullptr);
    return color;
}

// A text overlay whose call holds values, and the widget bindFor() binds to
// it, on screen and showing them.
struct BoundCall
{
    // The values are pasted into the JSON text as they come, so the caller supplies the quotes and
    // the commas. With the call setOrigin and the values "0.5", "0.5", both quoted, the fixture
    // reads ["setOrigin", "0.5", "0.5"].
    BoundCall(const QByteArray& call, const QByteArray& values)
        : f("Overlay2DText", "[\"" + call + "\", " + values + "]"), view(f), widget(bindFor(view, call))
    {
        view.show();
        // The result is kept for the test to check. A QVERIFY here would return from the
        // constructor alone, and the test would carry on with a window that never appeared.
        exposed = QTest::qWaitForWindowExposed(&view);
        view.update(f.object, nullptr);
    }
    // The order of these members matters. The view is built from the fixture and the widget from
    // the view, and destruction runs the other way, so the view is gone before the scene and
    // editor it was built on.
    tstSceneFixture f;
    tstView view;
    // This is a plain pointer to a widget that lives in the view. It must not be deleted here and
    // is good for as long as the view is.
    QWidget* widget;
    bool exposed = false;
};

} // namespace

// Each test builds its own fixture and view, so what one writes to its scene does not reach the
// next. The default locale and the clipboard belong to the whole process, and tests that use them
// set them up themselves. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class tst_boundwidgets : public QObject
{
    Q_OBJECT
private slots:
    void checkBoxShowsWritesNotifies();
    void editBoxWritesOnFinishAndRevertsRejected();
    void sliderFollowsItsRange();
    void spinBoxTakesSchemaRange();
    void dropListShowsAndWritesValueText();
    void singleRefWritesThenSignals();
    void refListBoxAddsAndRemovesEntries();
    void refListBoxPutsBackARefusedTick();
    void colorSelectWritesComponents();
    void missingPropertyDisables();
    void hiddenStaysHiddenAndUnbound();
    void disabledOrReadOnlyShowsButTakesNoEdit();
    void keyPicksOneOfSeveralProperties();
    void keyFollowsItsFirstEntry();
    void notifyRefreshesOthersNotTheWriter();
    void placeholderIsReplaced();
    void wheelNeedsFocus();
    void viewportSize();
    void wheelScrollsByLines();
    void focusScrollsIntoView();
    void destroyingTheViewDestroysEachWidgetOnce();
    void editBoxChecksTypeAndRange_data();
    void editBoxChecksTypeAndRange();
    void keypadDecimalTypesThePointInNumbers_data();
    void keypadDecimalTypesThePointInNumbers();
    void storedValueOutOfRangeIsShownMarked();
    void spinBoxTakesAnyTextButWritesOnlyInRange();
    void refusedTextIsMarkedOnAnyBase_data();
    void refusedTextIsMarkedOnAnyBase();
    void spinBoxStoresOnlyWhatItAccepts_data();
    void spinBoxStoresOnlyWhatItAccepts();
    void spinBoxWithOneBound_data();
    void spinBoxWithOneBound();
    void editBoxEditsOneComponent();
    void singleRefOffersNoneAndRebuildsOnlyOnChange();
    void singleRefIsSizedWithoutItsEntries();
    void resetToDefaultFromContextMenu_data();
    void resetToDefaultFromContextMenu();
    void copyAndPasteValueFromContextMenu_data();
    void copyAndPasteValueFromContextMenu();
    void outOfRangeValuesAreListed();
    void refreshReadsAgainWhatChanged_data();
    void refreshReadsAgainWhatChanged();
    void captionFollowsTheEntriesOfItsCall();
};

void tst_boundwidgets::checkBoxShowsWritesNotifies()
{
    tstSceneFixture f("OverlayPointToPoint", R"(["setBlinkingEnable", "true"])");
    tstView view(f);
    auto* box = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlayPointToPoint", "setBlinkingEnable", nullptr, nullptr));
    // The spy starts before the first update, so a signal sent merely for showing the stored value
    // would be counted as well.
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    view.update(f.object, nullptr);
    QVERIFY(box->isChecked());
    QVERIFY(box->isEnabled());
    QCOMPARE(spy.count(), 0); // showing is no edit
    box->click();
    QCOMPARE(f.text("setBlinkingEnable"), QByteArray("false"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<tsPropVal*>(), f.value("setBlinkingEnable"));
    // The signal carries the writer as a tsCustomWidget pointer. The cast gives both sides of the
    // comparison the same type, and it adjusts the address should that base not come first in the
    // class.
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(box));
    QVERIFY(f.editor.isModified());
}

void tst_boundwidgets::editBoxWritesOnFinishAndRevertsRejected()
{
    tstSceneFixture f("Overlay2DImage", R"(["setDisplayTime", "8"])");
    tstView view(f);
    // The class is named here without the leading "kr" that other tests use, as in krOverlay2DText
    // for an object of Overlay2DText. Both spellings bind.
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setDisplayTime", nullptr, nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(edit->text(), QStringLiteral("8"));
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    edit->setText(QStringLiteral("2.5"));
    // setText() does not emit editingFinished() in Qt, so the test emits it in place of Return or
    // a loss of focus. Until then the new text is only on screen.
    emit edit->editingFinished();
    QCOMPARE(f.text("setDisplayTime"), QByteArray("2.5"));
    QCOMPARE(spy.count(), 1);
    // The word is no number, so finishing writes nothing. The stored 2.5 comes back into the box,
    // and the signal count stays at the one from the accepted edit.
    edit->setText(QStringLiteral("soon"));
    emit edit->editingFinished();
    QCOMPARE(f.text("setDisplayTime"), QByteArray("2.5"));
    QCOMPARE(edit->text(), QStringLiteral("2.5"));
    QCOMPARE(spy.count(), 1);
}

void tst_boundwidgets::sliderFollowsItsRange()
{
    tstSceneFixture f("Overlay2DImage", R"(["setOrigin", "-0.25", "0.5"])");
    tstView view(f);
    // The limits of the track divided by the scale give the range in the value's own units, -100 /
    // 100 = -1 and 100 / 100 = 1. A stored x of -0.25 then sits at position -0.25 * 100 = -25.
    auto* slider = view.bind(new tsSlider(new QSlider(Qt::Horizontal, view.form), -100, 100, 1, 20, "Overlay2DImage",
                                          "setOrigin", "x", 100, nullptr));
    QCOMPARE(slider->getScale(), 100);
    QCOMPARE(slider->minValue, -1.0);
    QCOMPARE(slider->maxValue, 1.0);
    view.update(f.object, nullptr);
    QCOMPARE(slider->value(), -25);
    // The bounds are plain fields that a view may move, and the track follows at the next update.
    // Here 0.0 * 100 makes the new minimum 0, which puts the stored -0.25 off the track.
    slider->minValue = 0.0;
    slider->update(&view, nullptr);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(f.text("setOrigin"), QByteArray("-0.25")); // a narrower range shows, never writes
    // Position 40 is written as 40 / 100 = 0.4 into the first component. The second is compared
    // too, because a write of x must carry y over unchanged.
    slider->setValue(40);
    QCOMPARE(f.text("setOrigin"), QByteArray("0.4"));
    QCOMPARE(f.text("setOrigin", 1), QByteArray("0.5"));
}

void tst_boundwidgets::spinBoxTakesSchemaRange()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "32"])");
    tstView view(f);
    // A new QSpinBox ranges from 0 to 99. The 1 and 512 checked below can therefore only have come
    // from the schema, during the update.
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(spin->value(), 32);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 512);
    // A change of value by setValue() is stored at once. Typed text is different and waits for the
    // end of the editing, as spinBoxTakesAnyTextButWritesOnlyInRange() shows.
    spin->setValue(40);
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("40"));
}

void tst_boundwidgets::dropListShowsAndWritesValueText()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontType", "FONT_TYPE_SYSTEM"])");
    tstView view(f);
    auto* list = view.bind(new tsDropList(new QComboBox(view.form), "krOverlay2DText", "setFontType", nullptr));
    // addEntry() returns the index of the new entry. The caption is what the user reads, while the
    // value text kept as the item's data is what gets compared with the object and written to it.
    QCOMPARE(list->addEntry("Arial", "FONT_TYPE_ARIAL"), 0);
    QCOMPARE(list->addEntry("System", "FONT_TYPE_SYSTEM"), 1);
    view.update(f.object, nullptr);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(list->itemData(0).toString(), QStringLiteral("FONT_TYPE_ARIAL"));
    // QComboBox emits activated() for a user's choice and not for setCurrentIndex(). The test
    // therefore emits it with the index of the entry to be written.
    emit list->activated(0);
    QCOMPARE(f.text("setFontType"), QByteArray("FONT_TYPE_ARIAL"));
}

void tst_boundwidgets::singleRefWritesThenSignals()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* ref = view.bind(new tsSingleRef(view.form, "Ref"));
    ref->setToShowChild("Transform", "krOverlay2DText", "setTrackingTarget", nullptr);
    QCOMPARE(ref->getChildClass(), "Transform");
    view.update(f.object, nullptr);
    QCOMPARE(ref->count(), 3); // none, Camera, Ball
    QCOMPARE(ref->currentIndex(), 0);
    QByteArray seen;
    // The slot reads the object while the signal is being delivered. It sees the new reference
    // only if the write came first, and a listener that acts on the new target relies on that
    // order.
    connect(ref, &tsSingleRef::comboBoxActivated, this, [&] { seen = f.text("setTrackingTarget"); });
    emit ref->activated(2);
    QCOMPARE(seen, QByteArray("Transform::Ball"));
}

void tst_boundwidgets::refListBoxAddsAndRemovesEntries()
{
    tstSceneFixture f("Overlay2DText", R"(["addChannel", "Channel::Replay"])");
    tstView view(f);
    auto* refs = view.bind(new tsRefListBox(view.form, "Refs"));
    refs->setToShowChildren("Channel", "krOverlay2DText", "addChannel", nullptr);
    view.update(f.object, nullptr);
    // Both channels of the scene are listed, Main and then Replay, whether or not the object
    // refers to them. The tick tells which of them has an addChannel entry.
    QCOMPARE(refs->count(), 2);
    QCOMPARE(refs->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(refs->item(1)->checkState(), Qt::Checked);
    // The view draws, and lets a user click, a check box only for an item
    // that holds a check state: an unticked channel needs one too.
    for (int i = 0; i < refs->count(); ++i)
        QVERIFY(refs->item(i)->data(Qt::CheckStateRole).isValid());
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::objectChanged);
    refs->item(0)->setCheckState(Qt::Checked);
    refs->item(1)->setCheckState(Qt::Unchecked);
    // Ticking adds an entry to the object and unticking removes one. Both are reported as
    // objectChanged, because the set of properties changes and not just a value in it.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(refs));
    QCOMPARE(f.text("addChannel"), QByteArray("Channel::Main"));
    // Reading the first entry would not reveal a Replay entry left behind it. The entries are
    // counted by name to show that the untick really removed its own.
    int entries = 0;
    for (int i = 0; i < f.object->getNumProperties(); ++i)
        entries += qstrcmp(f.object->getProperty(i)->getName(), "addChannel") == 0;
    QCOMPARE(entries, 1);

    // A tick the user gave follows the object when it changes elsewhere.
    QVERIFY(f.object->removeProperty(f.object->getEntry("addChannel", 0)));
    // An update without an object keeps the one already shown and reads it again. The test changed
    // the object directly, so nothing has told the view before this.
    view.update(nullptr, nullptr);
    QCOMPARE(refs->item(0)->checkState(), Qt::Unchecked);
    QVERIFY(f.object->addProperty("addChannel")->getPropVal(0)->setValue("Channel::Replay"));
    view.update(nullptr, nullptr);
    QCOMPARE(refs->item(1)->checkState(), Qt::Checked);
}

// A call that is not repeated takes no second entry: the tick the user gave
// is refused, and the next refresh shows the object as it is.
void tst_boundwidgets::refListBoxPutsBackARefusedTick()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* refs = view.bind(new tsRefListBox(view.form, "Refs"));
    refs->setToShowChildren("Transform", "krOverlay2DText", "setTrackingTarget", nullptr);
    view.update(f.object, nullptr);
    // The list has a row for Camera and one for Ball. The single selector has three entries for
    // the same scene, as it adds one for no reference.
    QCOMPARE(refs->count(), 2);
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::objectChanged);
    // The item itself turns ticked on screen at once. No entry was added, so the editor sends no
    // signal, and the tick stays wrong until the refresh below takes it away.
    refs->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(spy.count(), 0);
    view.update(nullptr, nullptr);
    QCOMPARE(refs->item(0)->checkState(), Qt::Unchecked);
}

void tst_boundwidgets::colorSelectWritesComponents()
{
    tstSceneFixture f("Overlay2DText", R"(["setColor", "1 0.5 0"])");
    tstView view(f);
    auto* color = view.bind(new tsColorSelect(view.form, "Color"));
    color->setApiProperties("krOverlay2DText", "setColor", nullptr, nullptr);
    view.update(f.object, nullptr);
    QCOMPARE(color->color().red(), 255);
    // The components run from 0 to 1 and the colour from 0 to 255. Half of 255 is 127.5, which is
    // expected rounded up to 128.
    QCOMPARE(color->color().green(), 128);
    // The swatch has a frame, so that white shows on a pale button.
    QVERIFY(color->setColor(Qt::white));
    // The middle of the icon has to be the chosen white, while the corner belongs to the frame and
    // must differ from it.
    const QImage swatch = color->icon().pixmap(color->iconSize()).toImage();
    QCOMPARE(QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), QColor(Qt::white));
    QVERIFY(QColor(swatch.pixel(0, 0)) != QColor(Qt::white));
    QVERIFY(color->setColor(QColor::fromRgbF(0, 0, 1)));
    QCOMPARE(f.text("setColor"), QByteArray("0 0 1"));
}

void tst_boundwidgets::missingPropertyDisables()
{
    // The third argument gives the fixture a schema of its own, which knows setEnable and nothing
    // else. The widgets bound below to setBlinkingEnable and addVertex then have no call to edit.
    tstSceneFixture f("Overlay2DText", QByteArray(), R"({ "name": "Overlay2DText", "calls": [
        { "call": "setEnable", "args": [ { "type": "bool", "default": "true" } ] } ] })");
    QVERIFY(f.loaded);
    tstView view(f);
    auto* box = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlay2DText", "setBlinkingEnable", nullptr, nullptr));
    auto* label = view.bind(new tsLabel(new QLabel(QStringLiteral("Blinking"), view.form), "krOverlay2DText", "setBlinkingEnable", nullptr));
    auto* array = view.bind(new tsArray(view.form, "Points"));
    array->setApiProperties("krOverlay2DText", "addVertex", nullptr, nullptr);
    auto* enable = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlay2DText", "setEnable", nullptr, nullptr));
    view.update(f.object, nullptr);
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->getPropVal());
    QVERIFY(!label->isEnabled());
    // A caption without its call is greyed but keeps the text of its placeholder, so the user can
    // still read what is not available.
    QCOMPARE(label->text(), QStringLiteral("Blinking"));
    QVERIFY(!array->isEnabled());
    QVERIFY(!array->addRow());
    // This box is the counterpart to the others. The scene text gives the object no setEnable
    // entry, yet the schema knows the call, and that is enough for the box to be usable.
    QVERIFY(enable->isEnabled());
    box->click(); // a click on an unbound box writes nothing and crashes nothing
    QVERIFY(!f.editor.isModified());
}

void tst_boundwidgets::hiddenStaysHiddenAndUnbound()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* box = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlay2DText", "setEnable", nullptr, nullptr));
    box->setHostHidden(true);
    view.show();
    view.update(f.object, nullptr);
    // isHidden() is true for a widget that was itself hidden. A test of isVisible() would prove
    // less, since it is also false while a parent is not shown.
    QVERIFY(box->isHidden());
    // A hidden widget is left without a value even though the class has the call. Code that reads
    // getPropVal() has to expect null for this reason as well as for a missing property.
    QVERIFY(!box->getPropVal());
}

void tst_boundwidgets::disabledOrReadOnlyShowsButTakesNoEdit()
{
    // The two boxes are locked from different sides, setFontTypeItalic by the host below and
    // setBlinkingEnable by the schema's readonly mark. Both still have to show their value of
    // true.
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeItalic", "true"])", R"({ "name": "Overlay2DText", "calls": [
        { "call": "setFontTypeItalic", "args": [ { "type": "bool" } ] },
        { "call": "setBlinkingEnable", "args": [ { "type": "bool", "default": "true", "readonly": true } ] } ] })");
    QVERIFY(f.loaded);
    tstView view(f);
    auto* italic = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlay2DText", "setFontTypeItalic", nullptr, nullptr));
    auto* blinking = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlay2DText", "setBlinkingEnable", nullptr, nullptr));
    italic->setHostDisabled(true);
    view.update(f.object, nullptr);
    QVERIFY(italic->isChecked());
    QVERIFY(!italic->isEnabled());
    QVERIFY(blinking->isChecked());
    QVERIFY(blinking->isReadOnly());
    QVERIFY(!blinking->isEnabled());
    // The host can take its lock back, and the next refresh enables the box. That works because
    // the schema puts no lock of its own on this call.
    italic->setHostDisabled(false);
    view.update(nullptr, nullptr);
    QVERIFY(italic->isEnabled());
}

void tst_boundwidgets::keyPicksOneOfSeveralProperties()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"])");
    tstView view(f);
    // The last argument is the key, compared with the entries of a repeated call. It picks the
    // second addChannel entry here, where a null key would leave the choice at the first.
    auto* second = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DLineStrip", "addChannel", nullptr, "Channel::Replay"));
    auto* none = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DLineStrip", "addChannel", nullptr, "Channel::Other"));
    view.update(f.object, nullptr);
    QCOMPARE(second->getKey(), "Channel::Replay");
    QCOMPARE(second->text(), QStringLiteral("Channel::Replay"));
    // f.value() returns the value of the first entry, Channel::Main. The check fails if the widget
    // ignored its key and bound to that one.
    QVERIFY(second->getPropVal() != f.value("addChannel"));
    // A key without an entry binds to nothing and disables the box. It does not fall back to the
    // first entry, which would let the user edit the wrong one.
    QVERIFY(!none->getPropVal());
    QVERIFY(!none->isEnabled());
}

// Of two entries with one key, the first is the widget's; edited in place, a
// key moves to another entry and the widget goes with it at the next refresh.
void tst_boundwidgets::keyFollowsItsFirstEntry()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0"], ["addVertex", "0.2", "1"], ["addVertex", "0.2", "2"])");
    QVERIFY(f.loaded);
    QCOMPARE(f.object->findEntry("addVertex", "0.2"), f.object->getEntry("addVertex", 1));
    tstView view(f);
    auto* y = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DLineStrip", "addVertex", "y", "0.2"));
    view.update(f.object, nullptr);
    QCOMPARE(y->text(), QStringLiteral("1"));
    // Entry 1 now has the key 0.3, which leaves entry 2 as the first with 0.2. The box must give
    // up the value it was bound to and show that entry's y, 2.
    QVERIFY(f.object->getEntry("addVertex", 1)->getPropVal(0)->setValue("0.3"));
    view.update(nullptr, nullptr);
    QCOMPARE(y->text(), QStringLiteral("2"));
    // Entries 0 and 2 both have the key 0.2 now. The box moves to entry 0 and shows its y, 0,
    // although entry 2 still matches, so a match found earlier may not simply be kept.
    QVERIFY(f.object->getEntry("addVertex", 0)->getPropVal(0)->setValue("0.2"));
    view.update(nullptr, nullptr);
    QCOMPARE(y->text(), QStringLiteral("0"));
    // The box shows y, the second argument of the entry. The key is compared with the first one,
    // so the key and the edited value are different parts of the same entry.
    QCOMPARE(y->getPropVal(), f.object->getEntry("addVertex", 0)->getPropVal(1));
}

void tst_boundwidgets::notifyRefreshesOthersNotTheWriter()
{
    tstSceneFixture f("Overlay2DImage", R"(["setOrigin", "0.1", "0.2"])");
    tstView view(f);
    // The edit box and the slider are both bound to x of the same call, so a write by either of
    // them has to reach the other through the view.
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setOrigin", "x", nullptr));
    auto* slider = view.bind(new tsSlider(new QSlider(Qt::Horizontal, view.form), -100, 100, 1, 20, "Overlay2DImage",
                                          "setOrigin", "x", 100, nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(slider->value(), 10);
    // The trailing zero is there on purpose. Reading the value back would turn 0.50 into a shorter
    // form, so the text checked below shows whether the writer was refreshed by its own edit.
    edit->setText(QStringLiteral("0.50"));
    emit edit->editingFinished();
    QCOMPARE(slider->value(), 50);
    QCOMPARE(edit->text(), QStringLiteral("0.50")); // not re-read while the user types
    // With the roles swapped the edit box is one of the others. It reads the value again and shows
    // -30 / 100 as -0.3, dropping the text the user had left in it.
    slider->setValue(-30);
    QCOMPARE(edit->text(), QStringLiteral("-0.3"));
}

void tst_boundwidgets::placeholderIsReplaced()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* frame = new QFrame(view.form);
    auto* first = new QCheckBox(QStringLiteral("Italic"), frame);
    first->setObjectName(QStringLiteral("ItalicCheckBox"));
    first->setGeometry(320, 50, 50, 20);
    new QLabel(frame); // a later sibling: the bound widget must go below it, where the placeholder was
    // A QPointer turns null once its object is destroyed, so it can be asked about the placeholder
    // afterwards. The plain pointer called first must not be used after the next statement.
    QPointer<QCheckBox> placeholder(first);
    // The constructor takes over the parent, name, geometry and text of the placeholder and
    // deletes it. The box is not handed to view.bind(), so all this happens on construction,
    // before any update.
    auto* box = new tsCheckBox(first, "krOverlay2DText", "setFontTypeItalic", nullptr, nullptr);
    QVERIFY(placeholder.isNull());
    QCOMPARE(box->parentWidget(), frame);
    QCOMPARE(box->objectName(), QStringLiteral("ItalicCheckBox"));
    QCOMPARE(box->geometry(), QRect(320, 50, 50, 20));
    QCOMPARE(box->text(), QStringLiteral("Italic"));
    // Qt keeps child widgets in stacking order. A widget newly added to the frame would come last,
    // at index 1 behind the label, so index 0 means it was moved into the old place.
    QCOMPARE(frame->children().indexOf(box), 0); // its place in the stacking order
    QCOMPARE(box->getWidget(), static_cast<QWidget*>(box));
}

void tst_boundwidgets::wheelNeedsFocus()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "32"])");
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    // An angle of 120 is one notch of a usual wheel. The view has not been shown, so the spin box
    // cannot have the focus.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    // The event is left unaccepted, which is how Qt lets a parent have it. Scrolling a form with
    // the pointer over a number must not change that number.
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("32"));
}

void tst_boundwidgets::viewportSize()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    // Under this policy the size of the contents is what resizeContents() sets, so the test can
    // choose contents that fit or overflow each way.
    view.setResizePolicy(tsCustomView::Manual);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // This is the space inside the view's frame. viewportSize() starts from it and takes off the
    // width of a scroll bar for each direction that overflows.
    const QSize inside = view.contentsRect().size();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    QCOMPARE(view.viewportSize(0, 100), inside);
    // Contents 1000 high do not fit into 300, so a vertical bar is needed. It costs width, and the
    // height stays the same.
    QCOMPARE(view.viewportSize(0, 1000), QSize(inside.width() - bar, inside.height()));
    QCOMPARE(view.viewportSize(1000, 0), QSize(inside.width(), inside.height() - bar));
    // A horizontal bar makes contents that just fit too tall for the rest.
    QCOMPARE(view.viewportSize(1000, inside.height() - 2), QSize(inside.width() - bar, inside.height() - bar));
    // The real viewport agrees once the contents are set.
    view.resizeContents(300, 1000);
    // The comparison is retried while events are processed, since the scroll bars and the viewport
    // may settle only after the call has returned.
    QTRY_COMPARE(view.viewport()->size(), view.viewportSize(300, 1000));
    QVERIFY(view.verticalScrollBar()->isVisible());
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

// Tab to a widget outside the viewport scrolls it into view, both ways.
void tst_boundwidgets::focusScrollsIntoView()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    view.setResizePolicy(tsCustomView::Manual);
    view.resizeContents(view.form->width(), view.form->height());
    auto* first = new QLineEdit(view.form);
    first->move(10, 10);
    auto* far = new QLineEdit(view.form);
    // The contents are as large as the form and the window is 200 by 150. A box at 480, 350 lies
    // outside in both directions, so scrolling in one of them alone would not be enough.
    far->setGeometry(480, 350, 100, 20);
    view.resize(200, 150);
    view.show();
    // Keyboard focus belongs to the active window. Without activation setFocus() would merely be
    // remembered, and the view would have no change of focus to react to.
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // The widget's rectangle is translated into the viewport's coordinates and must lie inside
    // completely. A box that shows just one edge counts as out of view.
    const auto inView = [&view](const QWidget* w) {
        return view.viewport()->rect().contains(QRect(w->mapTo(view.viewport(), QPoint(0, 0)), w->size()));
    };
    QVERIFY(!inView(far));
    far->setFocus(Qt::TabFocusReason);
    QVERIFY(inView(far));
    // The way back is tested with the reason that Shift+Tab gives. The view has to scroll up and
    // left again to reach the first box at 10, 10.
    first->setFocus(Qt::BacktabFocusReason);
    QVERIFY(inView(first));
}

// A notch of the wheel scrolls the lines a desktop sets, in the view's font.
void tst_boundwidgets::wheelScrollsByLines()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    view.setResizePolicy(tsCustomView::Manual);
    view.resize(400, 300);
    // The contents are far taller than the view. The scroll bar then has room for the whole step,
    // and its value is not cut off at the maximum.
    view.resizeContents(300, 3000);
    QFont large = view.font();
    // The large font makes the step differ clearly from one measured in the application's usual
    // font. If a notch is 3 lines and a line is 47 pixels high, the bar must stand at 141.
    large.setPixelSize(40);
    view.setFont(large);
    const int lines = QApplication::wheelScrollLines();
    QVERIFY(lines > 0);
    // The negative angle is a notch towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(5, 5), view.viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QCOMPARE(view.verticalScrollBar()->value(), lines * QFontMetrics(large).lineSpacing());
}

// Each bound widget reports its own destruction; the sanitizer build would
// also report a second delete or a leak.
void tst_boundwidgets::destroyingTheViewDestroysEachWidgetOnce()
{
    tstSceneFixture f("Overlay2DText");
    int destroyed = 0;
    {
        // The view is made on the heap so that the test decides when it goes. It is deleted while
        // the fixture still exists, the same order that the stack gives in the other tests.
        auto* view = new tstView(f);
        QList<QWidget*> widgets;
        widgets << view->bind(new tsCheckBox(new QCheckBox(view->form), "krOverlay2DText", "setEnable", nullptr, nullptr))
                << view->bind(new tsLabel(new QLabel(view->form), "krOverlay2DText", "setEnable", nullptr))
                << view->bind(new tsArray(view->form, "A")) << view->bind(new tsRefListBox(view->form, "R"));
        for (QWidget* w : widgets)
            connect(w, &QObject::destroyed, this, [&] { ++destroyed; });
        view->update(f.object, nullptr);
        // bind() puts each widget on the view's list, and they are children of its form as well. A
        // widget could thus be deleted from two sides, which is what the count at the end looks
        // at.
        QCOMPARE(view->getWidgetList().count(), 4);
        delete view;
    }
    QCOMPARE(destroyed, 4);
}

void tst_boundwidgets::editBoxChecksTypeAndRange_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("tipHas"); // in the error tooltip
    QTest::newRow("int in range") << QByteArray("setFontTypeHeight") << QStringLiteral("40") << true << QString();
    QTest::newRow("int above") << QByteArray("setFontTypeHeight") << QStringLiteral("600") << false << QStringLiteral("1 to 512");
    QTest::newRow("int below") << QByteArray("setFontTypeHeight") << QStringLiteral("0") << false << QStringLiteral("1 to 512");
    // A fraction is refused for its type although 2.5 lies between 1 and 512. The tooltip has to
    // name the whole number, because the range alone would not explain the refusal.
    QTest::newRow("fraction for int") << QByteArray("setFontTypeHeight") << QStringLiteral("2.5") << false << QStringLiteral("whole number");
    QTest::newRow("not a number") << QByteArray("setFontTypeHeight") << QStringLiteral("big") << false << QStringLiteral("1 to 512");
    QTest::newRow("float in range") << QByteArray("setOrigin") << QStringLiteral("-0.5") << true << QString();
    QTest::newRow("float above") << QByteArray("setOrigin") << QStringLiteral("1.5") << false << QStringLiteral("-1 to 1");
    // The text has the three numbers of a colour, but the first is above 1. It is refused as a
    // value of its type, so the expected tooltip text is not a range.
    QTest::newRow("color outside its type") << QByteArray("setColor") << QStringLiteral("2 0 0") << false << QStringLiteral("not a number");
}

// Text that does not fit is red with the range in its tooltip while typed,
// and is not written when editing finishes: the stored text comes back.
void tst_boundwidgets::editBoxChecksTypeAndRange()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, typed);
    QFETCH(bool, fits);
    QFETCH(QString, tipHas);
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DText", call, nullptr, nullptr));
    view.update(f.object, nullptr);
    // The fixture stores no entry for the call, so this is the schema default as the object
    // reports it. The refused rows have to come back to it.
    const QByteArray before = f.text(call);
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    edit->selectAll();
    // Keys are sent instead of calling setText(), because the marking is meant to follow the
    // user's typing. The colour is checked before the editing finishes.
    QTest::keyClicks(edit, typed);
    QCOMPARE(isRed(edit), !fits);
    if (!fits)
        QVERIFY2(edit->toolTip().contains(tipHas), qPrintable(edit->toolTip()));
    emit edit->editingFinished();
    QCOMPARE(spy.count(), fits ? 1 : 0);
    // The accepted text is stored as it was typed, not in a normalised form. A refused one leaves
    // the object and the box at the earlier value, and the mark is gone in both cases.
    QCOMPARE(f.text(call), fits ? typed.toUtf8() : before);
    QCOMPARE(edit->text(), fits ? typed : QString::fromUtf8(before));
    QVERIFY(!isRed(edit));
}

void tst_boundwidgets::keypadDecimalTypesThePointInNumbers_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("component");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QByteArray>("stored"); // once editing finishes; before it, "0"
    // A component of -1 means that the box edits the value as a whole. The next row edits the
    // second part of a colour, so only the middle of the default "1 1 1" changes.
    QTest::newRow("keypad, float") << QByteArray("setOrigin") << -1 << true << QByteArray("0.5");
    QTest::newRow("keypad, vector component") << QByteArray("setColor") << 1 << true << QByteArray("1 0.5 1");
    // Not a number to the value: refused, as without the keypad.
    QTest::newRow("main keyboard, float") << QByteArray("setOrigin") << -1 << false << QByteArray("0");
    // A text may contain a comma, so here the keypad's key stays what the locale makes of it.
    QTest::newRow("keypad, text") << QByteArray("setString") << -1 << true << QByteArray("0,5");
}

// Under a German locale the keypad's decimal key types ","; a number box
// reads "." and takes the key as that.
void tst_boundwidgets::keypadDecimalTypesThePointInNumbers()
{
    QFETCH(QByteArray, call);
    QFETCH(int, component);
    QFETCH(bool, keypad);
    QFETCH(QByteArray, stored);
    // The locale is set up before the widgets are made and stays in force until the test ends, so
    // they work under it from the start.
    const tstGermanLocale german;
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DText", call, nullptr, nullptr));
    edit->setComponent(component);
    view.update(f.object, nullptr);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_0);
    // The key sent is a comma both times. The keypad modifier alone tells the decimal key from the
    // comma of the main keyboard, which must not be turned into a point.
    QTest::keyClick(edit, ',', keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_5);
    emit edit->editingFinished();
    QCOMPARE(f.text(call), stored);
}

// A value from a file outside its range stays as it is, on screen too.
void tst_boundwidgets::storedValueOutOfRangeIsShownMarked()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "9999"], ["setOrigin", "4", "0"])");
    QVERIFY(f.loaded);
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DText", "setOrigin", "x", nullptr));
    // The box for y is bound to the same entry as the one for x, but its own value of 0 is within
    // range. It checks that the mark belongs to the component and not to the whole call.
    auto* inRange = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DText", "setOrigin", "y", nullptr));
    view.update(f.object, nullptr);
    // A plain QSpinBox would clamp 9999 to its maximum. The stored number has to be visible, or
    // the user would see 512 while the file says something else.
    QCOMPARE(spin->text(), QStringLiteral("9999"));
    QVERIFY(isRed(spin));
    QVERIFY(spin->toolTip().contains(QStringLiteral("out of range")));
    QCOMPARE(edit->text(), QStringLiteral("4"));
    QVERIFY(isRed(edit));
    QVERIFY(edit->toolTip().contains(QStringLiteral("-1 to 1")));
    QVERIFY(!isRed(inRange));
    QCOMPARE(inRange->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("9999"));
    QVERIFY(!f.editor.isModified());
    // The arrows lead back into the range.
    spin->stepBy(-1);
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("512"));
    QVERIFY(!isRed(spin));
}

void tst_boundwidgets::spinBoxTakesAnyTextButWritesOnlyInRange()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "500"])");
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    spin->selectAll();
    // A plain QSpinBox with a maximum of 512 would not let the last zero in. This one takes all
    // three keys and marks the result.
    QTest::keyClicks(spin, QStringLiteral("600"));
    QCOMPARE(spin->text(), QStringLiteral("600")); // the typing stands, red
    QVERIFY(isRed(spin));
    QVERIFY(spin->toolTip().contains(QStringLiteral("1 to 512")));
    // Finishing puts the stored 500 back. It does not clamp to 512, since that would store a
    // number the user never entered.
    emit spin->editingFinished();
    QCOMPARE(spin->text(), QStringLiteral("500"));
    QVERIFY(!isRed(spin));
    // 500 + 20 = 520 lies above the range, so the step ends at 512.
    spin->stepBy(20);
    QCOMPARE(spin->value(), 512); // the arrows stop at the range's end
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("512"));
    // The one write is the step. Typing passed through 6 and 60, which are both in range, and
    // neither may be stored before the editing is finished.
    QCOMPARE(spy.count(), 1);
}

void tst_boundwidgets::refusedTextIsMarkedOnAnyBase_data()
{
    tstRefusedMark::addPaletteRows();
}

// Edit and spin boxes alike: text that fits in the palette's text colour,
// refused text in a red that reads on the base and in a frame of that red.
void tst_boundwidgets::refusedTextIsMarkedOnAnyBase()
{
    QFETCH(QPalette, palette);
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "20"])");
    tstView view(f);
    // The palette is set on the view before the boxes are bound, and they inherit it from there.
    // The red is picked against the base they really have.
    view.setPalette(palette);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DText", "setOrigin", "x", nullptr));
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    spin->move(0, 40);
    view.update(f.object, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto typeInto = [](QWidget* w, const QString& text) {
        w->setFocus();
        // Selecting everything first makes the typed keys replace the old text, both the stored
        // number and what the previous round left.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
    };
    for (QWidget* w : { static_cast<QWidget*>(edit), static_cast<QWidget*>(spin) }) {
        QCOMPARE(w->palette().color(QPalette::Text), palette.color(QPalette::Text));
        // 7000 is outside both ranges, -1 to 1 for the edit box and 1 to 512 for the spin box. The
        // 1 typed later is inside both, so one loop serves the two widgets.
        typeInto(w, QStringLiteral("7000"));
        // The red in use is kept, so that after the correction the test can ask whether a frame of
        // exactly that colour is gone.
        const QColor refused = w->palette().color(QPalette::Text);
        QVERIFY2(tstRefusedMark::readableRed(refused, palette), qPrintable(refused.name()));
        QVERIFY(tstRefusedMark::framedIn(w, refused));
        typeInto(w, QStringLiteral("1"));
        QCOMPARE(w->palette().color(QPalette::Text), palette.color(QPalette::Text));
        QVERIFY(!tstRefusedMark::framedIn(w, refused));
    }
    view.hide(); // the focus leaves while the view is whole
}

void tst_boundwidgets::spinBoxStoresOnlyWhatItAccepts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("1,5") << QStringLiteral("1,5") << false << QByteArray("32");
    QTest::newRow("2,0") << QStringLiteral("2,0") << false << QByteArray("32");
    // This is the sharpest of the refused rows. Read with the comma as a group separator the text
    // is 512, which is in range, so a careless conversion would store a number the box shows as
    // refused.
    QTest::newRow("5,12") << QStringLiteral("5,12") << false << QByteArray("32");
    QTest::newRow("1.5") << QStringLiteral("1.5") << false << QByteArray("32");
    // In German the point separates groups, so the same text could be read as 15. It has to be
    // refused as it is in English.
    QTest::newRow("1.5 German") << QStringLiteral("1.5") << true << QByteArray("32");
    QTest::newRow("1,5 German") << QStringLiteral("1,5") << true << QByteArray("32");
    QTest::newRow("whole") << QStringLiteral("48") << false << QByteArray("48");
    QTest::newRow("whole German") << QStringLiteral("48") << true << QByteArray("48");
}

// What the box shows as refused is never stored, in any locale: the check
// and the store read the text the same way.
void tst_boundwidgets::spinBoxStoresOnlyWhatItAccepts()
{
    QFETCH(QString, typed);
    QFETCH(bool, german);
    QFETCH(QByteArray, stored);
    // English reads ',' as a group separator, German '.'.
    const QLocale previous;
    // The guard is made before the German locale object, and locals are destroyed in reverse. The
    // previous default is therefore put back last, even when a check leaves the test early.
    const auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The optional holds a locale for the German rows alone. The object has to outlive the typing
    // and the store, so it cannot be a temporary in the condition below.
    std::optional<tstGermanLocale> locale;
    if (german && !locale.emplace().isActive())
        QSKIP("no German locale on this machine");
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "32"])");
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // The rows start from a stored 32, and a refused text leaves it there. None of the accepted
    // rows types 32, so the expected result tells the two cases apart.
    const bool accepted = stored != "32";
    QCOMPARE(isRed(spin), !accepted);
    // Return commits the text as a user would. The colour was checked before this, so the check
    // and the store are compared on the same text.
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(f.text("setFontTypeHeight"), stored);
    QCOMPARE(f.editor.isModified(), accepted);
    emit spin->editingFinished();
    QCOMPARE(spin->text(), QString::fromLatin1(stored));
}

void tst_boundwidgets::spinBoxWithOneBound_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("min only, above it") << QByteArray("setLow") << QStringLiteral("50") << QByteArray("50");
    QTest::newRow("min only, the min") << QByteArray("setLow") << QStringLiteral("1") << QByteArray("1");
    // The starting value 5 is within both bounds, so a refused entry is recognised by the 5 coming
    // back.
    QTest::newRow("min only, below it") << QByteArray("setLow") << QStringLiteral("0") << QByteArray("5");
    QTest::newRow("max only, below it") << QByteArray("setHigh") << QStringLiteral("0") << QByteArray("0");
    QTest::newRow("max only, the max") << QByteArray("setHigh") << QStringLiteral("10") << QByteArray("10");
    QTest::newRow("max only, above it") << QByteArray("setHigh") << QStringLiteral("11") << QByteArray("5");
}

// A bound the schema leaves out is the placeholder's; the one it gives holds.
void tst_boundwidgets::spinBoxWithOneBound()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    tstSceneFixture f("Probe", "[\"" + call + "\", \"5\"]", R"({ "name": "Probe", "calls": [
        { "call": "setLow", "args": [ { "type": "int", "min": "1" } ] },
        { "call": "setHigh", "args": [ { "type": "int", "max": "10" } ] } ] })");
    QVERIFY(f.loaded);
    tstView view(f);
    // The placeholder is a plain QSpinBox, which ranges from 0 to 99. setLow therefore runs from 1
    // to 99 and setHigh from 0 to 10, and that is why 50 fits the first and 0 the second.
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "Probe", call.constData(), nullptr));
    view.update(f.object, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(f.text(call), stored);
    // The arrows stop at the schema's bound.
    spin->stepBy(call == "setLow" ? -100 : 100);
    QCOMPARE(f.text(call), call == "setLow" ? QByteArray("1") : QByteArray("10"));
}

void tst_boundwidgets::editBoxEditsOneComponent()
{
    tstSceneFixture f("Transform");
    tstView view(f);
    auto* y = view.bind(new tsEditBox(new QLineEdit(view.form), "Transform", "setPosition", nullptr, nullptr));
    // Component 1 is the second number of the vector. The box shows and writes that part, while
    // the object keeps one text with all three.
    y->setComponent(1);
    view.update(f.object, nullptr);
    QCOMPARE(y->text(), QStringLiteral("0"));
    // edit() takes the text as if the user had entered it and tells whether it was stored. The
    // other two numbers are carried over, so 0 0 0 becomes 0 2.5 0.
    QVERIFY(y->edit(QStringLiteral("2.5")));
    QCOMPARE(f.text("setPosition"), QByteArray("0 2.5 0"));
    QVERIFY(!y->edit(QStringLiteral("high")));
    QCOMPARE(f.text("setPosition"), QByteArray("0 2.5 0"));
    QCOMPARE(y->text(), QStringLiteral("2.5"));
}

void tst_boundwidgets::singleRefOffersNoneAndRebuildsOnlyOnChange()
{
    tstSceneFixture f("Overlay2DText", R"(["setTrackingTarget", "Transform::Ball"])");
    tstView view(f);
    auto* ref = view.bind(new tsSingleRef(view.form, "Ref"));
    ref->setToShowChild("Transform", "krOverlay2DText", "setTrackingTarget", nullptr);
    view.update(f.object, nullptr);
    // The first entry stands for no reference, with an empty text as its data. Picking it at the
    // end of the test writes that empty text to the object.
    QCOMPARE(ref->itemText(0), QStringLiteral("(none)"));
    QCOMPARE(ref->itemData(0).toString(), QString());
    QCOMPARE(ref->currentText(), QStringLiteral("Ball"));
    // A rebuilt list shows up as a reset of its model. The count tells whether a refresh filled
    // the selector again or left it alone.
    QSignalSpy resets(ref->model(), &QAbstractItemModel::modelReset);
    view.update(nullptr, nullptr);
    QCOMPARE(resets.count(), 0);
    QVERIFY(f.scene.createObject("Transform", "Goal"));
    // The new object changes what has to be listed, so this refresh rebuilds once. The selection
    // is found again by its value and stays on Ball.
    view.update(nullptr, nullptr);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(ref->count(), 4);
    QCOMPARE(ref->itemData(3).toString(), QStringLiteral("Transform::Goal"));
    QCOMPARE(ref->currentText(), QStringLiteral("Ball"));
    emit ref->activated(0);
    QCOMPARE(f.text("setTrackingTarget"), QByteArray(""));
}

// A scene may hold many thousand objects: the selector's size does not come
// from measuring them, and its list lays them out as rows of one height.
void tst_boundwidgets::singleRefIsSizedWithoutItsEntries()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    auto* ref = view.bind(new tsSingleRef(view.form, "Ref"));
    ref->setToShowChild("Transform", "krOverlay2DText", "setTrackingTarget", nullptr);
    view.update(f.object, nullptr);
    const QSize size = ref->sizeHint();
    // A name of 200 wide letters would stretch the box at once if its size came from its entries.
    // The hint taken before is compared with the one after.
    QVERIFY(f.scene.createObject("Transform", QByteArray(200, 'W').constData()));
    view.update(nullptr, nullptr);
    QCOMPARE(ref->count(), 4);
    QCOMPARE(ref->sizeHint(), size);
    QCOMPARE(ref->minimumSizeHint(), size);
    view.show();
    ref->showPopup();
    auto* list = qobject_cast<QListView*>(ref->QComboBox::view());
    QVERIFY(list);
    QVERIFY(list->uniformItemSizes());
    ref->hidePopup();
}

void tst_boundwidgets::resetToDefaultFromContextMenu_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("check box") << QByteArray("setFontTypeItalic") << QByteArray("true") << QByteArray("false");
    QTest::newRow("edit box") << QByteArray("setString") << QByteArray("HOME") << QByteArray("");
    // The stored 9999 is outside the range. A reset has to work from such a value too, as it is a
    // way out of it.
    QTest::newRow("spin box") << QByteArray("setFontTypeHeight") << QByteArray("9999") << QByteArray("24");
    QTest::newRow("drop list") << QByteArray("setFontType") << QByteArray("FONT_TYPE_SYSTEM") << QByteArray("FONT_TYPE_ARIAL");
    QTest::newRow("single ref") << QByteArray("setTrackingTarget") << QByteArray("Transform::Ball") << QByteArray("");
    QTest::newRow("colour") << QByteArray("setColor") << QByteArray("0 0 1") << QByteArray("1 1 1");
    QTest::newRow("slider") << QByteArray("setOrigin") << QByteArray("0.5") << QByteArray("0");
}

// Each kind of bound widget offers "Reset to default" on its context menu;
// it writes the schema default, tells the editor, and shows the value.
void tst_boundwidgets::resetToDefaultFromContextMenu()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, expected);
    // setOrigin takes two arguments and gets both here, while the other calls take one. f.text()
    // without an index reads the first, so the slider's row is checked on x.
    BoundCall bound(call, call == "setOrigin" ? "\"0.5\", \"0.5\"" : "\"" + stored + "\"");
    QVERIFY(bound.f.loaded && bound.exposed);
    tstSceneFixture& f = bound.f;
    tstView& view = bound.view;
    QWidget* widget = bound.widget;
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    pickFromContextMenu(widget, QStringLiteral("Reset to default"));
    QCOMPARE(f.text(call), expected);
    QCOMPARE(spy.count(), 1);
    // This view has a single bound widget, so the first of its list is the one that must be named
    // as the writer.
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), view.getWidgetList().at(0));
    // The widget shows the default.
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        QCOMPARE(spin->text(), QStringLiteral("24"));
    // The drop list and the single selector are both combo boxes. Their current data is the value
    // text, which has to be the default that was just stored.
    if (auto* ref = qobject_cast<QComboBox*>(widget))
        QCOMPARE(ref->currentData().toByteArray(), expected);
}

void tst_boundwidgets::copyAndPasteValueFromContextMenu_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::newRow("check box") << QByteArray("setFontTypeItalic") << QByteArray("true") << QByteArray("false") << true;
    QTest::newRow("check box, no bool") << QByteArray("setFontTypeItalic") << QByteArray("true") << QByteArray("yes") << false;
    QTest::newRow("drop list") << QByteArray("setFontType") << QByteArray("FONT_TYPE_SYSTEM") << QByteArray("FONT_TYPE_ARIAL") << true;
    // Taking the text as a string is not enough for a list. A value without an entry could not be
    // shown, so it is refused like the references to missing objects further down.
    QTest::newRow("drop list, a value it offers no entry for")
        << QByteArray("setFontType") << QByteArray("FONT_TYPE_SYSTEM") << QByteArray("FONT_TYPE_COURIER") << false;
    QTest::newRow("single ref") << QByteArray("setTrackingTarget") << QByteArray("Transform::Ball")
                                << QByteArray("Transform::Camera") << true;
    QTest::newRow("single ref, none") << QByteArray("setTrackingTarget") << QByteArray("Transform::Ball") << QByteArray("") << true;
    QTest::newRow("single ref, an object of another class")
        << QByteArray("setTrackingTarget") << QByteArray("Transform::Ball") << QByteArray("Channel::Main") << false;
    QTest::newRow("single ref, no such object")
        << QByteArray("setTrackingTarget") << QByteArray("Transform::Ball") << QByteArray("Transform::Moon") << false;
    QTest::newRow("colour") << QByteArray("setColor") << QByteArray("0 0 1") << QByteArray("1 0.5 0") << true;
    QTest::newRow("colour out of range") << QByteArray("setColor") << QByteArray("0 0 1") << QByteArray("2 0 0") << false;
    QTest::newRow("slider") << QByteArray("setOrigin") << QByteArray("0.5") << QByteArray("-0.25") << true;
    // Scaled by 100 the value 3 would be position 300, beyond the track's end at 100. It is
    // refused as a whole and not cut to 1.
    QTest::newRow("slider, past its track") << QByteArray("setOrigin") << QByteArray("0.5") << QByteArray("3") << false;
}

// A widget without text of its own copies its value whole, and pastes one
// it would take from the user as one step; any other is stored nowhere.
void tst_boundwidgets::copyAndPasteValueFromContextMenu()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, pasted);
    QFETCH(bool, taken);
    BoundCall bound(call, call == "setOrigin" ? "\"" + stored + "\", \"0\"" : "\"" + stored + "\"");
    QVERIFY(bound.f.loaded && bound.exposed);
    tstSceneFixture& f = bound.f;
    QWidget* widget = bound.widget;

    // The clipboard keeps its content from row to row. Clearing it makes sure that the text
    // compared next was put there by this copy.
    QGuiApplication::clipboard()->clear();
    pickFromContextMenu(widget, QStringLiteral("Copy value"));
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), stored);

    QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
    // The spy is made after the copy, so its count covers the paste alone.
    QSignalSpy written(&f.editor, &tsToolBasedEditor::valueChanged);
    auto* ref = qobject_cast<tsSingleRef*>(widget);
    // The selector's own signal exists for one kind of widget. The spy is optional because it
    // cannot be made without such an object.
    std::optional<QSignalSpy> activated;
    if (ref)
        activated.emplace(ref, &tsSingleRef::comboBoxActivated);
    pickFromContextMenu(widget, QStringLiteral("Paste value"));
    QCOMPARE(f.text(call), taken ? pasted : stored);
    QCOMPARE(written.count(), taken ? 1 : 0);
    // A paste that is taken is one step for undo. A refused one leaves no step at all, not even
    // one without effect.
    QCOMPARE(f.editor.undoStack()->count(), taken ? 1 : 0);
    if (ref)
        QCOMPARE(activated->count(), taken ? 1 : 0); // the origin rule follows a pasted target as a picked one
    if (auto* list = qobject_cast<QComboBox*>(widget))
        QCOMPARE(list->currentData().toByteArray(), taken ? pasted : stored);
}

void tst_boundwidgets::outOfRangeValuesAreListed()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "9999"], ["setOrigin", "0", "-3"])");
    const std::vector<tsOutOfRange::Entry> entries = tsOutOfRange::list(f.scene);
    QCOMPARE(entries.size(), size_t(2));
    // The fixture text gives setFontTypeHeight first, yet the entry for setOrigin leads the list.
    // The order is thus not that of the text, and the indexes below depend on it.
    QCOMPARE(entries[0].object, f.object);
    QCOMPARE(entries[0].call, QByteArray("setOrigin"));
    // The entry names the single argument that is out of range. The x of the same call is 0 and is
    // not listed.
    QCOMPARE(entries[0].argName, QByteArray("y"));
    QCOMPARE(entries[0].value, QByteArray("-3"));
    QCOMPARE(entries[1].range, QStringLiteral("1 to 512"));
    QCOMPARE(tsOutOfRange::describe(entries).split(QLatin1Char('\n')).value(1),
             QStringLiteral("Subject  setFontTypeHeight = 9999 (valid range 1 to 512)"));
}

// Each of these changes must reach the screen with the next refresh, whether
// or not anyone told the view of it.
void tst_boundwidgets::refreshReadsAgainWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text typed, not finished") << "typed";
    QTest::newRow("written in place, told of the value") << "in place, value";
    QTest::newRow("written in place, told of the object") << "in place, object";
    QTest::newRow("written in place, untold") << "in place, untold";
    QTest::newRow("a listed object renamed") << "renamed";
    QTest::newRow("a listed class's object added") << "added";
    QTest::newRow("hidden by the host") << "hidden";
    QTest::newRow("slider bounds moved by the view") << "bounds";
}

void tst_boundwidgets::refreshReadsAgainWhatChanged()
{
    QFETCH(QString, change);
    tstSceneFixture f("Overlay2DImage", R"(["setDisplayTime", "8"], ["setOrigin", "0.1", "0.2"])");
    tstView view(f);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setDisplayTime", nullptr, nullptr));
    auto* slider = view.bind(new tsSlider(new QSlider(Qt::Horizontal, view.form), -100, 100, 1, 20, "Overlay2DImage",
                                          "setOrigin", "x", 100, nullptr));
    auto* target = view.bind(new tsSingleRef(view.form, "Target"));
    target->setToShowChild("Transform", "Overlay2DImage", "setTrackingTarget", nullptr);
    auto* channels = view.bind(new tsRefListBox(view.form, "Channels"));
    channels->setToShowChildren("Channel", "Overlay2DImage", "addChannel", nullptr);
    view.update(f.object, nullptr);
    // The second update finds nothing changed. Whatever a widget remembers in order to skip work
    // is in place by now, and the change that follows has to get past it.
    view.update(nullptr, nullptr);
    QCOMPARE(edit->text(), QStringLiteral("8"));
    QCOMPARE(target->count(), 3);
    QCOMPARE(channels->count(), 2);

    if (change == "typed") {
        // The editing is never finished here, so the object still holds 8. The refresh drops the
        // unfinished text and shows the stored value.
        edit->setText(QStringLiteral("99"));
    } else if (change.startsWith("in place")) {
        // The number is changed inside the stored variant, past setValue() and the editor. The
        // three rows differ in what the view is told, and the untold one depends on the refresh
        // comparing the value itself.
        f.value("setDisplayTime")->getVariant().setFloat(3.0f);
        if (change.endsWith("value"))
            view.notifyValueChange(f.value("setDisplayTime"), nullptr);
        else if (change.endsWith("object"))
            view.notifyObjectChange(f.object, nullptr);
    } else if (change == "renamed") {
        QVERIFY(f.scene.renameObject(f.scene.findObject("Ball"), "Goal"));
    } else if (change == "added") {
        QVERIFY(f.scene.createObject("Channel", "Slow"));
    } else if (change == "hidden") {
        edit->setHostHidden(true);
    } else if (change == "bounds") {
        // The new bound times the scale of 100 gives a minimum of -50. The stored 0.1 is still on
        // the track, so the position stays at 10.
        slider->minValue = -0.5;
    }
    view.update(nullptr, nullptr);

    // The checks below run for each row and cover all four widgets. A change must show in the
    // widget it concerns and leave the others as they were.
    QCOMPARE(edit->isHidden(), change == "hidden");
    QCOMPARE(edit->text(), QString::fromLatin1(change.startsWith("in place") ? "3" : "8"));
    QCOMPARE(target->itemText(2), QString::fromLatin1(change == "renamed" ? "Goal" : "Ball"));
    QCOMPARE(channels->count(), change == "added" ? 3 : 2);
    QCOMPARE(slider->minimum(), change == "bounds" ? -50 : -100);
    QCOMPARE(slider->value(), 10);
}

// A caption is bound to the first entry of its call, which the view reads
// on every write: once that entry is gone the caption must let it go.
void tst_boundwidgets::captionFollowsTheEntriesOfItsCall()
{
    tstSceneFixture f("Overlay2DImage", R"(["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"], ["setDisplayTime", "8"])");
    tstView view(f);
    auto* caption = view.bind(new tsLabel(new QLabel(view.form), "Overlay2DImage", "addChannel", nullptr));
    // This box shares the first addChannel entry with the caption. It is hidden later, and a
    // hidden widget has to let go of that entry as well.
    auto* hidden = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "addChannel", nullptr, nullptr));
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setDisplayTime", nullptr, nullptr));
    view.update(f.object, nullptr);
    view.update(nullptr, nullptr);
    QVERIFY(caption->isEnabled());
    QCOMPARE(caption->getPropVal(), f.value("addChannel"));
    QCOMPARE(hidden->text(), QStringLiteral("Channel::Main"));
    hidden->setHostHidden(true);
    view.update(nullptr, nullptr);

    // The first entry is removed while the caption was bound to its value. From here on that value
    // must not be touched through any widget.
    QVERIFY(f.object->removeProperty(f.object->findProperty("addChannel")));
    view.notifyObjectChange(f.object, nullptr);
    // The entry for Replay has moved up to be the first, so f.value() now means that one. The
    // caption has to follow it and not end up without a value.
    QCOMPARE(caption->getPropVal(), f.value("addChannel"));
    QCOMPARE(f.text("addChannel"), QByteArray("Channel::Replay"));
    QVERIFY(!hidden->getPropVal());
    // A write reaches the view, which looks at every widget's value.
    edit->setText(QStringLiteral("3"));
    emit edit->editingFinished();
    QCOMPARE(f.text("setDisplayTime"), QByteArray("3"));

    QVERIFY(f.object->removeProperty(f.object->findProperty("addChannel")));
    view.notifyObjectChange(f.object, nullptr);
    // No addChannel entry is left, so there is nothing to bind to and the caption holds null
    // instead of the value just removed.
    QVERIFY(!caption->getPropVal());
    QVERIFY(caption->isEnabled()); // the class has the call, the object none of it
}

// With the widgets module in use this macro makes a QApplication, which the widgets need. The moc
// output is included after it because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_MAIN(tst_boundwidgets)
#include "tst_boundwidgets.moc"
