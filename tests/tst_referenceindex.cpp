// SPDX-License-Identifier: MIT
// The scene's index of references against a walk over every value: a
// reference written through each path the host has is found under its new
// text and no longer under its old one, and so it stays through a long
// random run of edits, object commands (a large selection removed among
// them), cut and paste, undo and redo.
#include "tessoraWindow.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsObjectState.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsSceneFragment.h"
#include "tsToolBasedEditor.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Rig names transforms and channels through every kind of call: a plain
// reference, one with an initial value (stored from the start), entries of a
// repeated call whose new entries name an object at once, and a call of two.
const QByteArray rigScene = R"({ "classes": [ { "name": "Rig", "calls": [
        { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform" } ] },
        { "call": "setAnchor", "args": [ { "type": "ref", "class": "Transform", "default": "Transform::Camera" } ] },
        { "call": "addTarget", "repeat": true, "args": [ { "type": "ref", "class": "Transform", "default": "Transform::Camera" } ] },
        { "call": "setPair", "args": [ { "name": "t", "type": "ref", "class": "Transform" },
                                       { "name": "c", "type": "ref", "class": "Channel" } ] },
        { "call": "setLabel", "args": [ { "type": "string" } ] } ] } ],
    "objects": [
        { "class": "Transform", "name": "Camera" },
        { "class": "Transform", "name": "Ball" },
        { "class": "Channel", "name": "Main" },
        { "class": "Rig", "name": "R1", "calls": [ ["setTarget", "Transform::Ball"],
            ["addTarget", "Transform::Ball"], ["addTarget", "Transform::Camera"] ] },
        { "class": "Rig", "name": "R2", "calls": [ ["setPair", "Transform::Ball", "Channel::Main"] ] },
        { "class": "Rig", "name": "R3" } ] })";

// The reference values that read ref, found the slow way, in scene order.
std::vector<tsPropVal*> walk(const tsScene& scene, const QByteArray& ref)
{
    // Found without asking the index, so the result can stand as the expected side of a
    // comparison. Order matters as much as content: the lists are compared as sequences.
    std::vector<tsPropVal*> found;
    scene.forEachStoredValue([&](tsObject*, tsProperty*, tsPropVal* value) {
        if (value->getSchema()->getValueType() == tsPropValSchema::RefType && value->getVariant().getText() == ref)
            found.push_back(value);
    });
    return found;
}

// Each value becomes "object.call", so neither the entry number nor the argument index shows. R1's
// two addTarget entries both read "R1.addTarget", and either argument of R2's pair reads
// "R2.setPair". An empty list gives empty text.
QByteArray describe(const std::vector<tsPropVal*>& values)
{
    QByteArrayList texts;
    for (const tsPropVal* v : values)
        texts << QByteArray(v->getProperty()->getObject()->getName()) + '.' + v->getProperty()->getName();
    return texts.join(", ");
}

