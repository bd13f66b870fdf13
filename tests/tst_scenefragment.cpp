// SPDX-License-Identifier: MIT
#include "tsObject.h"
#include "tsPropVal.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneFragment.h"
#include "tsToolBasedEditor.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// Objects copied out of a scene as scene text and pasted into another.
class tst_scenefragment : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots by name. Where a slot has a partner ending in _data, the partner
    // runs first to fill a table, and the test slot then runs once per row.
    void pastedObjectsKeepTheirReferences_data();
    void pastedObjectsKeepTheirReferences();
    void theWholeSceneCopiesAsItsFile();
    void aReferenceIsKeptOnlyWhereItNamesAnObject_data();
    void aReferenceIsKeptOnlyWhereItNamesAnObject();
    void textThatIsNoSceneObjectsIsRefused_data();
    void textThatIsNoSceneObjectsIsRefused();
    void fileNamesNameTheSameFiles();
    void aClassTheSceneLacksComesWithItsObjects();
    void pasteAndCutAreOneStepEach();
};

namespace {

// Head and tail on two Transforms, on two channels.
const QByteArray source = R"({ "objects": [
    { "class": "Transform", "name": "Camera" },
    { "class": "Transform", "name": "Ball" },
    { "class": "Channel", "name": "Main" },
    { "class": "Channel", "name": "Replay" },
    { "class": "OverlayPointToPoint", "name": "Line", "calls": [
      ["setHead", "Transform::Camera"], ["setTail", "Transform::Ball"],
      ["addChannel", "Channel::Main"], ["addChannel", "Channel::Replay"], ["setColor", "1 0 0"] ] } ] })";

// A failed load only prints a warning and still hands back the scene, so a mistake in a test's
// JSON shows up as that warning followed by a failing comparison further on.
std::unique_ptr<tsScene> load(const QByteArray& json)
{
    auto scene = std::make_unique<tsScene>();
    QString error;
    if (!scene->loadJson(json, &error))
        qWarning("scene did not load: %s", qPrintable(error));
    return scene;
}

// Reads the first value of the call. A missing property gives an empty array, so a comparison with
// "" passes both for a call that is absent and for one whose text was cleared.
QByteArray valueText(const tsProperty* p)
{
    guString out;
    return p ? QByteArray(p->getPropVal(0)->getValue(out)) : QByteArray();
}

// The names must exist in the scene, as the results of findObject() go to write() unchecked.
QByteArray copyOf(const tsScene& scene, const QList<const char*>& names)
{
    std::vector<const tsObject*> objects;
    for (const char* name : names)
        objects.push_back(scene.findObject(name));
    return tsSceneFragment::write(scene, objects);
}

} // namespace

// Line refers to four objects: Camera, Ball, Main and Replay. Each row copies Camera and Line, so
// Camera travels along, while Ball and the two channels have to be found in the target scene or be
// given up.
void tst_scenefragment::pastedObjectsKeepTheirReferences_data()
{
    QTest::addColumn<QByteArray>("target"); // empty: the source scene itself
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("names"); // the pasted objects', in order
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<int>("cleared");

    // Ball, Main and Replay are neither copied nor in the target, which makes 3 cleared
    // references. The tail becomes empty text, whereas the two channel entries disappear from the
    // list.
    QTest::newRow("into an empty scene: only the copied head is left")
        << QByteArray(R"({ "objects": [] })") << QStringList{ "Camera", "Line" } << QStringList{ "Camera", "Line" }
        << QByteArray("Transform::Camera") << QByteArray("") << QStringList{} << 3;
    // Camera is taken in the target, so the copy becomes Camera2 and the pasted head must name the
    // copy, not the Camera that was there before. Line is still free and keeps its name. Replay is
    // the one reference with nothing to name.
    QTest::newRow("into a scene with some of the objects: those are kept, the copied head renamed")
        << QByteArray(R"({ "objects": [ { "class": "Transform", "name": "Camera" },
               { "class": "Transform", "name": "Ball" }, { "class": "Channel", "name": "Main" } ] })")
        << QStringList{ "Camera", "Line" } << QStringList{ "Camera2", "Line" } << QByteArray("Transform::Camera2")
        << QByteArray("Transform::Ball") << QStringList{ "Channel::Main" } << 1;
    // The default-constructed QByteArray is null, and the test takes that as the sign to paste
    // into the scene the text came from. Both names are taken there, hence Camera2 and Line2.
    QTest::newRow("back into its own scene: every reference is kept, the copies renamed")
        << QByteArray() << QStringList{ "Camera", "Line" } << QStringList{ "Camera2", "Line2" }
        << QByteArray("Transform::Camera2") << QByteArray("Transform::Ball")
        << QStringList{ "Channel::Main", "Channel::Replay" } << 0;
}

