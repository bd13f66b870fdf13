// SPDX-License-Identifier: MIT
// The host's bound widgets and custom view: each shows its value, writes the
// user's edit and tells the view, with itself as the writer.
#include "tstSceneFixture.h"
#include "tsArray.h"
#include "tsCheckBox.h"
#include "tsColorSelect.h"
#include "tsDropList.h"
#include "tsEditBox.h"
#include "tsLabel.h"
#include "tsRefListBox.h"
#include "tsSingleRef.h"
#include "tsSlider.h"
#include "tsSpinBox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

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
    void arrayEditsRows();
    void colorSelectWritesComponents();
    void missingPropertyDisables();
    void hiddenStaysHiddenAndUnbound();
    void disabledOrReadOnlyShowsButTakesNoEdit();
    void keyPicksOneOfSeveralProperties();
    void notifyRefreshesOthersNotTheWriter();
    void placeholderIsReplaced();
    void wheelNeedsFocus();
    void viewportSize();
    void destroyingTheViewDestroysEachWidgetOnce();
};

void tst_boundwidgets::checkBoxShowsWritesNotifies()
{
    tstSceneFixture f("OverlayPointToPoint", R"(["setBlinkingEnable", "true"])");
    tstView view(f);
    auto* box = view.bind(new tsCheckBox(new QCheckBox(view.form), "krOverlayPointToPoint", "setBlinkingEnable", nullptr, nullptr));
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    view.update(f.object, nullptr);
    QVERIFY(box->isChecked());
    QVERIFY(box->isEnabled());
    QCOMPARE(spy.count(), 0); // showing is no edit
    box->click();
    QCOMPARE(f.text("setBlinkingEnable"), QByteArray("false"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<tsPropVal*>(), f.value("setBlinkingEnable"));
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(box));
    QVERIFY(f.editor.isModified());
}

void tst_boundwidgets::editBoxWritesOnFinishAndRevertsRejected()
{
    tstSceneFixture f("Overlay2DImage", R"(["setDisplayTime", "8"])");
    tstView view(f);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setDisplayTime", nullptr, nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(edit->text(), QStringLiteral("8"));
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::valueChanged);
    edit->setText(QStringLiteral("2.5"));
    emit edit->editingFinished();
    QCOMPARE(f.text("setDisplayTime"), QByteArray("2.5"));
    QCOMPARE(spy.count(), 1);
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
    auto* slider = view.bind(new tsSlider(new QSlider(Qt::Horizontal, view.form), -100, 100, 1, 20, "Overlay2DImage",
                                          "setOrigin", "x", 100, nullptr));
    QCOMPARE(slider->getScale(), 100);
    QCOMPARE(slider->minValue, -1.0);
    QCOMPARE(slider->maxValue, 1.0);
    view.update(f.object, nullptr);
    QCOMPARE(slider->value(), -25);
    slider->minValue = 0.0;
    slider->update(&view, nullptr);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(f.text("setOrigin"), QByteArray("-0.25")); // a narrower range shows, never writes
    slider->setValue(40);
    QCOMPARE(f.text("setOrigin"), QByteArray("0.4"));
    QCOMPARE(f.text("setOrigin", 1), QByteArray("0.5"));
}

void tst_boundwidgets::spinBoxTakesSchemaRange()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "32"])");
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(spin->value(), 32);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 512);
    spin->setValue(40);
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("40"));
}

void tst_boundwidgets::dropListShowsAndWritesValueText()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontType", "FONT_TYPE_SYSTEM"])");
    tstView view(f);
    auto* list = view.bind(new tsDropList(new QComboBox(view.form), "krOverlay2DText", "setFontType", nullptr));
    QCOMPARE(list->addEntry("Arial", "FONT_TYPE_ARIAL"), 0);
    QCOMPARE(list->addEntry("System", "FONT_TYPE_SYSTEM"), 1);
    view.update(f.object, nullptr);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(list->itemData(0).toString(), QStringLiteral("FONT_TYPE_ARIAL"));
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
    QCOMPARE(refs->count(), 2);
    QCOMPARE(refs->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(refs->item(1)->checkState(), Qt::Checked);
    QSignalSpy spy(&f.editor, &tsToolBasedEditor::objectChanged);
    refs->item(0)->setCheckState(Qt::Checked);
    refs->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(refs));
    QCOMPARE(f.text("addChannel"), QByteArray("Channel::Main"));
    int entries = 0;
    for (int i = 0; i < f.object->getNumProperties(); ++i)
        entries += qstrcmp(f.object->getProperty(i)->getName(), "addChannel") == 0;
    QCOMPARE(entries, 1);
}

