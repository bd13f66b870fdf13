// SPDX-License-Identifier: MIT
// The edit session's undo stack: edits through the panels become steps
// (keystrokes and slider drags merged), undo and redo put values back and
// the panel shows them, the modified state follows the stack; object
// operations (add, duplicate, rename, remove) and their undo.
#include "krCustomViewFactory.h"
#include "tstPanelFixture.h"
#include "tsArray.h"
#include "tsRefListBox.h"
#include "tsSceneEdit.h"
#include "tsSingleRef.h"
#include "tsSlider.h"

#include <QComboBox>
#include <QSlider>
#include <QApplication>
#include <QCheckBox>
#include <QTableView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// A panel of the module on the fixture's subject, shown.
struct Panel : tstPanelFixture
{
    // calls is a piece of JSON, the list of calls the subject makes in its scene. The view is
    // shown because a hidden widget does not take the keyboard focus, and moving the focus is part
    // of what ends an edit.
    explicit Panel(const char* className, const QByteArray& calls = QByteArray()) : tstPanelFixture(className, calls)
    {
        view->resize(700, 500);
        refresh();
        view->show();
    }
    QUndoStack* stack() const { return fixture.editor.undoStack(); }
};

// Selecting the old text first makes the first key replace it. Every key is an edit of its own:
// typing 0.35 passes through 0, 0. and 0.3. Return is not pressed, so the edit is still open
// afterwards.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Picks the entry with that text, as a click in the drop list does.
void pick(QComboBox* box, const QString& text)
{
    // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so the
    // signal is sent by hand after the index has changed.
    const int index = box->findText(text);
    // A failure here leaves pick() but not the test that called it. The test is marked as failed
    // and runs on.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Index picks the argument within a call and entry picks which of several calls of that name, so
// 0, 1 after addChannel reads the second channel. The object and the entry must exist, as neither
// is checked for null.
QByteArray textOf(const tsScene& scene, const char* object, const char* call, int index = 0, int entry = 0)
{
    guString text;
    return QByteArray(scene.findObject(object)->getEntry(call, entry)->getPropVal(index)->getValue(text));
}

// The tests count on these positions: Ball 0, Camera 1, Main 2, Replay 3, Speed 4, Distance 5.
// Ball is named by both overlays, Camera by the tail of Distance alone, Main by both channel lists
// and Replay by Speed's. An object added here shifts the expected indices and counts below.
const char* const sceneWithReferences = R"({ "objects": [
    { "class": "Transform", "name": "Ball" },
    { "class": "Transform", "name": "Camera" },
    { "class": "Channel", "name": "Main" },
    { "class": "Channel", "name": "Replay" },
    { "class": "Overlay2DText", "name": "Speed", "calls": [
        ["setTrackingTarget", "Transform::Ball"], ["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"] ] },
    { "class": "OverlayPointToPoint", "name": "Distance", "calls": [
        ["setHead", "Transform::Ball"], ["setTail", "Transform::Camera"], ["addChannel", "Channel::Main"] ] } ] })";

// An edit session on the scene above without any panel, for the operations on whole objects.
struct SceneSession
{
    // The editor already exists when this body runs, so it is set up on an empty scene that is
    // filled afterwards. The load must leave no undo step, as the tests count steps from 0. A
    // failure is kept in loaded, since the constructor cannot end the test that makes it.
    SceneSession()
    {
        QString error;
        loaded = scene.loadJson(sceneWithReferences, &error);
        if (!loaded)
            qWarning("%s", qPrintable(error));
    }
    // Gives null for a name that is gone, which the rename and remove tests use to check that the
    // old name no longer finds anything.
    tsObject* object(const char* name) const { return scene.findObject(name); }
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < scene.getNumObjects(); ++i)
            list << QString::fromUtf8(scene.getObject(i)->getName());
        return list;
    }

    // The scene must stay declared before the editor. The editor is made with a pointer to it and,
    // as members are destroyed in reverse order, goes away first.
    tsScene scene;
    bool loaded = false;
    tsToolBasedEditor editor{ &scene };
};

} // namespace