void tst_scenefragment::pastedObjectsKeepTheirReferences()
{
    QFETCH(QByteArray, target);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QStringList, channels);
    QFETCH(int, cleared);

    // This scene has to live to the end of the test, because in the last row the pasted objects
    // belong to it as well.
    const auto from = load(source);
    std::vector<const tsObject*> objects;
    for (const QString& name : copied)
        objects.push_back(from->findObject(name.toUtf8().constData()));
    const QByteArray text = tsSceneFragment::write(*from, objects);
    // The check is for null, not for empty, so a row that wants another target must give it some
    // JSON text.
    const auto other = target.isNull() ? nullptr : load(target);
    tsScene* into = other ? other.get() : from.get();
    const int before = into->getNumObjects();

    // read() hands the new objects over in pasted and leaves it to the caller to insert them. They
    // know their target scene already, although its object count has not changed.
    tsSceneFragment::Pasted pasted;
    QString error;
    QVERIFY2(tsSceneFragment::read(text, into, &pasted, &error), qPrintable(error));
    QCOMPARE(into->getNumObjects(), before); // made for it, not put in
    QStringList made;
    for (const auto& o : pasted.objects) {
        made << QString::fromUtf8(o->getName());
        QCOMPARE(o->getScene(), into);
    }
    QCOMPARE(made, names);
    // Line is the last name copied in every row, so the last pasted object is the one that holds
    // the references.
    const tsObject* line = pasted.objects.back().get();
    QCOMPARE(valueText(line->findProperty("setHead")), head);
    QCOMPARE(valueText(line->findProperty("setTail")), tail);
    QStringList listed;
    // addChannel can be called several times on one object, so its entries are read one by one, in
    // order.
    for (int i = 0; i < line->getNumEntries("addChannel"); ++i)
        listed << QString::fromUtf8(valueText(line->getEntry("addChannel", i)));
    QCOMPARE(listed, channels);
    // Text that is no reference passes through unchanged.
    QCOMPARE(valueText(line->findProperty("setColor")), QByteArray("1 0 0"));
    QCOMPARE(pasted.clearedReferences, cleared);
}

void tst_scenefragment::theWholeSceneCopiesAsItsFile()
{
    // A class of the file's own and calls in an order of its own: the copy
    // of every object is the file as saving writes it, and loads again.
    const auto scene = load(R"({ "classes": [ { "name": "Probe", "calls": [
          { "call": "setGain", "args": [ { "type": "float", "default": "0.5" } ] },
          { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform" } ] } ] } ],
        "objects": [ { "class": "Transform", "name": "Camera", "calls": [ ["setRotation", "0 0 1"], ["setPosition", null] ] },
          { "class": "Probe", "name": "P", "calls": [ ["setTarget", "Transform::Camera"], ["setGain", "0.25"] ] } ] })");
    // The names are given in the opposite order to the scene, where Camera comes first. The
    // comparison with toJson() therefore also shows that write() puts the objects in scene order,
    // whatever order it is handed.
    const QByteArray text = copyOf(*scene, { "P", "Camera" });
    QCOMPARE(text, scene->toJson());
    QCOMPARE(load(text)->toJson(), text);

    // Without the object of that class, the class stays out too.
    QVERIFY(!copyOf(*scene, { "Camera" }).contains("Probe"));
}

// A row whose kept text differs from ref counts as one cleared reference; the test works the count
// out from that.
void tst_scenefragment::aReferenceIsKeptOnlyWhereItNamesAnObject_data()
{
    QTest::addColumn<QByteArray>("ref");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("an object of the scene") << QByteArray("Transform::Ball") << QByteArray("Transform::Ball");
    // A class with nothing after the "::" names no object that could be missing, so it is kept as
    // it stands and not counted as cleared.
    QTest::newRow("no object, of a class") << QByteArray("Transform::") << QByteArray("Transform::");
    // The class ends at the first "::": this names an object "Ball::".
    QTest::newRow("an object no scene has") << QByteArray("Transform::Ball::") << QByteArray("");
}

