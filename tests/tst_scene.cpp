// SPDX-License-Identifier: MIT
// Scene files: what loads, what is refused and why, and that nothing is lost.
#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_scene : public QObject
{
    Q_OBJECT
private slots:
    void catalogueHasTheOverlayClasses();
    void objectsGetEveryCallWithDefaults();
    void badFilesAreRefusedWhole_data();
    void badFilesAreRefusedWhole();
    void sceneClassesReplaceBuiltInOnes();
    void saveThenLoadGivesTheSameScene();
    void failedSaveKeepsTheOldFile();
    void demoSceneLoads();
    void entriesStayInCallOrder();
};

namespace {

const QByteArray good = R"({ "objects": [
    { "class": "Transform", "name": "Camera" },
    { "class": "Channel", "name": "Main" },
    { "class": "Overlay2DText", "name": "Score", "calls": [
        ["setOrigin", "0.25", null], ["setTrackingTarget", "Transform::Camera"],
        ["addChannel", "Channel::Main"], ["setString", "2 : 1"] ] } ] })";

QByteArray valueText(const tsObject* o, const char* call, int index = 0)
{
    guString text;
    return QByteArray(o->findProperty(call)->getPropVal(index)->getValue(text));
}

} // namespace

void tst_scene::catalogueHasTheOverlayClasses()
{
    tsScene scene;
    for (const char* name : { "Transform", "Channel", "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText",
                              "OverlayPointToPoint" })
        QVERIFY2(scene.findClass(name), name);
    const tsClassInfo* text = scene.findClass("Overlay2DText");
    const tsClassInfo::Call* origin = text->findCall("setOrigin");
    QVERIFY(origin);
    QCOMPARE(int(origin->args.size()), 2);
    QCOMPARE(origin->args[0].getArgName(), "x");
    QCOMPARE(origin->args[0].getVariantType(), int(gcVariant::Float));
    QCOMPARE(origin->args[0].getMinValue().getFloat(), -1.0f);
    QCOMPARE(text->findCall("setFontType")->args[0].getEnumValues().size(), 10);
    QVERIFY(text->findCall("addChannel")->repeat);
}

void tst_scene::objectsGetEveryCallWithDefaults()
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(good, &error), qPrintable(error));
    const tsObject* score = scene.findObject("Score");
    QVERIFY(score);
    QCOMPARE(QByteArray(score->getClassInfo()->getName()), QByteArray("Overlay2DText"));
    QCOMPARE(valueText(score, "setOrigin", 0), QByteArray("0.25"));
    QCOMPARE(valueText(score, "setOrigin", 1), QByteArray("0")); // null keeps the default
    QCOMPARE(valueText(score, "setFontType"), QByteArray("FONT_TYPE_ARIAL"));
    QCOMPARE(valueText(score, "setTrackingTarget"), QByteArray("Transform::Camera"));
    // Properties follow the class's call order, whatever the file's order.
    QCOMPARE(QByteArray(score->getProperty(0)->getName()), QByteArray("setTrackingTarget"));
    QCOMPARE(QByteArray(score->getProperty(1)->getName()), QByteArray("addChannel"));
    QCOMPARE(scene.resolveRef("Transform::Camera"), scene.findObject("Camera"));
    QVERIFY(!scene.resolveRef("Channel::Camera"));
}

void tst_scene::badFilesAreRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("{\n  \"objects\": [ oops ]\n}") << "bad.json:2:";
    QTest::newRow("not a scene") << QByteArray("[1, 2]") << "bad.json: not a scene file";
    QTest::newRow("unknown class") << QByteArray(R"({"objects":[{"class":"Overlay3D","name":"A"}]})")
                                   << "bad.json: object \"A\": unknown class \"Overlay3D\"";
    QTest::newRow("duplicate name") << QByteArray(R"({"objects":[{"class":"Channel","name":"A"},{"class":"Channel","name":"A"}]})")
                                    << "bad.json: object \"A\": the name is used by another object";
    QTest::newRow("unknown call") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":[["setSize","1"]]}]})")
                                  << "bad.json: object \"A\", call \"setSize\": unknown call";
    QTest::newRow("wrong count") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setOrigin","1"]]}]})")
                                 << "bad.json: object \"A\", call \"setOrigin\": wrong number of values: expected 2, got 1";
    QTest::newRow("bad value") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setOrigin","abc","0"]]}]})")
                               << "bad.json: object \"A\", call \"setOrigin\": value \"abc\" is not a valid float";
    QTest::newRow("dangling ref") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setTrackingTarget","Transform::Gone"]]}]})")
                                  << "bad.json: object \"A\", call \"setTrackingTarget\": \"Transform::Gone\" names no object of that class";
    QTest::newRow("call twice") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":[["setEnable","true"],["setEnable","false"]]}]})")
                                << "bad.json: object \"A\", call \"setEnable\": the call is given twice";
    QTest::newRow("NUL in a text") << QByteArray(R"({"objects":[{"class":"Channel","name":"A\u0000B"}]})")
                                   << "bad.json: a text holds a NUL character";
    QTest::newRow("enum without values") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setMode","args":[{"type":"enum"}]}]}]})")
                                         << "bad.json: class \"P\", call \"setMode\": an enumeration needs its values";
    QTest::newRow("bad class type") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"quaternion"}]}]}]})")
                                    << "bad.json: class \"P\", call \"setX\": unknown type \"quaternion\"";
}