// The tests in the first group edit the values of one object, named Subject, through a shown panel
// or directly through the session. Those in the second group work on SceneSession and change which
// objects there are, their names and their order.
class tst_undo : public QObject
{
    Q_OBJECT
private slots:
    void typingIsOneStep();
    void sliderDragIsOneStep();
    void eachWidgetHasItsOwnSteps();
    void stepsAreNamedAfterTheWidget_data();
    void stepsAreNamedAfterTheWidget();
    void typedBackIsNoStep();
    void endedEditsAreStepsOfTheirOwn();
    void undoLeavesCallsTheFileDidNotHaveUnsaved();
    void modifiedFollowsTheCleanState();
    void clearedTargetAndOriginResetAreOneStep();
    void tableRowsAndCells();
    void channelList();
    void unknownBeforeIsNoStep();
    void showingTakesUnheardWrites_data();
    void showingTakesUnheardWrites();

    void addObject();
    void duplicateObject();
    void aStepOfSeveralObjectsTellsTheListOnce();
    void renameFollowsReferences();
    void moveKeepsEachClassInSceneOrder();
    void renameRefused_data();
    void renameRefused();
    void removeClearsReferences();
};

// The four keys of 0.35 must end up as a single step, so one undo goes straight back to 0.5 and
// not to 0.3.
void tst_undo::typingIsOneStep()
{
    Panel p("Overlay2DText", R"(["setOrigin", "0.5", "0.25"])");
    auto* x = p.widget<QLineEdit>("XOffsetEdit");
    typeInto(x, QStringLiteral("0.35"));
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.35"));
    QCOMPARE(p.stack()->count(), 1);

    p.stack()->undo();
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.5"));
    QCOMPARE(x->text(), QStringLiteral("0.5"));
    // The slider counts in hundredths, so 0.5 is position 50. It follows the undo along with the
    // edit box, as both show the same value.
    QCOMPARE(p.widget<QSlider>("XOffsetSlider")->value(), 50);
    p.stack()->redo();
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.35"));
    QCOMPARE(x->text(), QStringLiteral("0.35"));
}

void tst_undo::sliderDragIsOneStep()
{
    Panel p("Overlay2DImage", R"(["setOrigin", "0.5", "0.25"])");
    auto* slider = p.widget<tsSlider>("YOffsetSlider");
    slider->setFocus();
    // Marking the slider as held down makes the moves that follow one drag, and letting it go ends
    // the drag.
    slider->setSliderDown(true);
    for (int position : { 30, 40, 60, 70 })
        slider->setSliderPosition(position);
    slider->setSliderDown(false);
    // The last position, 70, is stored as 0.7. The three positions before it leave no steps of
    // their own.
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.7"));
    QCOMPARE(p.stack()->count(), 1);

    p.stack()->undo();
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.25"));
    QCOMPARE(slider->value(), 25);
    QCOMPARE(p.widget<QLineEdit>("YOffsetEdit")->text(), QStringLiteral("0.25"));
}

// The second edit of X does not join the first, because the edit of Y lies between them. The steps
// are X to 0.1, Y to 0.2 and X to 0.3.
void tst_undo::eachWidgetHasItsOwnSteps()
{
    Panel p("Overlay2DText", R"(["setOrigin", "0.5", "0.25"])");
    typeInto(p.widget<QLineEdit>("XOffsetEdit"), QStringLiteral("0.1"));
    typeInto(p.widget<QLineEdit>("YOffsetEdit"), QStringLiteral("0.2"));
    typeInto(p.widget<QLineEdit>("XOffsetEdit"), QStringLiteral("0.3"));
    QCOMPARE(p.stack()->count(), 3);
    p.stack()->undo();
    // The first undo takes back the change from 0.1 to 0.3 and leaves Y alone. The second one then
    // returns Y to 0.25.
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.1"));
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.2"));
    p.stack()->undo();
    QCOMPARE(p.fixture.text("setOrigin", 1), QByteArray("0.25"));
    QCOMPARE(p.widget<QLineEdit>("YOffsetEdit")->text(), QStringLiteral("0.25"));
    // One step is left, and its text names the box by the value it edits and the object by its
    // name.
    QCOMPARE(p.stack()->undoText(), QStringLiteral("Change Origin X of Subject"));
}

// The expected words can differ from the widget's name: YSizeSlider gives Scale Y, and
// FadeInTimeEdit gives Fade In Duration.
void tst_undo::stepsAreNamedAfterTheWidget_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QString>("text");
    QTest::newRow("check box's text") << QByteArray("Overlay2DText") << QByteArray("ItalicCheckBox")
                                      << QStringLiteral("Change Italic of Subject");
    QTest::newRow("drop list") << QByteArray("Overlay2DText") << QByteArray("FontComboBox")
                               << QStringLiteral("Change Font of Subject");
    QTest::newRow("slider") << QByteArray("Overlay2DImage") << QByteArray("YSizeSlider")
                            << QStringLiteral("Change Scale Y of Subject");
    QTest::newRow("edit box") << QByteArray("Overlay2DImage") << QByteArray("FadeInTimeEdit")
                                      << QStringLiteral("Change Fade In Duration of Subject");
}