void tst_scenefragment::aReferenceIsKeptOnlyWhereItNamesAnObject()
{
    QFETCH(QByteArray, ref);
    QFETCH(QByteArray, kept);
    const auto scene = load(source);
    tsSceneFragment::Pasted pasted;
    QString error;
    // The reference is spliced into the JSON unescaped, so a row with a quote or a backslash in it
    // would need escaping first.
    QVERIFY2(tsSceneFragment::read(R"({ "objects": [ { "class": "Overlay2DText", "name": "T", "calls": [
                                       ["setTrackingTarget", ")" + ref + R"("] ] } ] })",
                                   scene.get(), &pasted, &error),
             qPrintable(error));
    QCOMPARE(valueText(pasted.objects.front()->findProperty("setTrackingTarget")), kept);
    QCOMPARE(pasted.clearedReferences, kept == ref ? 0 : 1);
}

// The column why holds a part of the expected message, not the whole of it.
void tst_scenefragment::textThatIsNoSceneObjectsIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("plain words") << QByteArray("Camera, Ball") << "clipboard:1:";
    QTest::newRow("no objects") << QByteArray(R"({ "objects": [] })") << "no objects";
    QTest::newRow("a class no scene has") << QByteArray(R"({ "objects": [ { "class": "Nope", "name": "N" } ] })")
                                          << "unknown class";
    // The text brings its own definition of Channel with a call setLoud, but the target scene has
    // a Channel class already. The scene's class is the one that counts, and it has no such call.
    QTest::newRow("a call the scene's class lacks")
        << QByteArray(R"({ "classes": [ { "name": "Channel", "calls": [ { "call": "setLoud", "args": [ { "type": "bool" } ] } ] } ],
            "objects": [ { "class": "Channel", "name": "C", "calls": [ ["setLoud", "true"] ] } ] })")
        << "call \"setLoud\": not a call of class \"Channel\"";
    QTest::newRow("a value the call does not take")
        << QByteArray(R"({ "objects": [ { "class": "Channel", "name": "C", "calls": [ ["setPriority", "high"] ] } ] })")
        << "\"high\" is not a valid int";
}

void tst_scenefragment::textThatIsNoSceneObjectsIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    const auto scene = load(source);
    // The saved form from before the attempt is compared with the one after it, so an object or
    // class left behind by a half-finished read would fail the test.
    const QByteArray before = scene->toJson();
    tsSceneFragment::Pasted pasted;
    QString error;
    QVERIFY(!tsSceneFragment::read(text, scene.get(), &pasted, &error));
    QVERIFY2(error.contains(why), qPrintable(error));
    QVERIFY(pasted.objects.empty());
    QCOMPARE(scene->toJson(), before);
}

void tst_scenefragment::fileNamesNameTheSameFiles()
{
    // The test creates neither the folder shots nor the images. The expected names follow from the
    // paths alone.
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("shots"));
    const auto from = load(R"({ "objects": [ { "class": "Overlay2DImage", "name": "Logo", "calls": [
        ["addImageFile", "logo.png"], ["addImageFile", "/elsewhere/back.png"] ] } ] })");
    // The scene's own path gives logo.png a folder to be relative to, so it has to be set before
    // the copy is made.
    from->setFilePath(folder + QStringLiteral("/a.json"));
    const QByteArray text = copyOf(*from, { "Logo" });
    // The copied text carries the full path, since a relative name would lose its meaning once it
    // leaves the scene's folder.
    QVERIFY2(text.contains(QDir(folder).absoluteFilePath(QStringLiteral("logo.png")).toUtf8()), text.constData());

    // A scene in the same folder names it as the first did; one elsewhere by its full path.
    for (const auto& [sceneFile, stored] : { std::pair{ folder + QStringLiteral("/b.json"), QByteArray("logo.png") },
                                             std::pair{ dir.path() + QStringLiteral("/c.json"), QByteArray("shots/logo.png") },
                                             std::pair{ QString(), QDir(folder).absoluteFilePath(QStringLiteral("logo.png")).toUtf8() } }) {
        // The scene one folder up stores shots/logo.png, still a relative name. The scene with an
        // empty path has no folder to relate the file to and keeps the full path.
        tsScene into;
        into.setFilePath(sceneFile);
        tsSceneFragment::Pasted pasted;
        QString error;
        QVERIFY2(tsSceneFragment::read(text, &into, &pasted, &error), qPrintable(error));
        const tsObject* logo = pasted.objects.front().get();
        QCOMPARE(valueText(logo->getEntry("addImageFile", 0)), stored);
        // A name that was absolute in the source stays absolute in each of the three targets.
        QCOMPARE(valueText(logo->getEntry("addImageFile", 1)), QByteArray("/elsewhere/back.png"));
    }
}