// A scene being edited, and every text a reference may have read.
struct Session
{
    // A scene that fails to load ends the whole program through qFatal, since no test could say
    // anything useful on an empty scene.
    Session()
    {
        QString error;
        if (!scene.loadJson(rigScene, &error))
            qFatal("%s", qPrintable(error));
        for (int i = 0; i < scene.getNumObjects(); ++i)
            texts.insert(scene.getObject(i)->refText());
        // A text no object bears. The index is asked for it too, so it is checked on names that
        // are dangling or were never used.
        texts.insert("Transform::Ghost");
    }
    tsObject* object(const char* name) const { return scene.findObject(name); }
    // Null when the call has no such entry. The object itself must exist, as the result of the
    // lookup by name is used unchecked.
    tsPropVal* value(const char* objectName, const char* call, int entry = 0, int index = 0) const
    {
        const tsProperty* p = object(objectName)->getEntry(call, entry);
        return p ? p->getPropVal(index) : nullptr;
    }
    // A value written as a panel writes it, recorded as an undo step.
    void write(tsPropVal* value, const QByteArray& text)
    {
        // The object is shown before its value changes, and the editor is told afterwards;
        // endEdit() then closes the edit, so that one undo() takes back this write alone. A failed
        // QVERIFY leaves only this function, so the caller runs on and has to look at
        // currentTestFailed() itself.
        editor.showObject(value->getProperty()->getObject());
        QVERIFY(value->setValue(text.constData()));
        editor.notifyValueChange(value, nullptr);
        editor.endEdit();
        texts.insert(text);
    }
    // The index and the walk agree on every text, and each class's list of
    // objects is the scene's objects of that class in order; "" when they do.
    QByteArray mismatch()
    {
        // Filled in scene order, so comparing the vectors below checks the order of each class
        // list and not just its members.
        QHash<QByteArray, std::vector<tsObject*>> ofClass;
        for (int i = 0; i < scene.getNumObjects(); ++i) {
            tsObject* o = scene.getObject(i);
            ofClass[o->getClassInfo()->getName()].push_back(o);
            // Demanding this very object also demands unique names across all classes: if two
            // objects shared a name, the lookup could return only one of them and the other would
            // fail here.
            if (scene.findObject(o->getName()) != o)
                return QByteArray("not found by name: ") + o->getName();
        }
        // The class names are spelled out rather than taken from ofClass, because a class whose
        // last object was removed has no key there. For it value() gives an empty vector, and the
        // scene's list must be empty as well.
        for (const char* className : { "Transform", "Channel", "Rig" }) {
            if (scene.objectsOfClass(className) != ofClass.value(className))
                return QByteArray("list of class ") + className;
        }
        // One pass groups the values by their text, in the order of the walk, instead of one walk
        // for each text asked about below.
        QHash<QByteArray, std::vector<tsPropVal*>> walked;
        scene.forEachStoredValue([&](tsObject*, tsProperty*, tsPropVal* value) {
            if (value->getSchema()->getValueType() == tsPropValSchema::RefType)
                walked[value->getVariant().getText()].push_back(value);
        });
        // References set to none are not expected in the index. Their text may still be in texts,
        // put there by write(), and then the index has to answer with no values.
        walked.remove(QByteArray(""));
        for (int i = 0; i < scene.getNumObjects(); ++i)
            texts.insert(scene.getObject(i)->refText());
        // Texts that values read now are added to those gathered earlier. The first kind shows a
        // value missing from the index; the second shows one still filed under a text it no longer
        // reads.
        for (auto w = walked.cbegin(); w != walked.cend(); ++w)
            texts.insert(w.key());
        // as_const keeps the loop on const iterators, so the set is not detached for a mere read.
        for (const QByteArray& text : std::as_const(texts)) {
            const std::vector<tsPropVal*> indexed = scene.valuesNaming(text);
            // Pointers are compared position by position, so a value that is right but out of
            // scene order, or listed twice, counts as a mismatch.
            if (indexed != walked.value(text))
                return text + ": index " + describe(indexed) + "; walk " + describe(walked.value(text));
        }
        return QByteArray();
    }

    // The scene is declared before the editor, which is given its address. Members are destroyed
    // in reverse order, so the editor is gone before the scene it points to.
    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor{ &scene };
    // Only ever added to. A text replaced or renamed away stays here, and each later mismatch()
    // asks for it again, which is how a stale index entry comes to light.
    QSet<QByteArray> texts;
};

// One way of writing references, and what then refers to Ball.
struct Path
{
    // A plain function pointer, so the lambdas in the rows can capture nothing and take all they
    // need from the Session.
    void (*run)(Session&);
    // In the form describe() gives, in scene order; empty when nothing refers to Ball any more.
    QByteArray referrers;
};

} // namespace

// Lets a Path travel through the test data table as a meta-type. The macro has to stand at global
// scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Path)

class tst_referenceindex : public QObject
{
    Q_OBJECT

private slots:
    // Not a test of its own: Qt Test pairs it by its suffix with writePaths(), which then runs
    // once for each row.
    void writePaths_data();
    void writePaths();
    void loadReplacesIndex();
    void randomEdits();
};