// A step says what the user changed in the words of the panel, not of the API.
void tst_undo::stepsAreNamedAfterTheWidget()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, widget);
    QFETCH(QString, text);
    Panel p(className.constData());
    QWidget* w = p.widget(widget.constData());
    // Each kind of widget is worked the way a user would work it, with one action that makes
    // exactly one step.
    if (auto* box = qobject_cast<QCheckBox*>(w))
        box->click();
    else if (auto* list = qobject_cast<QComboBox*>(w))
        pick(list, QStringLiteral("Impact"));
    else if (auto* slider = qobject_cast<QSlider*>(w))
        slider->setValue(40);
    else {
        // Whatever is not a check box, a drop list or a slider is taken for an edit box, and the
        // cast is not checked. A row with another kind of widget needs a branch of its own.
        typeInto(qobject_cast<QLineEdit*>(w), QStringLiteral("2"));
        // Return ends the edit and must not add a second step for the same value.
        QTest::keyClick(w, Qt::Key_Return);
    }
    QCOMPARE(p.stack()->count(), 1);
    QCOMPARE(p.stack()->undoText(), text);
}

// Typing 0.55 changes the value from 0.5, and Backspace brings it back there. The merged step then
// changes nothing, so it leaves the stack and the scene counts as unmodified again.
void tst_undo::typedBackIsNoStep()
{
    Panel p("Overlay2DText", R"(["setOrigin", "0.5", "0.25"])");
    auto* x = p.widget<QLineEdit>("XOffsetEdit");
    typeInto(x, QStringLiteral("0.55"));
    QTest::keyClick(x, Qt::Key_Backspace);
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.5"));
    QCOMPARE(p.stack()->count(), 0);
    QVERIFY(!p.fixture.editor.isModified());
}

// Typing joins one step only until the edit ends: Return, focus moving.
// A reset and a tick are steps of their own.
void tst_undo::endedEditsAreStepsOfTheirOwn()
{
    Panel p("Overlay2DText", R"(["setOrigin", "0.5", "0.25"])");
    auto* x = p.widget<QLineEdit>("XOffsetEdit");
    typeInto(x, QStringLiteral("0.1"));
    // Return closes the first edit, so typing in the same box again starts a second step and does
    // not extend the first.
    QTest::keyClick(x, Qt::Key_Return);
    typeInto(x, QStringLiteral("0.2"));
    QCOMPARE(p.stack()->count(), 2);
    // x is held as a QLineEdit pointer, and dynamic_cast reaches the tsCustomWidget part of the
    // same object. The reset takes X to 0, not to the 0.5 of the file.
    QVERIFY(dynamic_cast<tsCustomWidget*>(x)->resetToDefault());
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0"));
    QCOMPARE(p.stack()->count(), 3);
    auto* blinking = p.widget<QCheckBox>("BlinkingCheckBox");
    blinking->click();
    blinking->click();
    // Two clicks leave the box as it was, yet both stay on the stack. Unlike typing, ticks are not
    // merged, so they cannot cancel each other out: 3 steps and 2 ticks make 5.
    QCOMPARE(p.stack()->count(), 5);

    // Three undos take back the two ticks and the reset, which brings X to 0.2. The fourth takes
    // back the second typing.
    p.stack()->undo();
    p.stack()->undo();
    p.stack()->undo();
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.2"));
    p.stack()->undo();
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0.1"));
    QCOMPARE(x->text(), QStringLiteral("0.1"));
}

// A call the file did not have is saved once it is set; undoing the edit
// that set it gives back the scene as the file had it, call for call.
void tst_undo::undoLeavesCallsTheFileDidNotHaveUnsaved()
{
    // The subject makes no calls in its scene text, so the saved form taken here holds neither a
    // target nor an origin.
    Panel p("Overlay2DText");
    const QByteArray original = p.fixture.scene.toJson();
    pick(p.widget<QComboBox>("TrackedObjectRef"), QStringLiteral("Ball"));
    typeInto(p.widget<QLineEdit>("XOffsetEdit"), QStringLiteral("0.5"));
    QVERIFY(p.fixture.scene.toJson() != original);
    QCOMPARE(p.stack()->count(), 2);
    p.stack()->undo();
    p.stack()->undo();
    QCOMPARE(p.fixture.scene.toJson(), original);
    // The property can still be found after the undo, but is no longer marked as set. Restoring
    // the value without the mark would not do, since the call would then be saved with its
    // default. Redo has to restore the mark too.
    QVERIFY(!p.fixture.object->findProperty("setTrackingTarget")->isSet());
    p.stack()->redo();
    QVERIFY(p.fixture.object->findProperty("setTrackingTarget")->isSet());
    QCOMPARE(p.fixture.text("setTrackingTarget"), QByteArray("Transform::Ball"));
}