void tst_boundwidgets::arrayEditsRows()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.9"], ["addVertex", "0.5", "0.5"])");
    tstView view(f);
    auto* array = view.bind(new tsArray(view.form, "Points"));
    array->setApiProperties("krOverlay2DLineStrip", "addVertex", nullptr, nullptr);
    array->addColumn("X", tsArray::TextCell, -1.0f);
    array->addColumn("Y", tsArray::TextCell, 40.0f);
    QVERIFY(array->isArrayWidget());
    QCOMPARE(array->columnCount(), 2);
    QCOMPARE(array->columnTitle(1), QStringLiteral("Y"));
    QCOMPARE(array->columnWidth(1), 40.0f);
    view.update(f.object, nullptr);
    QCOMPARE(array->rowCount(), 2);
    QAbstractItemModel* model = array->tableView()->model();
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("0.5"));

    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("0.25")));
    QCOMPARE(f.object->getProperty(f.object->getNumProperties() - 3)->getPropVal(1)->getVariant().getFloat(), 0.25f);
    QVERIFY(!model->setData(model->index(1, 1), QStringLiteral("far")));
    // A value changed elsewhere shows at the next refresh.
    f.object->getEntry("addVertex", 0)->getPropVal(0)->setValue("0.75");
    view.update(nullptr, nullptr);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("0.75"));

    QSignalSpy spy(&f.editor, &tsToolBasedEditor::objectChanged);
    QVERIFY(array->addRow());
    QCOMPARE(array->rowCount(), 3);
    QVERIFY(array->removeRow(0));
    QCOMPARE(array->rowCount(), 2);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.text("addVertex"), QByteArray("0.5"));
    QVERIFY(!array->removeRow(5));
}

void tst_boundwidgets::colorSelectWritesComponents()
{
    tstSceneFixture f("Overlay2DText", R"(["setColor", "1 0.5 0"])");
    tstView view(f);
    auto* color = view.bind(new tsColorSelect(view.form, "Color"));
    color->setApiProperties("krOverlay2DText", "setColor", nullptr, nullptr);
    view.update(f.object, nullptr);
    QCOMPARE(color->color().red(), 255);
    QCOMPARE(color->color().green(), 128);
    QVERIFY(color->setColor(QColor::fromRgbF(0, 0, 1)));
    QCOMPARE(f.text("setColor"), QByteArray("0 0 1"));
}

void tst_boundwidgets::missingPropertyDisables()
{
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
    QCOMPARE(label->text(), QStringLiteral("Blinking"));
    QVERIFY(!array->isEnabled());
    QVERIFY(!array->addRow());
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
    QVERIFY(box->isHidden());
    QVERIFY(!box->getPropVal());
}

void tst_boundwidgets::disabledOrReadOnlyShowsButTakesNoEdit()
{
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
    italic->setHostDisabled(false);
    view.update(nullptr, nullptr);
    QVERIFY(italic->isEnabled());
}

void tst_boundwidgets::keyPicksOneOfSeveralProperties()
{
    tstSceneFixture f("Overlay2DLineStrip", R"(["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"])");
    tstView view(f);
    auto* second = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DLineStrip", "addChannel", nullptr, "Channel::Replay"));
    auto* none = view.bind(new tsEditBox(new QLineEdit(view.form), "krOverlay2DLineStrip", "addChannel", nullptr, "Channel::Other"));
    view.update(f.object, nullptr);
    QCOMPARE(second->getKey(), "Channel::Replay");
    QCOMPARE(second->text(), QStringLiteral("Channel::Replay"));
    QVERIFY(second->getPropVal() != f.value("addChannel"));
    QVERIFY(!none->getPropVal());
    QVERIFY(!none->isEnabled());
}