// Each row starts from a fresh Session, so the expected lists are the loaded one with that row's
// change applied. R3 is the last object in the file, which is why its references are appended at
// the end.
void tst_referenceindex::writePaths_data()
{
    QTest::addColumn<Path>("path");
    // R1 has two addTarget entries but appears once with that call, since the second entry names
    // Camera.
    const QByteArray loaded = "R1.setTarget, R1.addTarget, R2.setPair";
    QTest::newRow("read from the file") << Path{ [](Session&) {}, loaded };
    // Written straight to the value with no editor told, so the index has to follow from
    // setValue() itself.
    QTest::newRow("setValue") << Path{ [](Session& s) { QVERIFY(s.value("R3", "setTarget")->setValue("Transform::Ball")); },
                                       loaded + ", R3.setTarget" };
    QTest::newRow("setValue to none") << Path{ [](Session& s) { QVERIFY(s.value("R1", "setTarget")->setValue("")); },
                                               "R1.addTarget, R2.setPair" };
    // The variant is copied, changed and handed back whole. Argument 0 of setPair is the
    // Transform, so Ball fits its class.
    QTest::newRow("setVariant") << Path{ [](Session& s) {
                                            gcVariant v = s.value("R3", "setPair")->getVariant();
                                            v.setText("Transform::Ball");
                                            s.value("R3", "setPair")->setVariant(v);
                                        },
                                         loaded + ", R3.setPair" };
    // Here the text changes inside the stored variant, past both setValue() and setVariant(). The
    // notification that follows is what gives the index its chance to move the value from Camera,
    // its initial object, to Ball.
    QTest::newRow("in place, told through the view") << Path{ [](Session& s) {
                                                                 tsCustomView view(&s.window, &s.editor);
                                                                 tsPropVal* v = s.value("R3", "setAnchor");
                                                                 v->getVariant().setText("Transform::Ball");
                                                                 view.notifyValueChange(v, nullptr);
                                                             },
                                                              loaded + ", R3.setAnchor" };
    // The list is checked between the write and the undo as well, because the final comparison
    // alone would also pass if the write had never reached the index.
    QTest::newRow("undo of a value edit") << Path{ [](Session& s) {
                                                      s.write(s.value("R2", "setPair"), "Transform::Camera");
                                                      QCOMPARE(describe(tsSceneEdit::references(s.scene, s.object("Ball"))),
                                                               QByteArray("R1.setTarget, R1.addTarget"));
                                                      s.editor.undoStack()->undo();
                                                  },
                                                   loaded };
    // The new entry starts out naming Camera, so the value has to leave that text when it is set
    // to Ball.
    QTest::newRow("entry added naming an object") << Path{ [](Session& s) {
                                                              tsProperty* added = s.object("R3")->addProperty("addTarget");
                                                              QVERIFY(added->getPropVal(0)->setValue("Transform::Ball"));
                                                          },
                                                           loaded + ", R3.addTarget" };
    // Entry 0 is the one naming Ball. The remaining entry names Camera, so R1.addTarget drops out
    // of the list altogether.
    QTest::newRow("entry removed") << Path{ [](Session& s) {
                                               tsObject* r1 = s.object("R1");
                                               QVERIFY(r1->removeProperty(r1->getEntry("addTarget", 0)));
                                           },
                                            "R1.setTarget, R2.setPair" };
    // The copy is named R4. R3 names no Ball, so the expected text is the same whether the copy
    // stands right after R2 or at the end.
    QTest::newRow("duplicate") << Path{ [](Session& s) { QVERIFY(s.editor.duplicateObject(s.object("R2"))); },
                                        loaded + ", R4.setPair" };
    QTest::newRow("undo of a duplicate") << Path{ [](Session& s) {
                                                     QVERIFY(s.editor.duplicateObject(s.object("R2")));
                                                     s.editor.undoStack()->undo();
                                                 },
                                                  loaded };
    QTest::newRow("referrer removed") << Path{ [](Session& s) { QVERIFY(s.editor.removeObject(s.object("R1"))); },
                                               "R2.setPair" };
    // R1's values have to come back ahead of R2's, at their place in scene order, and not at the
    // end of the list as if newly added.
    QTest::newRow("referrer removed and put back") << Path{ [](Session& s) {
                                                               QVERIFY(s.editor.removeObject(s.object("R1")));
                                                               s.editor.undoStack()->undo();
                                                           },
                                                            loaded };
    // Removing Ball clears the three references to it. That is checked before the undo, after
    // which all three must read Ball again.
    QTest::newRow("referred object removed") << Path{ [](Session& s) {
                                                         QVERIFY(s.editor.removeObject(s.object("Ball")));
                                                         QVERIFY(s.scene.valuesNaming("Transform::Ball").empty());
                                                         s.editor.undoStack()->undo();
                                                     },
                                                      loaded };
    // References follow the new name, so the same three values must be listed under Bat and none
    // under Ball before the undo turns it round.
    QTest::newRow("rename and its undo") << Path{ [](Session& s) {
                                                     QString error;
                                                     QVERIFY(s.editor.renameObject(s.object("Ball"), "Bat", &error));
                                                     QCOMPARE(describe(s.scene.valuesNaming("Transform::Bat")),
                                                              QByteArray("R1.setTarget, R1.addTarget, R2.setPair"));
                                                     QVERIFY(s.scene.valuesNaming("Transform::Ball").empty());
                                                     s.editor.undoStack()->undo();
                                                 },
                                                  loaded };
    QTest::newRow("renamed away") << Path{ [](Session& s) {
                                              QString error;
                                              QVERIFY(s.editor.renameObject(s.object("Ball"), "Bat", &error));
                                              s.texts.insert("Transform::Bat");
                                          },
                                           "" };
}