void tst_scene::badFilesAreRefusedWhole()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    const QByteArray before = scene.toJson();
    QVERIFY(!scene.loadJson(json, &error, QStringLiteral("bad.json")));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QCOMPARE(scene.toJson(), before);
    QVERIFY(scene.findObject("Score"));
}

void tst_scene::sceneClassesReplaceBuiltInOnes()
{
    const QByteArray json = R"({ "classes": [ { "name": "Channel", "calls": [
        { "call": "setGain", "args": [ { "name": "x", "type": "float", "min": "-1", "max": "1", "default": "0.5" } ] } ] } ],
        "objects": [ { "class": "Channel", "name": "Main" } ] })";
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(json, &error), qPrintable(error));
    const tsClassInfo* channel = scene.findClass("Channel");
    QVERIFY(channel->findCall("setGain"));
    QVERIFY(!channel->findCall("setEnable"));
    QCOMPARE(valueText(scene.findObject("Main"), "setGain"), QByteArray("0.5"));
}

void tst_scene::saveThenLoadGivesTheSameScene()
{
    QTemporaryDir dir;
    QFile demo(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(demo.readAll(), &error), qPrintable(error));
    // A class of the file's own is written back too.
    QVERIFY(scene.loadJson(R"({ "classes": [ { "name": "Probe", "calls": [
        { "call": "setPos", "args": [ { "type": "vec3d" } ] },
        { "call": "addTag", "repeat": true, "args": [ { "type": "string" } ] } ] } ],
        "objects": [ { "class": "Probe", "name": "P", "calls": [ ["addTag", "a"], ["addTag", "b"] ] } ] })",
                           &error));
    const QString path = dir.filePath(QStringLiteral("probe.json"));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    tsScene again;
    QVERIFY2(again.loadFile(path, &error), qPrintable(error));
    QCOMPARE(again.toJson(), scene.toJson());
    QVERIFY(!again.findObject("P")->findProperty("setPos")->getPropVal(0)->getVariant().getVec3d());
}

void tst_scene::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QVERIFY(scene.saveFile(path, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    QVERIFY(!scene.saveFile(dir.filePath(QStringLiteral("missing/folder/scene.json")), &error));
    QVERIFY(error.contains(QLatin1String("missing/folder/scene.json")));

    // A save into a folder that refuses new files fails and keeps the old file.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(dir.filePath(QStringLiteral("probe")));
    const bool folderRefuses = !probe.open(QIODevice::WriteOnly);
    if (folderRefuses) {
        QVERIFY(scene.loadJson(R"({"objects":[]})", &error));
        QVERIFY(!scene.saveFile(path, &error));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!folderRefuses)
        QSKIP("running with rights that ignore folder permissions");
}

void tst_scene::demoSceneLoads()
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadFile(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error), qPrintable(error));
    QCOMPARE(int(scene.objectsOfClass("Transform").size()), 2);
    QCOMPARE(int(scene.objectsOfClass("Channel").size()), 2);
    QVERIFY(!scene.loadFile(QStringLiteral("/nonexistent/scene.json"), &error));
    QVERIFY(error.startsWith(QLatin1String("/nonexistent/scene.json: ")));
}

void tst_scene::entriesStayInCallOrder()
{
    tsScene scene;
    tsObject* strip = scene.createObject("Overlay2DLineStrip", "S");
    QVERIFY(strip);
    QVERIFY(!scene.createObject("Overlay2DLineStrip", "S")); // the name is taken
    QVERIFY(!scene.createObject("Overlay3D", "T"));
    QCOMPARE(strip->getNumEntries("addVertex"), 0);
    QCOMPARE(strip->getNumEntries("setColor"), 1);
    QVERIFY(!strip->addProperty("setColor")); // a non-repeated call occurs once
    QVERIFY(!strip->addProperty("setNothing"));
    tsProperty* first = strip->addProperty("addVertex");
    tsProperty* channel = strip->addProperty("addChannel");
    tsProperty* second = strip->addProperty("addVertex");
    QCOMPARE(strip->getNumEntries("addVertex"), 2);
    QCOMPARE(strip->getEntry("addVertex", 0), first);
    QCOMPARE(strip->getEntry("addVertex", 1), second);
    QVERIFY(!strip->getEntry("addVertex", 2));
    QStringList order;
    for (int i = 0; i < strip->getNumProperties(); ++i)
        order << QLatin1String(strip->getProperty(i)->getName());
    QCOMPARE(order, QStringList({ "setTrackingTarget", "setEnable", "addChannel", "addVertex", "addVertex",
                                  "setBlinkingEnable", "setColor" }));
    QVERIFY(strip->removeProperty(first));
    QVERIFY(!strip->removeProperty(strip->findProperty("setColor"))); // only entries of repeated calls go
    QCOMPARE(strip->findProperty("addVertex"), second);
    QVERIFY(strip->removeProperty(channel));
    QCOMPARE(strip->getNumEntries("addChannel"), 0);
    QCOMPARE(QByteArray(strip->getEntry("setColor", 0)->getName()), QByteArray("setColor"));
}

QTEST_GUILESS_MAIN(tst_scene)
#include "tst_scene.moc"