void tst_boundwidgets::notifyRefreshesOthersNotTheWriter()
{
    tstSceneFixture f("Overlay2DImage", R"(["setOrigin", "0.1", "0.2"])");
    tstView view(f);
    auto* edit = view.bind(new tsEditBox(new QLineEdit(view.form), "Overlay2DImage", "setOrigin", "x", nullptr));
    auto* slider = view.bind(new tsSlider(new QSlider(Qt::Horizontal, view.form), -100, 100, 1, 20, "Overlay2DImage",
                                          "setOrigin", "x", 100, nullptr));
    view.update(f.object, nullptr);
    QCOMPARE(slider->value(), 10);
    edit->setText(QStringLiteral("0.50"));
    emit edit->editingFinished();
    QCOMPARE(slider->value(), 50);
    QCOMPARE(edit->text(), QStringLiteral("0.50")); // not re-read while the user types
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
    QPointer<QCheckBox> placeholder(first);
    auto* box = new tsCheckBox(first, "krOverlay2DText", "setFontTypeItalic", nullptr, nullptr);
    QVERIFY(placeholder.isNull());
    QCOMPARE(box->parentWidget(), frame);
    QCOMPARE(box->objectName(), QStringLiteral("ItalicCheckBox"));
    QCOMPARE(box->geometry(), QRect(320, 50, 50, 20));
    QCOMPARE(box->text(), QStringLiteral("Italic"));
    QCOMPARE(frame->children().indexOf(box), 0); // its place in the stacking order
    QCOMPARE(box->getWidget(), static_cast<QWidget*>(box));
}

void tst_boundwidgets::wheelNeedsFocus()
{
    tstSceneFixture f("Overlay2DText", R"(["setFontTypeHeight", "32"])");
    tstView view(f);
    auto* spin = view.bind(new tsSpinBox(new QSpinBox(view.form), "krOverlay2DText", "setFontTypeHeight", nullptr));
    view.update(f.object, nullptr);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(f.text("setFontTypeHeight"), QByteArray("32"));
}

void tst_boundwidgets::viewportSize()
{
    tstSceneFixture f("Overlay2DText");
    tstView view(f);
    view.setResizePolicy(tsCustomView::Manual);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QSize inside = view.contentsRect().size();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    QCOMPARE(view.viewportSize(0, 100), inside);
    QCOMPARE(view.viewportSize(0, 1000), QSize(inside.width() - bar, inside.height()));
    QCOMPARE(view.viewportSize(1000, 0), QSize(inside.width(), inside.height() - bar));
    // A horizontal bar makes contents that just fit too tall for the rest.
    QCOMPARE(view.viewportSize(1000, inside.height() - 2), QSize(inside.width() - bar, inside.height() - bar));
    // The real viewport agrees once the contents are set.
    view.resizeContents(300, 1000);
    QTRY_COMPARE(view.viewport()->size(), view.viewportSize(300, 1000));
    QVERIFY(view.verticalScrollBar()->isVisible());
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

// Each bound widget reports its own destruction; the sanitizer build would
// also report a second delete or a leak.
void tst_boundwidgets::destroyingTheViewDestroysEachWidgetOnce()
{
    tstSceneFixture f("Overlay2DText");
    int destroyed = 0;
    {
        auto* view = new tstView(f);
        QList<QWidget*> widgets;
        widgets << view->bind(new tsCheckBox(new QCheckBox(view->form), "krOverlay2DText", "setEnable", nullptr, nullptr))
                << view->bind(new tsLabel(new QLabel(view->form), "krOverlay2DText", "setEnable", nullptr))
                << view->bind(new tsArray(view->form, "A")) << view->bind(new tsRefListBox(view->form, "R"));
        for (QWidget* w : widgets)
            connect(w, &QObject::destroyed, this, [&] { ++destroyed; });
        view->update(f.object, nullptr);
        QCOMPARE(view->getWidgetList().count(), 4);
        delete view;
    }
    QCOMPARE(destroyed, 4);
}

QTEST_MAIN(tst_boundwidgets)
#include "tst_boundwidgets.moc"