// Objects of a class their scene file defined go into a scene without it
// together with the class, which undo takes out again.
void tst_scenefragment::aClassTheSceneLacksComesWithItsObjects()
{
    const auto from = load(R"({ "classes": [ { "name": "Probe", "calls": [
          { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform" } ] } ] } ],
        "objects": [ { "class": "Transform", "name": "Camera" },
          { "class": "Probe", "name": "P", "calls": [ ["setTarget", "Transform::Camera"] ] },
          { "class": "Probe", "name": "Q" } ] })");
    const auto into = load(R"({ "objects": [] })");
    tsToolBasedEditor editor(into.get());
    const QByteArray empty = into->toJson();
    int cleared = -1;
    QString error;
    // The objects go in at index 0 of an empty scene, so they end up in the order of the source
    // and the two saved forms can be compared whole.
    QCOMPARE(editor.pasteObjects(copyOf(*from, { "Camera", "P", "Q" }), 0, &cleared, &error).size(), size_t(3));
    QCOMPARE(into->toJson(), from->toJson());
    // P must point to the class now held by the target scene, not to the one in the scene it was
    // copied from.
    QCOMPARE(into->findObject("P")->getClassInfo(), into->findClass("Probe"));
    editor.undoStack()->undo();
    QVERIFY(!into->findClass("Probe"));
    QCOMPARE(into->toJson(), empty);
    editor.undoStack()->redo();
    QCOMPARE(into->toJson(), from->toJson());
}

void tst_scenefragment::pasteAndCutAreOneStepEach()
{
    const auto scene = load(source);
    tsToolBasedEditor editor(scene.get());
    const QByteArray before = scene->toJson();
    const QByteArray text = copyOf(*scene, { "Camera", "Ball", "Line" });

    // Starting at -1 makes the later comparison with 0 prove that pasteObjects() wrote the count.
    int cleared = -1;
    QString error;
    // The scene holds five objects, and three are pasted at index 1. They take indices 1 to 3 as
    // Camera2, Ball2 and Line2, and the total becomes 8.
    const std::vector<tsObject*> pasted = editor.pasteObjects(text, 1, &cleared, &error);
    QCOMPARE(pasted.size(), size_t(3));
    QCOMPARE(cleared, 0);
    QCOMPARE(scene->getObject(1), pasted[0]);
    QCOMPARE(scene->getObject(3)->getName(), "Line2");
    QCOMPARE(scene->getNumObjects(), 8);
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.undoStack()->undoText(), QStringLiteral("Paste 3 objects"));
    editor.undoStack()->undo();
    QCOMPARE(scene->toJson(), before);
    editor.undoStack()->redo();
    // Redo puts back the very same objects, not new ones with equal names. That is why the
    // pointers in pasted can still be used for the cut further down.
    QCOMPARE(scene->findObject("Ball2"), pasted[1]);

    // Text that is no scene objects makes no step.
    QVERIFY(editor.pasteObjects("Camera", 0, &cleared, &error).empty());
    QCOMPARE(editor.undoStack()->count(), 1);

    // Cutting the three copies is one step.
    const QByteArray withCopies = scene->toJson();
    // Line2 refers to Camera2 and Ball2, which leave in the same step. Undoing the cut must bring
    // back the references as well as the objects, and the comparison with withCopies checks both.
    editor.removeObjects({ pasted.begin(), pasted.end() }, QStringLiteral("Cut 3 objects"));
    QCOMPARE(scene->toJson(), before);
    QCOMPARE(editor.undoStack()->count(), 2);
    editor.undoStack()->undo();
    QCOMPARE(scene->toJson(), withCopies);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_scenefragment)
#include "tst_scenefragment.moc"