void tst_referenceindex::writePaths()
{
    QFETCH(Path, path);
    Session s;
    path.run(s);
    // QVERIFY and QCOMPARE inside a row's lambda return from that lambda only, so a failure there
    // has to be noticed here.
    if (QTest::currentTestFailed())
        return;
    // The walk is held against the row's expected list first, proving that the edit took effect.
    // The index is then held against the walk; by itself that second check would pass for an edit
    // that did nothing.
    QCOMPARE(describe(walk(s.scene, "Transform::Ball")), path.referrers);
    QCOMPARE(s.mismatch(), QByteArray());
}

void tst_referenceindex::loadReplacesIndex()
{
    Session s;
    // Ball exists in this scene too but nothing refers to it, so entries left over from the first
    // load would show up under its text.
    QVERIFY(s.scene.loadJson(R"({ "objects": [ { "class": "Transform", "name": "Ball" } ] })", nullptr));
    QVERIFY(s.scene.valuesNaming("Transform::Ball").empty());
    QVERIFY(s.scene.loadJson(rigScene, nullptr));
    QCOMPARE(describe(s.scene.valuesNaming("Transform::Ball")), QByteArray("R1.setTarget, R1.addTarget, R2.setPair"));
    // A new entry of the repeated call names its initial object at once.
    s.object("R3")->addProperty("addTarget");
    // All three rigs hold setAnchor with its initial Camera although the file never writes that
    // call. R1.addTarget is the file's second entry, and R3.addTarget is the one just added.
    QCOMPARE(describe(s.scene.valuesNaming("Transform::Camera")),
             QByteArray("R1.setAnchor, R1.addTarget, R2.setAnchor, R3.setAnchor, R3.addTarget"));
}