// The state goes through five changes: the click modifies, the save clears, the second click
// modifies, the undo is back at the saved point, and one more undo goes past it.
void tst_undo::modifiedFollowsTheCleanState()
{
    Panel p("Overlay2DText");
    QSignalSpy modified(&p.fixture.editor, &tsToolBasedEditor::modifiedChanged);
    auto* italic = p.widget<QCheckBox>("ItalicCheckBox");
    italic->click();
    QVERIFY(p.fixture.editor.isModified());
    // This makes the present place on the stack the clean one. The steps stay, so the user can
    // still undo to before the save.
    p.fixture.editor.setModified(false); // saved
    italic->click();
    QVERIFY(p.fixture.editor.isModified());
    p.stack()->undo();
    QVERIFY(!p.fixture.editor.isModified());
    QCOMPARE(italic->isChecked(), true);
    p.stack()->undo();
    QVERIFY(p.fixture.editor.isModified()); // before the save
    QCOMPARE(italic->isChecked(), false);
    // The signal must come once per change of state. Comparing the number of signals first catches
    // a repeated one, and it keeps the loop within the list.
    const QList<bool> reported{ true, false, true, false, true };
    QCOMPARE(modified.size(), reported.size());
    for (int i = 0; i < reported.size(); ++i)
        QCOMPARE(modified.at(i).first().toBool(), reported.at(i));
}