void tst_referenceindex::randomEdits()
{
    Session s;
    tsCustomView view(&s.window, &s.editor);
    // A fixed seed makes the run repeat itself, so the step number in a failure message leads back
    // to the same state.
    QRandomGenerator random(20261225);
    // Null once the class has no objects left, which the removing steps can bring about; users of
    // the result check for it.
    const auto any = [&](const char* className) -> tsObject* {
        const std::vector<tsObject*>& all = s.scene.objectsOfClass(className);
        return all.empty() ? nullptr : all[random.bounded(int(all.size()))];
    };
    // One pick in five gives none, one in five a dangling name and three in five an existing
    // object. With no object of the class left, those three give none as well.
    const auto someText = [&](const char* className) -> QByteArray {
        const int pick = random.bounded(5);
        if (pick == 0)
            return QByteArray();
        if (pick == 1)
            return QByteArray(className) + "::Ghost";
        tsObject* o = any(className);
        return o ? o->refText() : QByteArray();
    };
    // A reference value of a rig, by an object's order of properties.
    const auto anyReference = [&](tsObject* rig) -> tsPropVal* {
        std::vector<tsPropVal*> refs;
        for (int p = 0; p < rig->getNumProperties(); ++p) {
            // A setPair adds two candidates, one for each argument, while setLabel adds none
            // because its value is a string.
            for (int v = 0; v < rig->getProperty(p)->getNumPropVals(); ++v) {
                tsPropVal* value = rig->getProperty(p)->getPropVal(v);
                if (value->getSchema()->getValueType() == tsPropValSchema::RefType)
                    refs.push_back(value);
            }
        }
        return refs.empty() ? nullptr : refs[random.bounded(int(refs.size()))];
    };
    for (int step = 0; step < 600; ++step) {
        // Drawn before the case is known and null when no rig is left. Cases that find nothing to
        // work on leave done empty, yet the check after the switch still runs.
        tsObject* rig = any("Rig");
        QByteArray done;
        // Draws 0 to 14. Value edits and the copy, paste and cut case have two labels each and so
        // come up twice as often as the others; default stands for 14 alone.
        switch (random.bounded(15)) {
        case 0:
        case 1:
            if (tsPropVal* v = rig ? anyReference(rig) : nullptr) {
                // Asking for the value's own class keeps a Channel argument from being given a
                // Transform.
                s.write(v, someText(v->getSchema()->getRefClass()));
                done = "edit";
            }
            break;
        case 2:
            if (tsPropVal* v = rig ? anyReference(rig) : nullptr) {
                s.editor.showObject(rig);
                v->getVariant().setText(someText(v->getSchema()->getRefClass()));
                // This path does not go through write(), so the text is recorded here for later
                // checks.
                s.texts.insert(v->getVariant().getText());
                view.notifyValueChange(v, nullptr);
                done = "in place";
            }
            break;
        case 3:
            if (rig) {
                s.editor.showObject(rig);
                // An entry is removed only if there is one; otherwise one is added. The new
                // position runs from 0 to the current count: with two entries it can be 0, 1 or 2,
                // so it may push existing values back and change the order the index must keep.
                if (random.bounded(2) && rig->getNumEntries("addTarget"))
                    rig->removeProperty(rig->getEntry("addTarget", random.bounded(rig->getNumEntries("addTarget"))));
                else
                    rig->addProperty("addTarget", random.bounded(rig->getNumEntries("addTarget") + 1));
                // The entries were changed on the object directly, so the editor hears of it only
                // through this call.
                s.editor.notifyObjectChange(rig, nullptr);
                done = "entries";
            }
            break;
        case 4: {
            // Two draws in three take a Transform; the remaining third is split evenly between Rig
            // and Channel, one in six each. Rigs, which hold the references, therefore go less
            // often than the objects they name.
            const char* className = random.bounded(3) ? "Transform" : random.bounded(2) ? "Rig" : "Channel";
            if (tsObject* o = any(className)) {
                s.editor.removeObject(o);
                done = "remove";
            }
            break;
        }
        case 5:
            if (tsObject* o = random.bounded(2) ? any("Transform") : any("Channel")) {
                QString error;
                // uniqueName() supplies a free name, so a refused rename counts as a failure.
                QVERIFY2(s.editor.renameObject(o, tsSceneEdit::uniqueName(s.scene, "Renamed"), &error), qPrintable(error));
                done = "rename";
            }
            break;
        case 6:
            if (tsObject* o = random.bounded(2) ? rig : any("Transform")) {
                s.editor.duplicateObject(o);
                done = "duplicate";
            }
            break;
        case 7:
            s.editor.addObject(random.bounded(2) ? "Rig" : "Transform");
            done = "add";
            break;
        case 8:
            if (tsObject* o = random.bounded(2) ? rig : any("Transform")) {
                // Moving changes no text at all, yet the lists of values and of class objects must
                // follow the new scene order.
                s.editor.moveObject(o, random.bounded(2) ? -1 : 1);
                done = "move";
            }
            break;
        case 9:
        case 10: {
            // Copied and pasted, or cut: a rig with what it names.
            std::vector<tsObject*> some;
            for (tsObject* o : { rig, any("Transform") }) {
                if (o && std::find(some.begin(), some.end(), o) == some.end())
                    some.push_back(o);
            }
            if (some.empty())
                break;
            // The rig was collected first wherever it stands, so the pair is put into scene order
            // before it is written or cut.
            std::sort(some.begin(), some.end(), [&](const tsObject* a, const tsObject* b) {
                return s.scene.indexOfObject(a) < s.scene.indexOfObject(b);
            });
            if (random.bounded(2)) {
                const QByteArray text = tsSceneFragment::write(s.scene, { some.begin(), some.end() });
                int cleared = 0;
                QString error;
                // The position may equal the number of objects, which means pasting at the end:
                // with six objects it is 0 to 6.
                QVERIFY2(!s.editor.pasteObjects(text, random.bounded(s.scene.getNumObjects() + 1), &cleared, &error).empty(),
                         qPrintable(error));
                done = "paste";
            } else {
                s.editor.removeObjects(some, QStringLiteral("Cut"));
                done = "cut";
            }
            break;
        }
        case 11: {
            // A large selection, in no order, goes as one step: what it
            // clears is what the objects outside it hold naming it.
            std::vector<tsObject*> some;
            for (int i = 0; i < s.scene.getNumObjects(); ++i) {
                if (random.bounded(2))
                    some.push_back(s.scene.getObject(i));
            }
            // The engine is seeded from the same generator, so the shuffle is part of the
            // repeatable run.
            std::shuffle(some.begin(), some.end(), std::mt19937(random.generate()));
            std::vector<tsPropVal*> naming;
            // The expected list is built before the removal, while the values still read their old
            // texts. Holders inside the selection are skipped, since they go together with what
            // they name.
            s.scene.forEachStoredValue([&](tsObject* holder, tsProperty*, tsPropVal* value) {
                if (value->getSchema()->getValueType() != tsPropValSchema::RefType
                    || std::find(some.begin(), some.end(), holder) != some.end())
                    return;
                // Reference texts are unique among objects, so a value matches one selected object
                // at most and is added once.
                for (const tsObject* o : some) {
                    if (value->getVariant().getText() == o->refText())
                        naming.push_back(value);
                }
            });
            // The selection is shuffled but the walk is not, so references() must answer in scene
            // order whatever order it was given.
            QCOMPARE(describe(tsSceneEdit::references(s.scene, some)), describe(naming));
            s.editor.removeObjects(some, QStringLiteral("Remove"));
            done = "remove many";
            break;
        }
        case 12: {
            // A random selection, in no order, is duplicated as one step:
            // each copy right after its original, with its values.
            std::vector<tsObject*> some;
            for (int i = 0; i < s.scene.getNumObjects(); ++i) {
                if (random.bounded(4) == 0)
                    some.push_back(s.scene.getObject(i));
            }
            std::shuffle(some.begin(), some.end(), std::mt19937(random.generate()));
            const std::vector<tsObject*> copies = s.editor.duplicateObjects(some);
            QCOMPARE(copies.size(), some.size());
            // copies[i] belongs to some[i] in the shuffled order. Positions are looked up after
            // all copies are in, so neighbours A and B must now stand as A, copy of A, B, copy of
            // B.
            for (size_t i = 0; i < some.size(); ++i) {
                QCOMPARE(s.scene.getObject(s.scene.indexOfObject(some[i]) + 1), copies[i]);
                QVERIFY(tsObjectState(copies[i]) == tsObjectState(some[i]));
            }
            done = "duplicate many";
            break;
        }
        case 13:
            // Does nothing on an empty stack. An edit recorded after an undo discards the undone
            // steps, so a later redo has work only if none came between.
            s.editor.undoStack()->undo();
            done = "undo";
            break;
        default:
            s.editor.undoStack()->redo();
            done = "redo";
            break;
        }
        // Checked after each step rather than at the end, so a failure names the operation that
        // caused it and a later edit cannot hide it.
        const QByteArray wrong = s.mismatch();
        QVERIFY2(wrong.isEmpty(), qPrintable("after step " + QByteArray::number(step) + " (" + done + "): " + wrong));
    }
    // Undone to the start, the scene's references are the file's again.
    while (s.editor.undoStack()->canUndo())
        s.editor.undoStack()->undo();
    // By now texts holds the names used throughout the run, and for those gone from the scene the
    // index must return nothing.
    QCOMPARE(s.mismatch(), QByteArray());
    // Agreement with the walk would not show a reference that undo failed to restore, as both
    // sides would lack it. The list from the file does.
    QCOMPARE(describe(s.scene.valuesNaming("Transform::Ball")), QByteArray("R1.setTarget, R1.addTarget, R2.setPair"));
}

// Supplies main() and creates the application object before the tests run. The moc output is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_referenceindex)
#include "tst_referenceindex.moc"