// Choosing (none) changes two calls, the target and the origin. They must be undone together, as
// an undo that brought back only one would leave a pair of values the user never had.
void tst_undo::clearedTargetAndOriginResetAreOneStep()
{
    Panel p("Overlay2DImage", R"(["setTrackingTarget", "Transform::Ball"], ["setOrigin", "-0.5", "0.25"])");
    // The entry (none) stores empty text as the target, and the same choice takes the origin from
    // -0.5 back to 0.
    pick(p.widget<tsSingleRef>("TrackedObjectRef"), QStringLiteral("(none)"));
    QCOMPARE(p.fixture.text("setTrackingTarget"), QByteArray(""));
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0"));
    QCOMPARE(p.stack()->count(), 1);

    p.stack()->undo();
    QCOMPARE(p.fixture.text("setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("-0.5"));
    // The widgets have to show the restored values too, not just the scene.
    QCOMPARE(p.widget<QComboBox>("TrackedObjectRef")->currentText(), QStringLiteral("Ball"));
    QCOMPARE(p.widget<QLineEdit>("XOffsetEdit")->text(), QStringLiteral("-0.5"));
    p.stack()->redo();
    QCOMPARE(p.fixture.text("setTrackingTarget"), QByteArray(""));
    QCOMPARE(p.fixture.text("setOrigin"), QByteArray("0"));
}

// The strip starts with one vertex, so the added row has index 1. By the time the undos begin
// there are four steps: add the row, set 0.75, set 0.8, remove row 0.
void tst_undo::tableRowsAndCells()
{
    Panel p("Overlay2DLineStrip", R"(["addVertex", "0.1", "0.2"])");
    auto* points = p.widget<tsArray>("PointsArray");
    QVERIFY(points->addRow());
    QVERIFY(points->setCell(1, 0, "0.75"));
    QVERIFY(points->setCell(1, 0, "0.8")); // the same cell again: an edit, and a step, of its own
    QCOMPARE(p.stack()->count(), 3);
    // With row 0 gone the edited row moves up to index 0, while the cell steps below were made for
    // index 1.
    QVERIFY(points->removeRow(0));
    QCOMPARE(p.fixture.object->getNumEntries("addVertex"), 1);

    // The removed row comes back at index 0 and not at the end, so the older cell steps find their
    // row at index 1 again.
    p.stack()->undo();
    QCOMPARE(points->rowCount(), 2);
    QCOMPARE(textOf(p.fixture.scene, "Subject", "addVertex", 0, 0), QByteArray("0.1"));
    p.stack()->undo();
    QCOMPARE(textOf(p.fixture.scene, "Subject", "addVertex", 0, 1), QByteArray("0.75"));
    // These two undos take back the 0.75 and then the added row, which leaves the vertex of the
    // file.
    p.stack()->undo();
    p.stack()->undo();
    QCOMPARE(points->rowCount(), 1);
    // The entry made again by redo is a new property in the old place; the
    // cell edits find it there.
    p.stack()->redo();
    p.stack()->redo();
    p.stack()->redo();
    // Three redos stop just short of the removal, so both rows are present and the second one
    // holds 0.8.
    QCOMPARE(points->rowCount(), 2);
    QCOMPARE(textOf(p.fixture.scene, "Subject", "addVertex", 0, 1), QByteArray("0.8"));
    QCOMPARE(points->tableView()->model()->index(1, 0).data().toString(), QStringLiteral("0.8"));
}

void tst_undo::channelList()
{
    Panel p("OverlayPointToPoint", R"(["addChannel", "Channel::Main"])");
    auto* channels = p.widget<tsRefListBox>("ChannelsRefs");
    // value(0) gives a null pointer when the list has no such item, which the next line checks
    // before the item is used.
    QListWidgetItem* replay = channels->findItems(QStringLiteral("Replay"), Qt::MatchExactly).value(0);
    QVERIFY(replay);
    // Ticking a channel adds an addChannel entry for it, and undoing the tick must take the entry
    // out again, not leave it with empty text.
    replay->setCheckState(Qt::Checked);
    QCOMPARE(p.fixture.object->getNumEntries("addChannel"), 2);
    p.stack()->undo();
    QCOMPARE(p.fixture.object->getNumEntries("addChannel"), 1);
    // The items are looked up again here, so the test does not depend on the list keeping the same
    // item objects when it is shown anew.
    QCOMPARE(channels->findItems(QStringLiteral("Replay"), Qt::MatchExactly).value(0)->checkState(), Qt::Unchecked);
    QCOMPARE(channels->findItems(QStringLiteral("Main"), Qt::MatchExactly).value(0)->checkState(), Qt::Checked);
}

void tst_undo::unknownBeforeIsNoStep()
{
    // An object that no view showed and that changed before the session
    // heard of it: the change stands and counts, but cannot be undone.
    tstSceneFixture f("Overlay2DText");
    // The value is written straight to the property without showObject(), so the session has no
    // earlier text to go back to when it is told.
    f.value("setString")->setValue("later");
    f.editor.notifyValueChange(f.value("setString"), nullptr);
    // The scene counts as modified although the stack is empty, so the modified state cannot be
    // read off the stack alone.
    QVERIFY(f.editor.isModified());
    QCOMPARE(f.editor.undoStack()->count(), 0);
    // From now on it is known.
    f.value("setString")->setValue("again");
    f.editor.notifyValueChange(f.value("setString"), nullptr);
    // The first notice taught the session the text "later". The second change can therefore be
    // undone, and it goes back to that text, not to the one from before the session heard
    // anything.
    f.editor.undoStack()->undo();
    QCOMPARE(f.text("setString"), QByteArray("later"));
}

// A value can be written as text or as a whole variant. Both ways have to be noticed when the
// object is next shown.
void tst_undo::showingTakesUnheardWrites_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("setValue") << true;
    QTest::newRow("setVariant") << false;
}

// A value written without telling the session, then shown: the next edit
// starts from what was shown, so undoing it goes back there, not further.
void tst_undo::showingTakesUnheardWrites()
{
    QFETCH(bool, asText);
    tstSceneFixture f("Overlay2DText", R"(["setString", "first"])");
    // Showing the object is what makes the session take note of its present values, here "first".
    f.editor.showObject(f.object);
    tsPropVal* value = f.value("setString");
    if (asText) {
        value->setValue("unheard");
    } else {
        // The variant is read, given a new text and written back, so the rest of what it holds
        // stays as it was.
        gcVariant unheard = value->getVariant();
        unheard.setText("unheard");
        value->setVariant(unheard);
    }
    // Shown again, "unheard" becomes the starting point. Without this call the session would still
    // take "first" for the earlier value.
    f.editor.showObject(f.object);
    value->setValue("edited");
    f.editor.notifyValueChange(value, nullptr);
    QCOMPARE(f.editor.undoStack()->count(), 1);
    f.editor.undoStack()->undo();
    QCOMPARE(f.text("setString"), QByteArray("unheard"));

    // An entry added unheard counts as well: removing it is a step back to it.
    const int channels = f.object->getNumEntries("addChannel");
    // Nothing is told of the new entry. Its index equals the number of entries counted before,
    // which is how it is found again for the removal.
    f.object->addProperty("addChannel");
    f.editor.showObject(f.object);
    f.object->removeProperty(f.object->getEntry("addChannel", channels));
    // A change in the number of entries is reported for the object, as there is no single value
    // left to report.
    f.editor.notifyObjectChange(f.object, nullptr);
    f.editor.undoStack()->undo();
    QCOMPARE(f.object->getNumEntries("addChannel"), channels + 1);
}

// An object moved past one of its class comes before it in that class's
// list too, which the selectors list in order; each move is a step.
void tst_undo::moveKeepsEachClassInSceneOrder()
{
    // The scene starts as Ball, Camera, Main. Moving Camera up gives Camera, Ball, Main, and
    // moving Main up gives Camera, Main, Ball.
    SceneSession s;
    QVERIFY(s.loaded);
    QSignalSpy listChanged(&s.editor, &tsToolBasedEditor::objectListChanged);
    tsObject* camera = s.object("Camera");
    QVERIFY(s.editor.moveObject(camera, -1));
    QVERIFY(s.editor.moveObject(s.object("Main"), -1));
    QCOMPARE(s.names().mid(0, 3), QStringList({ "Camera", "Main", "Ball" }));
    // Main now stands between the two Transforms but belongs to another class, so it plays no part
    // in this list. Camera must come before Ball here as well.
    QCOMPARE(s.scene.objectsOfClass("Transform"), std::vector<tsObject*>({ camera, s.object("Ball") }));
    QVERIFY(!s.editor.moveObject(camera, -1)); // the first goes no further up
    // Distance is the last object, so it cannot go further down. Refused moves return false and
    // make neither a step nor a signal, hence the counts of 2 below.
    QVERIFY(!s.editor.moveObject(s.object("Distance"), 1));
    QCOMPARE(s.editor.undoStack()->count(), 2);
    QCOMPARE(listChanged.size(), 2);

    s.editor.undoStack()->undo();
    s.editor.undoStack()->undo();
    QCOMPARE(s.names().mid(0, 3), QStringList({ "Ball", "Camera", "Main" }));
    QCOMPARE(s.scene.objectsOfClass("Transform"), std::vector<tsObject*>({ s.object("Ball"), camera }));
    // With both moves undone nothing is left to undo, and the text is empty.
    QCOMPARE(s.editor.undoStack()->undoText(), QString());
    s.editor.undoStack()->redo();
    QCOMPARE(s.editor.undoStack()->undoText(), QStringLiteral("Move Camera up"));
}

// A new object is named after its class, and when that name is taken a number is added, starting
// at 2.
void tst_undo::addObject()
{
    SceneSession s;
    QVERIFY(s.loaded);
    QSignalSpy listChanged(&s.editor, &tsToolBasedEditor::objectListChanged);
    tsObject* first = s.editor.addObject("Transform");
    tsObject* second = s.editor.addObject("Transform");
    QVERIFY(first && second);
    QCOMPARE(QByteArray(first->getName()), QByteArray("Transform"));
    QCOMPARE(QByteArray(second->getName()), QByteArray("Transform2"));
    // The scene begins with six objects and new ones go at the end, so the names from index 6 on
    // are the added ones.
    QCOMPARE(s.names().mid(6), QStringList({ "Transform", "Transform2" }));
    QCOMPARE(listChanged.size(), 2);
    // An unknown class gives null and leaves the stack as it was.
    QVERIFY(!s.editor.addObject("NoSuchClass"));
    QCOMPARE(s.editor.undoStack()->count(), 2);

    // Its initial values, and it takes part in references like any other.
    tsObject* text = s.editor.addObject("Overlay2DText");
    QCOMPARE(textOf(s.scene, "Overlay2DText", "setFontTypeHeight"), QByteArray("24")); // the catalogue's default
    QCOMPARE(text->getClassInfo(), s.scene.findClass("Overlay2DText"));

    // The two undos take out the text overlay and then the second Transform, so the first one
    // remains.
    s.editor.undoStack()->undo();
    s.editor.undoStack()->undo();
    QCOMPARE(s.names().mid(6), QStringList({ "Transform" }));
    s.editor.undoStack()->redo();
    // Redo puts back the same object that undo took out. Pointers to it, in later steps or held by
    // a caller, depend on that.
    QCOMPARE(s.scene.findObject("Transform2"), second);
}

// Whoever lists the objects hears of a step on several of them, its undo
// and its redo once, when the step is whole, not once for each object: a
// list that follows the scene reads all of it each time it hears.
void tst_undo::aStepOfSeveralObjectsTellsTheListOnce()
{
    // The number of objects goes from 6 to 9 with the copies, to 6 with the cut, to 9 with its
    // undo and to 6 with its redo, with one signal each time.
    SceneSession s;
    QSignalSpy told(&s.editor, &tsToolBasedEditor::objectListChanged);
    const std::vector<tsObject*> copies = s.editor.duplicateObjects({ s.object("Ball"), s.object("Camera"), s.object("Main") });
    QCOMPARE(copies.size(), size_t(3));
    QCOMPARE(told.count(), 1);
    s.editor.removeObjects(copies, QStringLiteral("Cut 3 objects"));
    QCOMPARE(told.count(), 2);
    QCOMPARE(s.scene.getNumObjects(), 6);
    s.editor.undoStack()->undo();
    QCOMPARE(told.count(), 3);
    QCOMPARE(s.scene.getNumObjects(), 9);
    s.editor.undoStack()->redo();
    QCOMPARE(told.count(), 4);
    // A jump over several steps (the History list) tells it once too.
    s.editor.undoStack()->setIndex(0);
    // Going to index 0 undoes the cut and then the copying. The nine objects in between are never
    // announced.
    QCOMPARE(told.count(), 5);
    QCOMPARE(s.names(), QStringList({ "Ball", "Camera", "Main", "Replay", "Speed", "Distance" }));
}

void tst_undo::duplicateObject()
{
    SceneSession s;
    tsObject* copy = s.editor.duplicateObject(s.object("Speed"));
    QVERIFY(copy);
    QCOMPARE(QByteArray(copy->getName()), QByteArray("Speed2"));
    // Speed stands at 4, so the copy takes 5 and Distance moves on to 6.
    QCOMPARE(s.scene.indexOfObject(copy), 5); // right after the original
    QCOMPARE(copy->getNumEntries("addChannel"), 2);
    QCOMPARE(textOf(s.scene, "Speed2", "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(textOf(s.scene, "Speed2", "addChannel", 0, 1), QByteArray("Channel::Replay"));
    // The copy is saved whole, not as an object that only has defaults.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.json"));
    QString error;
    QVERIFY2(s.scene.saveFile(path, &error), qPrintable(error));
    // A second scene reads the file, so what is compared next can come from nowhere but the saved
    // text.
    tsScene reloaded;
    QVERIFY2(reloaded.loadFile(path, &error), qPrintable(error));
    QCOMPARE(textOf(reloaded, "Speed2", "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(textOf(reloaded, "Speed2", "addChannel", 0, 1), QByteArray("Channel::Replay"));
    // A copy of a copy counts on.
    QCOMPARE(QByteArray(s.editor.duplicateObject(copy)->getName()), QByteArray("Speed3"));
    // Each copy was a step of its own, so two undos bring the scene back to its six objects.
    s.editor.undoStack()->undo();
    s.editor.undoStack()->undo();
    QCOMPARE(s.scene.getNumObjects(), 6);
}

// References hold the name of their object as text, so a rename has to rewrite each one that names
// it. It belongs to the same step, and a single undo takes back the name and the references
// together.
void tst_undo::renameFollowsReferences()
{
    SceneSession s;
    QString error;
    QVERIFY(s.editor.renameObject(s.object("Ball"), "Puck", &error));
    QVERIFY(!s.object("Ball"));
    QCOMPARE(textOf(s.scene, "Speed", "setTrackingTarget"), QByteArray("Transform::Puck"));
    QCOMPARE(textOf(s.scene, "Distance", "setHead"), QByteArray("Transform::Puck"));
    // Camera is another object, so the reference to it must not change.
    QCOMPARE(textOf(s.scene, "Distance", "setTail"), QByteArray("Transform::Camera"));
    QCOMPARE(s.editor.undoStack()->undoText(), QStringLiteral("Rename Ball to Puck"));
    // The same name again is no step.
    QVERIFY(s.editor.renameObject(s.object("Puck"), "Puck", &error));
    QCOMPARE(s.editor.undoStack()->count(), 1);

    s.editor.undoStack()->undo();
    // The object is looked up by position here, which also shows that renaming and undoing leave
    // it in its place.
    QCOMPARE(QByteArray(s.scene.getObject(0)->getName()), QByteArray("Ball"));
    QCOMPARE(textOf(s.scene, "Speed", "setTrackingTarget"), QByteArray("Transform::Ball"));
    QCOMPARE(textOf(s.scene, "Distance", "setHead"), QByteArray("Transform::Ball"));
}

// Each row gives a name and the full message it must produce.
void tst_undo::renameRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << QByteArray("Camera") << "Another object is named \"Camera\".";
    QTest::newRow("empty") << QByteArray("") << "An object needs a name.";
    // A name of spaces alone also begins and ends with a space, yet it must get the message for a
    // missing name.
    QTest::newRow("blank") << QByteArray("  ") << "An object needs a name.";
    QTest::newRow("space at the end") << QByteArray("Ball ") << "A name cannot begin or end with a space.";
    // A reference joins class and name with "::", so the same mark inside a name would blur where
    // the class ends.
    QTest::newRow("separator") << QByteArray("A::B") << "A name cannot contain \"::\".";
}

void tst_undo::renameRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, message);
    SceneSession s;
    QString error;
    // A refusal gives its reason in error and changes nothing: the object is still found under its
    // old name, and no step is made.
    QVERIFY(!s.editor.renameObject(s.object("Ball"), name, &error));
    QCOMPARE(error, message);
    QVERIFY(s.object("Ball"));
    QCOMPARE(s.editor.undoStack()->count(), 0);
}

// What becomes of a reference depends on the call. A single one such as setHead stays with empty
// text, while an entry in a list such as addChannel is removed.
void tst_undo::removeClearsReferences()
{
    SceneSession s;
    tsObject* ball = s.object("Ball");
    tsObject* main = s.object("Main");
    // The referrers come in scene order, Speed before Distance, and the comparison relies on that.
    QCOMPARE(tsSceneEdit::referrers(s.scene, ball), std::vector<tsObject*>({ s.object("Speed"), s.object("Distance") }));
    QVERIFY(s.editor.removeObject(ball));
    QVERIFY(s.editor.removeObject(main));
    QVERIFY(!s.object("Ball"));
    QCOMPARE(textOf(s.scene, "Speed", "setTrackingTarget"), QByteArray(""));
    QCOMPARE(textOf(s.scene, "Distance", "setHead"), QByteArray(""));
    QCOMPARE(textOf(s.scene, "Distance", "setTail"), QByteArray("Transform::Camera"));
    // A channel entry that names no channel goes.
    QCOMPARE(s.object("Speed")->getNumEntries("addChannel"), 1);
    QCOMPARE(textOf(s.scene, "Speed", "addChannel"), QByteArray("Channel::Replay"));
    QCOMPARE(s.object("Distance")->getNumEntries("addChannel"), 0);
    // What the scene saves names no missing object.
    tsScene reloaded;
    QString error;
    QVERIFY2(reloaded.loadJson(s.scene.toJson(), &error), qPrintable(error));

    // The undos run in reverse, Main first and then Ball. Both objects must return to their old
    // places in the scene.
    s.editor.undoStack()->undo();
    s.editor.undoStack()->undo();
    QCOMPARE(s.names(), QStringList({ "Ball", "Camera", "Main", "Replay", "Speed", "Distance" }));
    // It is the same object as before the removal, not one made again under the same name.
    QCOMPARE(s.object("Ball"), ball);
    QCOMPARE(textOf(s.scene, "Speed", "setTrackingTarget"), QByteArray("Transform::Ball"));
    // Main's entry must come back in front of Replay. Adding it at the end would restore the
    // channels but change their order, and with it the saved scene.
    QCOMPARE(textOf(s.scene, "Speed", "addChannel", 0, 0), QByteArray("Channel::Main"));
    QCOMPARE(textOf(s.scene, "Speed", "addChannel", 0, 1), QByteArray("Channel::Replay"));
    QCOMPARE(textOf(s.scene, "Distance", "setHead"), QByteArray("Transform::Ball"));
    QCOMPARE(textOf(s.scene, "Distance", "addChannel"), QByteArray("Channel::Main"));
    // One redo repeats the first removal, that of Ball, so the head of Distance is cleared once
    // more.
    s.editor.undoStack()->redo();
    QVERIFY(!s.object("Ball"));
    QCOMPARE(textOf(s.scene, "Distance", "setHead"), QByteArray(""));
}

// QTEST_MAIN supplies main() with a QApplication, which has to exist before a widget is made.
QTEST_MAIN(tst_undo)
#include "tst_undo.moc"
