// SPDX-License-Identifier: MIT
// Scene files: what loads, what is refused and why, and that nothing is lost.
#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneContent.h"
#include "tsSceneReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Exercises scene loading, editing and saving through tsScene, its objects and properties, and
// tsSceneReader for the class catalogue. Qt Test runs the private slots as tests, and a slot whose
// name ends in _data fills the table of rows for the test it is named after. Most tests load a
// JSON text, look at objects by name or by class, and compare what toJson or saveFile gives back.
// The refusal tests load a good scene first, so that they can show it is still there after the
// failure. The file system tests work in a temporary folder of their own and change process state
// such as the effective user, the file size limit or a mount, which has to be put back before a
// check can end the test early.
class tst_scene : public QObject
{
    Q_OBJECT
private slots:
    void catalogueHasTheOverlayClasses();
    void objectsGetEveryCallWithDefaults();
    void badFilesAreRefusedWhole_data();
    void badFilesAreRefusedWhole();
    void syntaxIsTheJsonParsers_data();
    void syntaxIsTheJsonParsers();
    void sceneClassesReplaceBuiltInOnes();
    void saveThenLoadGivesTheSameScene();
    void failedSaveNamesTheFile();
    void demoSceneLoads();
    void entriesStayInCallOrder();
    void objectsOfClassFollowTheScene();
    void objectsOfClassKeepSceneOrder();
    void brokenCatalogueSaysSo_data();
    void brokenCatalogueSaysSo();
    void onlyRegularFilesLoad();
    void saveReplacesTheFile();
    void saveOntoAFullDiskFails();
    void saveKeepsHardLinks();
    void saveIntoAReadOnlyFolderFails();
    void saveWhoseWriteFailsKeepsTheOldFile_data();
    void saveWhoseWriteFailsKeepsTheOldFile();
    void saveKeepsWhatTheFileHad_data();
    void saveKeepsWhatTheFileHad();
    void uneditedSceneSavesItsOwnCalls();
    void savedCallsFollowTheFileThenTheEdits();
    void insertedEntriesKeepTheirPlace();
    void textsComeBackAsTheFileSpellsThem_data();
    void textsComeBackAsTheFileSpellsThem();
    void textNoFileCanKeepIsNotSaved();
};

namespace {

// The starting scene that many tests share. "Score" is the object they look for to see that a
// scene is still loaded, and its two references need "Camera" and "Main" to exist in the same
// text. The null in setOrigin stands for a value left at its default.
const QByteArray good = R"({ "objects": [
    { "class": "Transform", "name": "Camera" },
    { "class": "Channel", "name": "Main" },
    { "class": "Overlay2DText", "name": "Score", "calls": [
        ["setOrigin", "0.25", null], ["setTrackingTarget", "Transform::Camera"],
        ["addChannel", "Channel::Main"], ["setString", "2 : 1"] ] } ] })";

// Gives one value of a call as text, where index picks the argument: 1 is the second value of
// setOrigin. The object must have the call, because the result of findProperty is used unchecked.
// For a repeated call this reads its first entry.
QByteArray valueText(const tsObject* o, const char* call, int index = 0)
{
    // getValue is handed this local string to work with, so the result is copied into a QByteArray
    // before the function ends.
    guString text;
    return QByteArray(o->findProperty(call)->getPropVal(index)->getValue(text));
}

} // namespace

void tst_scene::catalogueHasTheOverlayClasses()
{
    // No file has been loaded yet, so the classes found here are the built-in ones that a scene
    // starts with.
    tsScene scene;
    for (const char* name : { "Transform", "Channel", "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText",
                              "OverlayPointToPoint" })
        QVERIFY2(scene.findClass(name), name);
    // The catalogue's details are pinned here: the number and type of arguments, a range limit,
    // the number of enumeration values and the repeat flag. A change to the built-in catalogue
    // that touches one of them has to change this test too.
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
    // The file gives Score four calls. Other calls, such as setFontType, must still be there with
    // the class's default, so code that reads an object need not ask whether the file mentioned a
    // call.
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(good, &error), qPrintable(error));
    const tsObject* score = scene.findObject("Score");
    QVERIFY(score);
    QCOMPARE(QByteArray(score->getClassInfo()->getName()), QByteArray("Overlay2DText"));
    QCOMPARE(valueText(score, "setOrigin", 0), QByteArray("0.25"));
    QCOMPARE(valueText(score, "setOrigin", 1), QByteArray("0")); // null keeps the default
    QCOMPARE(valueText(score, "setFontType"), QByteArray("FONT_TYPE_ARIAL"));
    // A reference reads back as its text. Turning it into an object is a separate step, done by
    // resolveRef further down.
    QCOMPARE(valueText(score, "setTrackingTarget"), QByteArray("Transform::Camera"));
    // Properties follow the class's call order, whatever the file's order.
    QCOMPARE(QByteArray(score->getProperty(0)->getName()), QByteArray("setTrackingTarget"));
    // The file lists setOrigin first, yet index 0 is setTrackingTarget and index 1 is addChannel,
    // as in the class.
    QCOMPARE(QByteArray(score->getProperty(1)->getName()), QByteArray("addChannel"));
    QCOMPARE(scene.resolveRef("Transform::Camera"), scene.findObject("Camera"));
    // An object named Camera exists, but it is a Transform. A reference resolves when both the
    // class and the name fit, so this one gives null.
    QVERIFY(!scene.resolveRef("Channel::Camera"));

    // What references may still say: nothing, or no object of a class where one call is meant.
    QVERIFY2(scene.loadJson(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[
        ["setTrackingTarget","Transform::"],["addChannel",""]]}]})", &error), qPrintable(error));
    // The reference with a class and no name is kept as written and not shortened to an empty
    // text. For addChannel, a repeated call, an empty text is taken, whereas "Channel::" is
    // refused in the table of bad files.
    QCOMPARE(valueText(scene.findObject("A"), "setTrackingTarget"), QByteArray("Transform::"));
    // An escaped backslash before "u0000" writes no NUL.
    QVERIFY2(scene.loadJson(R"({"objects":[{"class":"Channel","name":"A\\u0000B"}]})", &error), qPrintable(error));
    // In the raw string the file holds two backslashes and then u0000B. The first two make one
    // backslash, so the name has eight characters: A, the backslash, u, four zeros and B.
    QVERIFY(scene.findObject("A\\u0000B"));
}

void tst_scene::badFilesAreRefusedWhole_data()
{
    // The test compares the message with the start of the error, so a row may stop before the end
    // of the text. What a row does spell out, including the object and call it names, has to match
    // exactly.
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
    // setOrigin takes x and y, so one value is one short. A file that wants the default for y has
    // to write null in its place, as the shared scene does, since the count must still be 2.
    QTest::newRow("wrong count") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setOrigin","1"]]}]})")
                                 << "bad.json: object \"A\", call \"setOrigin\": wrong number of values: expected 2, got 1";
    // A name is put into the message as it is, never read as a place for another part.
    QTest::newRow("wrong count, %1 in the name") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A%1","calls":[["setOrigin","1"]]}]})")
                                                << "bad.json: object \"A%1\", call \"setOrigin\": wrong number of values: expected 2, got 1";
    QTest::newRow("bad value") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setOrigin","abc","0"]]}]})")
                               << "bad.json: object \"A\", call \"setOrigin\": value \"abc\" is not a valid float";
    QTest::newRow("dangling ref") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setTrackingTarget","Transform::Gone"]]}]})")
                                  << "bad.json: object \"A\", call \"setTrackingTarget\": \"Transform::Gone\" names no object of that class";
    // setEnable is not a repeated call, so a second one would leave it open which value counts.
    // Repeated calls such as addChannel may occur several times.
    QTest::newRow("call twice") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":[["setEnable","true"],["setEnable","false"]]}]})")
                                << "bad.json: object \"A\", call \"setEnable\": the call is given twice";
    // The raw string passes the six characters of the escape on to the reader, which has to notice
    // that they decode to a NUL.
    QTest::newRow("NUL in a text") << QByteArray(R"({"objects":[{"class":"Channel","name":"A\u0000B"}]})")
                                   << "bad.json: a text holds a NUL character";
    // The parser takes any character after a backslash as itself.
    static const char escapedNul[] = "{\"objects\":[{\"class\":\"Channel\",\"name\":\"A\\\0B\"}]}";
    // The length is given because the array holds a NUL in its middle, where a QByteArray made
    // from the pointer alone would end. The subtraction leaves out the NUL that closes the
    // literal.
    QTest::newRow("NUL after a backslash") << QByteArray(escapedNul, sizeof escapedNul - 1)
                                           << "bad.json: a text holds a NUL character";
    QTest::newRow("enum without values") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setMode","args":[{"type":"enum"}]}]}]})")
                                         << "bad.json: class \"P\", call \"setMode\": an enumeration needs its values";
    QTest::newRow("bad class type") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"quaternion"}]}]}]})")
                                    << "bad.json: class \"P\", call \"setX\": unknown type \"quaternion\"";

    // Wrong JSON types and misspelt keys: each refused, saying what was expected.
    QTest::newRow("calls an object") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":{"setEnable":"true"}}]})")
                                     << "bad.json: object \"A\": \"calls\" must be a list of calls, not {";
    QTest::newRow("calls a text") << QByteArray(R"({"objects":[{"class":"Overlay2DText","name":"A","calls":"setString"}]})")
                                  << "bad.json: object \"A\": \"calls\" must be a list of calls, not \"setString\"";
    QTest::newRow("call an object") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":[{"setEnable":"true"}]}]})")
                                    << "bad.json: object \"A\": a call must be a list of its name and its values";
    // Values are written as texts in a scene file, numbers too: "5" would be taken here, the bare
    // 5 is not.
    QTest::newRow("value a number") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","calls":[["setPriority",5]]}]})")
                                    << "bad.json: object \"A\", call \"setPriority\": value 5 is not a text";
    QTest::newRow("class a number") << QByteArray(R"({"objects":[{"class":7,"name":"A"}]})")
                                    << "bad.json: object \"A\": \"class\" must be the name of a class, not 7";
    QTest::newRow("misspelt calls") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","callz":[]}]})")
                                    << "bad.json: object \"A\": unknown key \"callz\": expected \"class\", \"name\" or \"calls\"";
    // An unknown key is refused and not passed over. Otherwise this file would load as an empty
    // scene and the misspelling would go unnoticed.
    QTest::newRow("misspelt objects") << QByteArray(R"({"objectz":[{"class":"Channel","name":"A"}]})")
                                      << "bad.json: unknown key \"objectz\": expected \"classes\" or \"objects\"";
    QTest::newRow("class calls an object") << QByteArray(R"({"classes":[{"name":"P","calls":{"call":"setX"}}]})")
                                           << "bad.json: class \"P\": \"calls\" must be a list of calls";
    QTest::newRow("args an object") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":{"type":"int"}}]}]})")
                                    << "bad.json: class \"P\", call \"setX\": \"args\" must be a list of arguments";
    QTest::newRow("misspelt args") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","argz":[]}]}]})")
                                   << "bad.json: class \"P\", call \"setX\": unknown key \"argz\"";
    QTest::newRow("misspelt arg key") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"int","maximum":"3"}]}]}]})")
                                      << "bad.json: class \"P\", call \"setX\": unknown key \"maximum\"";
    QTest::newRow("repeat yes") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"addX","repeat":"yes","args":[]}]}]})")
                                << "bad.json: class \"P\", call \"addX\": \"repeat\" must be true or false, not \"yes\"";
    QTest::newRow("readonly yes") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"int","readonly":"yes"}]}]}]})")
                                  << "bad.json: class \"P\", call \"setX\": \"readonly\" must be true or false, not \"yes\"";
    QTest::newRow("enum values numbers") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setMode","args":[{"type":"enum","values":[1,2]}]}]}]})")
                                         << "bad.json: class \"P\", call \"setMode\": \"values\" must be a list of texts";
    // Columns count from 1 and point at the opening quote of the second key. The text up to the
    // comma after "A" is 42 characters long, so the repeated "name" starts at column 43.
    QTest::newRow("duplicate key") << QByteArray(R"({"objects":[{"class":"Channel","name":"A","name":"B"}]})")
                                   << "bad.json:1:43: the key \"name\" is given twice in one object";
    // The place is that of the backslash, not of the text's opening quote: the quote stands at
    // column 39, the A at 40 and the escape at 41.
    QTest::newRow("lone high surrogate") << QByteArray(R"({"objects":[{"class":"Channel","name":"A\ud800"}]})")
                                         << "bad.json:1:41: \\ud800 is half of a surrogate pair without its other half";
    // The text begins with an escaped backslash at columns 40 and 41, so the low half starts at
    // 42. The whole pair after it must not be taken as the other half, because a low surrogate has
    // to follow its high one.
    QTest::newRow("lone low surrogate") << QByteArray(R"({"objects":[{"class":"Channel","name":"\\\udc00\ud83d\ude00"}]})")
                                        << "bad.json:1:42: \\udc00 is half of a surrogate pair";
    QTest::newRow("duplicate escaped key") << QByteArray("{\"objects\":[],\n \"obj\\u0065cts\":[]}")
                                           << "bad.json:2:2: the key \"objects\" is given twice in one object";

    // References: empty, or Class::Name naming an object of that class; Class:: alone is no object.
    const QByteArray refScene = R"({"classes":[{"name":"P","calls":[{"call":"setRef","args":[{"type":"ref"}]}]}],
        "objects":[{"class":"Transform","name":"Ball"},{"class":"Channel","name":"Main"},)";
    // refScene ends after a comma inside the object list, so each row that uses it adds one last
    // object and closes the list and the scene.
    QTest::newRow("ref ends in ::") << refScene + R"({"class":"Overlay2DText","name":"A","calls":[["setTrackingTarget","Transform::Nope::"]]}]})"
                                    << "bad.json: object \"A\", call \"setTrackingTarget\": \"Transform::Nope::\" names no object of that class";
    // Ball exists and is a Transform, but the text after the first "::" is "Ball::", which is no
    // object's name. A reader that trimmed the end would wrongly find it.
    QTest::newRow("ref to object then ::") << refScene + R"({"class":"Overlay2DText","name":"A","calls":[["setTrackingTarget","Transform::Ball::"]]}]})"
                                           << "bad.json: object \"A\", call \"setTrackingTarget\": \"Transform::Ball::\" names no object of that class";
    // For setTrackingTarget "Transform::" may stand for no object. An entry of a repeated call is
    // different, since it exists to name one more object.
    QTest::newRow("entry naming no object") << refScene + R"({"class":"Overlay2DText","name":"A","calls":[["addChannel","Channel::"]]}]})"
                                            << "bad.json: object \"A\", call \"addChannel\": \"Channel::\" names no object, and an entry must name one";
    // setRef belongs to the row's own class P and its argument is not tied to a class, so the
    // reference itself has to name one that exists.
    QTest::newRow("ref ::") << refScene + R"({"class":"P","name":"A","calls":[["setRef","::"]]}]})"
                            << "bad.json: object \"A\", call \"setRef\": \"::\" names no class";
    QTest::newRow("ref to no class") << refScene + R"({"class":"P","name":"A","calls":[["setRef","Nope::"]]}]})"
                                     << "bad.json: object \"A\", call \"setRef\": \"Nope::\" names no class";
    // The first "::" in a reference parts the class from the name. With a class called A::B, the
    // text "A::B::X" could be split in two ways.
    QTest::newRow("class name with ::") << QByteArray(R"({"classes":[{"name":"A::B","calls":[]}]})")
                                        << "bad.json: class \"A::B\": a class name may not contain \"::\"";

    // A file's own classes: a range that holds its default.
    QTest::newRow("default above max") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"float","min":"0","max":"1","default":"2"}]}]}]})")
                                       << "bad.json: class \"P\", call \"setX\": default \"2\" lies outside the range from \"0\" to \"1\"";
    // With no maximum given, the message writes "any" for that end of the range.
    QTest::newRow("default below min") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"int","min":"0","default":"-1"}]}]}]})")
                                       << "bad.json: class \"P\", call \"setX\": default \"-1\" lies outside the range from \"0\" to any";
    // Values of any length are named by their start.
    const QByteArray longText(100000, 'x');
    // Long values are cut to 40 characters and an ellipsis, U+2026, so a value of 100,000
    // characters still gives a message one can read.
    const QString longStart = QString(40, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("long value") << R"({"objects":[{"class":"Overlay2DText","name":"A","calls":[["setOrigin",")" + longText + R"(","0"]]}]})"
                                << "bad.json: object \"A\", call \"setOrigin\": value \"" + longStart + "\" is not a valid float";
    QTest::newRow("long class name") << R"({"objects":[{"class":")" + longText + R"(","name":"A"}]})"
                                     << "bad.json: object \"A\": unknown class \"" + longStart + "\"";
    QTest::newRow("long object name") << R"({"objects":[{"class":"Overlay2DText","name":")" + longText + R"(","calls":[["setOrigin","1"]]}]})"
                                      << "bad.json: object \"" + longStart + "\", call \"setOrigin\": wrong number of values";
    // The cut counts the characters of the JSON text: the bracket and the quote take 2 of the 40,
    // which leaves 38 for the x's.
    QTest::newRow("long list for a class") << R"({"objects":[{"class":[")" + longText + R"("],"name":"A"}]})"
                                           << "bad.json: object \"A\": \"class\" must be the name of a class, not [\"" + QString(38, QLatin1Char('x')) + QChar(0x2026);
    // The class is refused for its range alone, although no default is given and no object uses
    // it.
    QTest::newRow("min above max") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"double","min":"2","max":"1"}]}]}]})")
                                   << "bad.json: class \"P\", call \"setX\": minimum \"2\" is above maximum \"1\"";
}

void tst_scene::badFilesAreRefusedWhole()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    // Each row starts from a fresh scene with the shared good one loaded, so there is something
    // that a failed load could damage.
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    // Taken as text before the bad load, so that the comparison below covers the objects, their
    // order and the calls that would be saved, and not just whether Score can be found.
    const QByteArray before = scene.toJson();
    QVERIFY(!scene.loadJson(json, &error, QStringLiteral("bad.json")));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // Guards the shortening of long values: without it the rows with 100,000 characters would put
    // them into the message in full. The failure text is cut as well, for the same reason.
    QVERIFY2(error.size() < 300, qPrintable(error.left(300)));
    QCOMPARE(scene.toJson(), before);
    QVERIFY(scene.findObject("Score"));
}

void tst_scene::syntaxIsTheJsonParsers_data()
{
    QTest::addColumn<QByteArray>("json");

    // A value of a call, where a text is expected: a value the parser takes
    // is refused for what it is, one it does not take as a syntax error.
    const auto value = [](const QByteArray& v) {
        // Puts v where the value of setPriority belongs, so the text around it is correct JSON and
        // whatever the parser objects to comes from v.
        return R"({"objects":[{"class":"Channel","name":"A","calls":[["setPriority",)" + v + "]]}]}";
    };
    // Correct and incorrect spellings of numbers are mixed on purpose. The table does not say
    // which are which, because the test asks QJsonDocument.
    for (const char* number : { "1.", ".5", "-", "-0", "01", "1e", "1E+2", "1e400", "1e-400", "99999999999999999999", "+1", "0x1" })
        QTest::newRow(number) << value(number);
    for (const char* word : { "nul", "nulll", "tru", "fals", "NaN" })
        QTest::newRow(word) << value(word);
    // Raw strings keep the backslashes for the JSON reader, whereas the rows with \x put single
    // bytes into the text.
    QTest::newRow("any escaped character") << value(R"("\q\'\x")");
    QTest::newRow("short \\u") << value(R"("\u12")");
    QTest::newRow("\\u not hex") << value(R"("\u12g4")");
    QTest::newRow("control character") << value("\"a\x01\tb\"");
    QTest::newRow("overlong UTF-8") << value("\"\xC0\xAF\"");
    QTest::newRow("surrogate in UTF-8") << value("\"\xED\xA0\x80\"");
    QTest::newRow("above U+10FFFF") << value("\"\xF4\x90\x80\x80\"");
    QTest::newRow("cut UTF-8") << value("\"\xE2\x82\"");
    QTest::newRow("lone continuation") << value("\"\x80\"");
    // After the 1 comes a comma and then the closing bracket of the call, so the list ends where
    // another value should start.
    QTest::newRow("comma after the last") << value("1,");
    QTest::newRow("empty object member") << value("{,}");
    // Five levels around the value, 1,024 in all at the most.
    QTest::newRow("deepest nesting") << value(QByteArray(1019, '[') + QByteArray(1019, ']'));
    QTest::newRow("too deep") << value(QByteArray(1020, '[') + QByteArray(1020, ']'));
    // These rows are whole files and do not go through value(), since a byte order mark has a
    // meaning only at the very start of the text.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{}");
    QTest::newRow("byte order mark, no room") << QByteArray("\xEF\xBB\xBF{");
    QTest::newRow("byte order mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}");
    QTest::newRow("space the parser skips not") << QByteArray("{\f}");
    QTest::newRow("garbage after") << QByteArray("{} x");
    QTest::newRow("top-level text") << QByteArray("\"objects\"");
    QTest::newRow("unterminated text") << QByteArray("{\"objects");
}

// The reader walks the text itself; it takes and refuses what
// QJsonDocument does, with the parser's own words and place.
void tst_scene::syntaxIsTheJsonParsers()
{
    QFETCH(QByteArray, json);
    // QJsonDocument's result is the expectation here. A version of Qt that judges a text
    // differently therefore changes what the reader has to do, with no change in the table.
    QJsonParseError parsed;
    QJsonDocument::fromJson(json, &parsed);
    tsScene scene;
    QString error;
    scene.loadJson(json, &error, QStringLiteral("bad.json"));
    // A place past the end is put at the end.
    const QString syntax = QStringLiteral("bad.json:1:%1: %2").arg(qMin(parsed.offset, int(json.size())) + 1).arg(parsed.errorString());
    // A text the parser takes may still be refused as a scene, for instance for a number where a
    // text belongs. It just must not be reported with a place, which is how syntax errors look.
    if (parsed.error == QJsonParseError::NoError)
        QVERIFY2(!error.contains(QLatin1String("bad.json:1:")), qPrintable(error));
    else
        QCOMPARE(error, syntax);
}

void tst_scene::sceneClassesReplaceBuiltInOnes()
{
    // The file describes Channel again with one call, setGain, which the built-in class does not
    // share. That way the test can tell a replaced class from a merged one.
    const QByteArray json = R"({ "classes": [ { "name": "Channel", "calls": [
        { "call": "setGain", "args": [ { "name": "x", "type": "float", "min": "-1", "max": "1", "default": "0.5" } ] } ] } ],
        "objects": [ { "class": "Channel", "name": "Main" } ] })";
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(json, &error), qPrintable(error));
    const tsClassInfo* channel = scene.findClass("Channel");
    QVERIFY(channel->findCall("setGain"));
    // The file's class takes the place of the built-in one as a whole, so calls it does not list
    // are gone for this scene.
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
    // setPos has neither a default nor a value in the file. It must come back still without a
    // vector, and not as three zeros.
    QVERIFY(!again.findObject("P")->findProperty("setPos")->getPropVal(0)->getVariant().getVec3d());
}

void tst_scene::failedSaveNamesTheFile()
{
    // The folders in the path do not exist. The save must not make them, nor leave something
    // behind next to them, which is why the temporary folder has to be empty afterwards.
    QTemporaryDir dir;
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    QVERIFY(!scene.saveFile(dir.filePath(QStringLiteral("missing/folder/scene.json")), &error));
    QVERIFY(error.contains(QLatin1String("missing/folder/scene.json")));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void tst_scene::demoSceneLoads()
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadFile(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error), qPrintable(error));
    // The counts belong to the example file: a Transform or Channel added to or taken from the
    // demo changes the numbers here.
    QCOMPARE(int(scene.objectsOfClass("Transform").size()), 2);
    QCOMPARE(int(scene.objectsOfClass("Channel").size()), 2);
    QVERIFY(!scene.loadFile(QStringLiteral("/nonexistent/scene.json"), &error));
    QVERIFY(error.startsWith(QLatin1String("/nonexistent/scene.json: ")));
}

void tst_scene::entriesStayInCallOrder()
{
    tsScene scene;
    // An object made at run time starts like a loaded one: one property for each call that occurs
    // once, and no entries for repeated calls until they are added.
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
    // The vertices are added with a channel in between, to show that the order of adding counts
    // among entries of the same call, while the order between calls comes from the class.
    tsProperty* second = strip->addProperty("addVertex");
    QCOMPARE(strip->getNumEntries("addVertex"), 2);
    QCOMPARE(strip->getEntry("addVertex", 0), first);
    QCOMPARE(strip->getEntry("addVertex", 1), second);
    QVERIFY(!strip->getEntry("addVertex", 2));
    QStringList order;
    for (int i = 0; i < strip->getNumProperties(); ++i)
        order << QLatin1String(strip->getProperty(i)->getName());
    // addChannel stands before both vertices although it was added after the first one. Each
    // repeated call has its place in the class's order, and its entries gather there.
    QCOMPARE(order, QStringList({ "setTrackingTarget", "setEnable", "addChannel", "addVertex", "addVertex",
                                  "setBlinkingEnable", "setColor" }));
    QVERIFY(strip->removeProperty(first));
    QVERIFY(!strip->removeProperty(strip->findProperty("setColor"))); // only entries of repeated calls go
    // Removing an entry moves the later ones up, so the second vertex is now entry 0. The pointer
    // to it stays good across the removal.
    QCOMPARE(strip->findProperty("addVertex"), second);
    QVERIFY(strip->removeProperty(channel));
    QCOMPARE(strip->getNumEntries("addChannel"), 0);
    QCOMPARE(QByteArray(strip->getEntry("setColor", 0)->getName()), QByteArray("setColor"));
}

void tst_scene::objectsOfClassFollowTheScene()
{
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    // The lists hold pointers to the scene's own objects, so comparing with findObject checks
    // identity and not just equal names.
    QCOMPARE(scene.objectsOfClass("Transform"), std::vector<tsObject*>({ scene.findObject("Camera") }));
    tsObject* ball = scene.createObject("Transform", "Ball");
    QCOMPARE(scene.objectsOfClass("Transform"), std::vector<tsObject*>({ scene.findObject("Camera"), ball }));
    QCOMPARE(scene.findObject("Ball"), ball);
    QVERIFY(scene.objectsOfClass("Overlay3D").empty());
    // A null class name gives an empty list, the same answer as an unknown class.
    QVERIFY(scene.objectsOfClass(nullptr).empty());
    // A load replaces the lists with the new scene's.
    QVERIFY(scene.loadJson(R"({"objects":[{"class":"Channel","name":"C"}]})", &error));
    QVERIFY(scene.objectsOfClass("Transform").empty());
    QVERIFY(!scene.findObject("Ball"));
    QCOMPARE(int(scene.objectsOfClass("Channel").size()), 1);
}

// Each object taken out and put back at every place: every class's list
// still lists its objects in scene order, the classes mixed or not.
void tst_scene::objectsOfClassKeepSceneOrder()
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(R"({ "objects": [ { "class": "Transform", "name": "T1" }, { "class": "Channel", "name": "C1" },
        { "class": "Transform", "name": "T2" }, { "class": "Transform", "name": "T3" }, { "class": "Channel", "name": "C2" },
        { "class": "Overlay2DText", "name": "Text" } ] })", &error), qPrintable(error));
    const int count = scene.getNumObjects();
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            // Fetched again by place on each round, because the move before has changed the order.
            // The scene is not reset between rounds, so the 36 moves also run through orders that
            // the file did not have.
            tsObject* object = scene.getObject(from);
            // The object is out of the scene before insertObject runs, as arguments are evaluated
            // first. Of six objects five are left, so the places run from 0 to 5 and the last one
            // appends.
            QVERIFY(scene.insertObject(to, scene.takeObject(object)));
            for (const char* className : { "Transform", "Channel", "Overlay2DText" }) {
                // The expected list is built the slow way, by walking the whole scene and picking
                // the objects of one class, so it does not depend on the lists under test.
                std::vector<tsObject*> inOrder;
                for (int i = 0; i < count; ++i) {
                    if (qstrcmp(scene.getObject(i)->getClassInfo()->getName(), className) == 0)
                        inOrder.push_back(scene.getObject(i));
                }
                QVERIFY2(scene.objectsOfClass(className) == inOrder,
                         qPrintable(QStringLiteral("%1 moved from %2 to %3: %4").arg(object->getName()).arg(from).arg(to).arg(className)));
            }
        }
    }
}

void tst_scene::brokenCatalogueSaysSo_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // The messages start with the colon because the test puts the catalogue's path before them.
    QTest::newRow("not JSON") << QByteArray("{ \"classes\": [") << ":1:";
    QTest::newRow("bad class") << QByteArray(R"({"classes":[{"name":"P","calls":[{"call":"setX","args":[{"type":"quaternion"}]}]}]})")
                               << ": class \"P\", call \"setX\": unknown type";
    // A catalogue is read with the reader used for scenes, but it may not bring objects along.
    QTest::newRow("objects") << QByteArray(R"({"objects":[{"class":"Channel","name":"A"}]})") << ": a class catalogue holds classes only";
}

void tst_scene::brokenCatalogueSaysSo()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classes.json"));
    tsSceneContent content;
    QString error;
    // The path names no file yet, so the first check is that of a catalogue that cannot be opened.
    // Its message has its own wording, apart from those for bad content.
    QVERIFY(!tsSceneReader::readCatalogue(path, &content, &error));
    QVERIFY2(error.startsWith(path + QLatin1String(": the class catalogue cannot be read: ")), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    // Closing flushes the bytes, so that the reader, which opens the path itself, finds the
    // complete text.
    file.close();
    QVERIFY(!tsSceneReader::readCatalogue(path, &content, &error));
    QVERIFY2(error.startsWith(path + message), qPrintable(error));

    // The path starting with ":/" lies in the Qt resources built into the program. The same
    // content object is used after two failed reads, which shows that a failure does not keep it
    // from being filled later.
    QVERIFY2(tsSceneReader::readCatalogue(QStringLiteral(":/tshost/classes.json"), &content, &error), qPrintable(error));
    QVERIFY(content.findClass("Overlay2DText"));
}

void tst_scene::onlyRegularFilesLoad()
{
    QTemporaryDir dir;
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));

    // Neither read (a device never ends) nor opened (a FIFO blocks until a writer comes).
    const QString fifo = dir.filePath(QStringLiteral("scene.fifo"));
    // No process has this FIFO open for writing, so a load that opened it in the usual way would
    // hang the test instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : { QStringLiteral("/dev/zero"), fifo, dir.path() }) {
        QVERIFY(!scene.loadFile(path, &error));
        QCOMPARE(error, path + QLatin1String(": not a regular file: a scene is read from a regular file only"));
        QVERIFY(scene.findObject("Score"));
    }

    // A (sparse) file beyond the limit is refused before it is read.
    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. resize sets the length
    // without writing data, so the test does not need the disk space.
    QVERIFY(file.resize(tsScene::maxFileSize + 1));
    file.close();
    QVERIFY(!scene.loadFile(huge, &error));
    QCOMPARE(error, huge + QStringLiteral(": %1 bytes is more than a scene file may hold (1 GiB)").arg(tsScene::maxFileSize + 1));
    QVERIFY(scene.findObject("Score"));
}

namespace {

// An unreadable file gives the same empty result as an empty one, so a test that could confuse the
// two has to compare with text that is not empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return. A failure here
// is recorded but ends only this helper, not the test that called it. The file is closed, and so
// flushed, when the function ends.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A scene whose text differs from `good`'s.
QByteArray editedScene()
{
    tsScene scene;
    QString error;
    scene.loadJson(good, &error);
    // The new text has 39 characters where "2 : 1" has 5, so the saved scene grows by 34 bytes.
    // Tests rely on it being the longer one: the size limit has to cut it off, and the hard link
    // test goes back from it to shorter content.
    scene.findObject("Score")->findProperty("setString")->getPropVal(0)->setValue("a longer text than the one saved before");
    return scene.toJson();
}

} // namespace

void tst_scene::saveReplacesTheFile()
{
    // A reader of the old file still reads the old scene: the save made a
    // new file and put it in place, so no moment held half of each.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    writeFile(path, good);
    // Opened before the save and read after it. An open file stays with the content it was opened
    // on even when its name is given to a new file, so writing into the old file would show up
    // here.
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(editedScene(), &error));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    QCOMPARE(reader.readAll(), good);
    QCOMPARE(contentOf(path), scene.toJson());
}

// A file with several names is written in place: every name reads the new
// scene, and the backup of the old content is gone once the save is whole.
void tst_scene::saveKeepsHardLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    const QString link = dir.filePath(QStringLiteral("link.json"));
    writeFile(path, good);
    // Both names now stand for one file. If the save put a new file in place of scene.json,
    // link.json would be left with the old scene.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(editedScene(), &error));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    QCOMPARE(contentOf(link), scene.toJson());
    QCOMPARE(contentOf(path), scene.toJson());
    // entryList sorts by name, so the expected names are in alphabetical order here and in the
    // other folder checks.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "link.json", "scene.json" }));

    // Shorter content leaves no tail of the longer one.
    QVERIFY(scene.loadJson(good, &error));
    // Saved through the other name and read through the first, so neither name is special.
    QVERIFY2(scene.saveFile(link, &error), qPrintable(error));
    QCOMPARE(contentOf(path), scene.toJson());
}

// A file the user may write, in a folder where no new file may be made: the
// save fails, says that the folder is the cause, and leaves the file's bytes
// alone (no write into the file itself). Root ignores folder permissions, so
// as root the save runs as an unprivileged user.
void tst_scene::saveIntoAReadOnlyFolderFails()
{
    // Modes for every class of user: the unprivileged user keeps root's groups.
    QTemporaryDir dir;
    // A temporary folder can be entered by its owner alone. Without this the unprivileged user
    // would fail on the way to the file, and the test would see a different error.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/scene.json");
    // Written while the folder still allows new files; the folder's mode is changed last.
    writeFile(path, good);
    // The file itself may be written by everyone, so the folder is the one thing that stands in
    // the way of the save.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(editedScene(), &error));

    // seteuid changes the effective user alone. The real user stays root, and this is what allows
    // the switch back after the save.
    const uid_t wasUser = ::geteuid();
    const uid_t unprivileged = 65534;
    if (wasUser == 0 && ::seteuid(unprivileged) != 0)
        QSKIP("cannot act as an unprivileged user here");
    // The result is kept and checked later. A QVERIFY here would return on failure and leave the
    // process as the unprivileged user and the folder without write permission.
    const bool saved = scene.saveFile(path, &error);
    if (wasUser == 0)
        QCOMPARE(::seteuid(0), 0);
    // Write permission is needed again so that the temporary folder can delete its content when
    // the test ends.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    QVERIFY(!saved);
    // The message names both the file and its folder, since a user who may write the file would
    // otherwise look for the cause in the wrong place.
    QCOMPARE(error, QStringLiteral("%1: the folder %2 is not writable, so the file cannot be saved there").arg(path, folder));
    QCOMPARE(contentOf(path), good);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({ "scene.json" }));
}

void tst_scene::saveOntoAFullDiskFails()
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // A file system of 16 KiB can be filled in a moment and leaves the real disk alone. Mounting
    // takes rights that an ordinary user lacks, so the test is skipped then.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
        QSKIP("cannot mount a small file system here (needs root)");
    // Unmounts in its destructor, so that it also happens when a check returns early. It is
    // declared after dir and therefore destroyed before it, which lets the temporary folder remove
    // a plain mount point. MNT_DETACH lets the unmount go through even if something in it is still
    // open.
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{ mountPoint };

    const QString path = dir.filePath(QStringLiteral("scene.json"));
    tsScene scene;
    QString error;
    QVERIFY(scene.loadFile(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    // The first save has to succeed while there is room, to have an old file that the failing save
    // could harm.
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    const QByteArray saved = contentOf(path);
    QVERIFY(!saved.isEmpty());

    // Fill what is left.
    QFile filler(dir.filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write reaches the file system at once and its result tells whether
    // there was room. With a buffer the writes would seem to succeed.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    // Ends at the first write that stores fewer than 512 bytes or fails with -1.
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    scene.findObject("Score")->findProperty("setString")->getPropVal(0)->setValue("edited");
    QVERIFY(!scene.saveFile(path, &error));
    // The size check asks for something after the path and the ": ", so an error without a reason
    // fails the test.
    QVERIFY2(error.startsWith(path + QLatin1String(": ")) && error.size() > path.size() + 2, qPrintable(error));
    QCOMPARE(contentOf(path), saved);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "filler", "scene.json" })); // no temporary left

    // A file with another name gets no backup on a full disk, so it is not
    // written into at all.
    const QString link = dir.filePath(QStringLiteral("link.json"));
    // A second name copies no content, so it can be made although the disk is full. It turns the
    // file into one that the save would write in place.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    QVERIFY(!scene.saveFile(path, &error));
    // Writing in place could destroy the old content halfway through, so the save must first have
    // a backup. When that fails, the reason given is the backup.
    QVERIFY2(error.contains(QLatin1String("no backup")), qPrintable(error));
    QCOMPARE(contentOf(path), saved);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "filler", "link.json", "scene.json" }));
}

namespace {

// Rows for a file of one name, which a save replaces, and one of two names
// (hard links), which it writes in place.
void singleOrLinkedFile()
{
    // The column's name and type have to match the QFETCH of both tests that use these rows.
    QTest::addColumn<bool>("linked");
    QTest::newRow("replaced") << false;
    QTest::newRow("hard link, written in place") << true;
}

} // namespace

void tst_scene::saveWhoseWriteFailsKeepsTheOldFile_data()
{
    // Both ways of saving are covered, since each has its own moment at which a failed write could
    // cost the old content.
    singleOrLinkedFile();
}

void tst_scene::saveWhoseWriteFailsKeepsTheOldFile()
{
    QFETCH(bool, linked);
    // A limit on the size of files this process writes makes the write fail
    // after the new file was made (or the backup of the old content
    // written), as a full disk does, with any rights.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    const QString link = dir.filePath(QStringLiteral("link.json"));
    writeFile(path, good);
    if (linked)
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(editedScene(), &error));
    // The new text has to be longer than the limit set below. If the scene ever became shorter,
    // the save would succeed and the test would check nothing, so this stops it first.
    QVERIFY(scene.toJson().size() > good.size() + 10);

    rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A copy, so the hard limit stays as it is. Lowering just the soft limit can be undone without
    // special rights.
    rlimit small = before;
    // The limit lies between the two sizes: a backup of the old content fits with 10 bytes to
    // spare, while the new scene does not.
    small.rlim_cur = rlim_t(good.size() + 10);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error instead, and that is what the save has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept and checked after the limit and the signal handler are back, because a failed check
    // would return with both still changed and disturb the tests that follow.
    const bool saved = scene.saveFile(path, &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Put back after the limit, so that no write meets the low limit with the default handler in
    // place.
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QVERIFY2(error.startsWith(path + QLatin1String(": ")) && error.size() > path.size() + 2, qPrintable(error));
    // Holds for both rows: with one name the old file is still in place, and with two its content
    // must read as before even though the save works on that very file.
    QCOMPARE(contentOf(path), good);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             linked ? QStringList({ "link.json", "scene.json" }) : QStringList({ "scene.json" }));
}

namespace {

// The ACL text "u::rw-,u:4321:r--,g::r--,m::r--,o::r--" as the kernel keeps it.
QByteArray aclWithNamedUser()
{
    QByteArray acl;
    // Appends the lowest bytes first, as the kernel's format wants them on any machine: 4321 is
    // 0x10E1, so with 4 bytes it becomes E1 10 00 00.
    auto put = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xff);
    };
    put(2, 4); // version
    // The entries stand in the order of the text above. A permission of 6 is read and write, 4 is
    // read alone. An id of -1 marks an entry that names no particular user.
    const struct { quint16 tag, perm; quint32 id; } entries[] = {
        { 0x01, 6, quint32(-1) }, { 0x02, 4, 4321 }, { 0x04, 4, quint32(-1) }, { 0x10, 4, quint32(-1) }, { 0x20, 4, quint32(-1) },
    };
    // Each entry takes 2 + 2 + 4 = 8 bytes, so five of them after the 4 bytes of the version make
    // 44, the size the test expects later.
    for (const auto& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

// Reads an extended attribute as raw bytes. An attribute that is not there, or is longer than the
// 256 bytes of the buffer, comes back empty, so callers should compare with a value that is known
// not to be empty.
QByteArray attribute(const QString& path, const char* name)
{
    QByteArray value(256, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return size < 0 ? QByteArray() : value.left(size);
}

} // namespace

void tst_scene::saveKeepsWhatTheFileHad_data()
{
    singleOrLinkedFile();
}

// Owner, group, mode (a read-only file stays read-only also for root), ACL
// and extended attributes survive a save.
void tst_scene::saveKeepsWhatTheFileHad()
{
    QFETCH(bool, linked);
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another user and save a read-only file");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    const QByteArray name = QFile::encodeName(path);
    writeFile(path, good);
    if (linked)
        QCOMPARE(::link(name.constData(), QFile::encodeName(dir.filePath(QStringLiteral("link.json"))).constData()), 0);
    // The two ids need no accounts on the system, since root may give a file to a plain number.
    // They differ from each other, so a save that mixed up user and group would be noticed.
    QCOMPARE(::chown(name.constData(), 4321, 8765), 0);
    const QByteArray namedUser = aclWithNamedUser();
    // The length 4 leaves out the closing NUL of "kept", and the comparison after the save expects
    // the value without it.
    if (::setxattr(name.constData(), "user.kroverlay.note", "kept", 4, 0) != 0
        || ::setxattr(name.constData(), "system.posix_acl_access", namedUser.constData(), size_t(namedUser.size()), 0) != 0)
        QSKIP("this file system keeps no extended attributes or ACLs");
    // Comes after the ACL because setting an ACL changes the mode as well. In this order the file
    // ends up with 0444 for certain.
    QCOMPARE(::chmod(name.constData(), 0444), 0);
    // Read back from the file instead of using namedUser: the chmod has changed entries of the
    // ACL, such as the owner's from 6 to 4, so the bytes first set are no longer the right
    // expectation.
    const QByteArray acl = attribute(path, "system.posix_acl_access");
    QCOMPARE(acl.size(), 44); // five entries: the named user's is still there

    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(editedScene(), &error));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    struct stat after;
    // Asked by name after the save, so that for the replaced file this describes the new file and
    // not the one that was set up.
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(int(after.st_uid), 4321);
    QCOMPARE(int(after.st_gid), 8765);
    // The mask removes the bits for the file's type and keeps the permissions with the set-id and
    // sticky bits.
    QCOMPARE(after.st_mode & 07777, mode_t(0444));
    QCOMPARE(attribute(path, "user.kroverlay.note"), QByteArray("kept"));
    QCOMPARE(attribute(path, "system.posix_acl_access"), acl);
    QCOMPARE(contentOf(path), scene.toJson());
}

void tst_scene::uneditedSceneSavesItsOwnCalls()
{
    const QString demo = QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json");
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadFile(demo, &error), qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.json"));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
    // The same objects with the same calls, in the same order, with the same values.
    const QJsonValue original = QJsonDocument::fromJson(contentOf(demo)).object().value(QLatin1String("objects"));
    const QJsonValue saved = QJsonDocument::fromJson(contentOf(path)).object().value(QLatin1String("objects"));
    // Without this check two files that both lacked "objects" would compare as equal.
    QVERIFY(original.isArray());
    // Compared as parsed values, so spacing and the order of keys in an object do not matter,
    // while the order in lists, that is of objects and calls, does.
    QCOMPARE(saved, original);
}

// Rows inserted between a call's entries are saved where they stand: a line
// strip's points keep their order.
void tst_scene::insertedEntriesKeepTheirPlace()
{
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(R"({ "objects": [ { "class": "Overlay2DLineStrip", "name": "S", "calls": [
        ["addVertex", "0.1", "0.1"], ["setColor", "0 1 0"], ["addVertex", "0.3", "0.3"] ] } ] })",
                           &error));
    tsObject* strip = scene.findObject("S");
    // The second argument is the place among the entries of this call, not among all properties.
    // The strip goes from 0.1, 0.3 to 0.1, 0.2, 0.3, and the next line puts 0.05 in front.
    strip->addProperty("addVertex", 1)->getPropVal(0)->setValue("0.2");
    strip->addProperty("addVertex", 0)->getPropVal(0)->setValue("0.05");
    tsScene again;
    // The order is checked after a save and a load, because the entries in memory could be right
    // while the saved calls append the new ones at the end.
    QVERIFY2(again.loadJson(scene.toJson(), &error), qPrintable(error));
    QStringList xs;
    const tsObject* reloaded = again.findObject("S");
    for (int i = 0; i < reloaded->getNumEntries("addVertex"); ++i) {
        guString text;
        xs << QString::fromLatin1(reloaded->getEntry("addVertex", i)->getPropVal(0)->getValue(text));
    }
    QCOMPARE(xs, QStringList({ "0.05", "0.1", "0.2", "0.3" }));
}

void tst_scene::savedCallsFollowTheFileThenTheEdits()
{
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(R"({ "objects": [
        { "class": "Channel", "name": "Main" },
        { "class": "Channel", "name": "Replay" },
        { "class": "Overlay2DLineStrip", "name": "S", "calls": [
            ["addVertex", "0.1", "0.2"], ["setColor", "0 1 0"], ["addChannel", "Channel::Main"],
            ["addVertex", "0.3", "0.4"], ["setEnable", "false"] ] } ] })",
                           &error));
    tsObject* strip = scene.findObject("S");
    strip->findProperty("setColor")->getPropVal(0)->setValue("1 0 0");            // a file call, edited
    strip->findProperty("setBlinkingEnable")->getPropVal(0)->setValue("false");    // set to what it loads as: not written
    strip->removeProperty(strip->getEntry("addVertex", 0));                        // a file entry, gone
    strip->addProperty("addChannel")->getPropVal(0)->setValue("Channel::Replay"); // a new entry
    strip->addProperty("addVertex");                                               // a new entry, as added
    tsObject* added = scene.createObject("Transform", "New");
    tsObject* touched = scene.createObject("Transform", "Moved");
    touched->findProperty("setRotation")->getPropVal(0)->setValue("0 90 0");

    const QJsonArray objects = QJsonDocument::fromJson(scene.toJson()).object().value(QLatin1String("objects")).toArray();
    // Three objects from the file and the two made here. New objects follow the file's own, which
    // is why they are looked up at places 3 and 4.
    QCOMPARE(objects.size(), 5);
    // An object without calls to write has no "calls" key at all, since the whole object is
    // compared and not just its name and class.
    QCOMPARE(objects[0].toObject(), QJsonObject({ { "class", "Channel" }, { "name", "Main" } }));
    // The file's calls keep their order: setColor in its old place with the new value, then Main,
    // the vertex at 0.3, and setEnable. New entries go right behind the last entry of their call,
    // so Replay follows Main and the vertex at 0, 0 follows the one at 0.3. The removed vertex and
    // the untouched setBlinkingEnable are not written.
    QCOMPARE(objects[2].toObject().value(QLatin1String("calls")).toArray(),
             QJsonArray({ QJsonArray{ "setColor", "1 0 0" }, QJsonArray{ "addChannel", "Channel::Main" },
                          QJsonArray{ "addChannel", "Channel::Replay" }, QJsonArray{ "addVertex", "0.3", "0.4" },
                          QJsonArray{ "addVertex", "0", "0" }, QJsonArray{ "setEnable", "false" } }));
    QCOMPARE(objects[3].toObject(), QJsonObject({ { "class", "Transform" }, { "name", added->getName() } }));
    // A new object writes just the call that was changed, not the defaults of its other calls.
    QCOMPARE(objects[4].toObject().value(QLatin1String("calls")).toArray(),
             QJsonArray({ QJsonArray{ "setRotation", "0 90 0" } }));

    // What was saved reads back to the same scene and saves the same again.
    tsScene again;
    QVERIFY2(again.loadJson(scene.toJson(), &error), qPrintable(error));
    QCOMPARE(again.toJson(), scene.toJson());
}

void tst_scene::textsComeBackAsTheFileSpellsThem_data()
{
    // The first column is what stands between the quotes in the file, the second the bytes that
    // the program must see.
    QTest::addColumn<QByteArray>("spelt");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("backslashes") << QByteArray(R"(C:\\images\\ball)") << QByteArray(R"(C:\images\ball)");
    QTest::newRow("quotes and controls") << QByteArray(R"(say \"hi\"\n\tnow\u0001\r)") << QByteArray("say \"hi\"\n\tnow\x01\r");
    // As other programs' JSON writers put it.
    QTest::newRow("escaped U+FEFF first") << QByteArray(R"(\ufeffBall)") << QByteArray("\xEF\xBB\xBF" "Ball");
    QTest::newRow("U+FEFF first") << QByteArray("\xEF\xBB\xBF" "Ball") << QByteArray("\xEF\xBB\xBF" "Ball");
    QTest::newRow("U+FEFF twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "Ball") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "Ball");
    // A U+FEFF inside a text is a character like others. This row has one after an escape, where a
    // reader that collects the text in pieces could take it for a byte order mark and drop it.
    QTest::newRow("U+FEFF after an escape") << QByteArray("\\u0041\xEF\xBB\xBF") << QByteArray("A\xEF\xBB\xBF");
    QTest::newRow("noncharacter") << QByteArray("\xEF\xBF\xBF") << QByteArray("\xEF\xBF\xBF");
    // The halves combine to U+1F600: 0xD83D gives 0xF400, 0xDE00 gives 0x200, and 0x10000 is
    // added. In UTF-8 that is F0 9F 98 80.
    QTest::newRow("surrogate pair") << QByteArray(R"(\ud83d\ude00)") << QByteArray("\xF0\x9F\x98\x80");
    // The two backslashes make one, and ud800 after it is plain text. A reader that looks just for
    // a backslash before the u would refuse this as half of a pair.
    QTest::newRow("escaped backslash before u") << QByteArray(R"(\\ud800)") << QByteArray(R"(\ud800)");
}

// What loads is what the file says, and what saves loads back the same: as an
// object's name, a text value and a reference to that object.
void tst_scene::textsComeBackAsTheFileSpellsThem()
{
    QFETCH(QByteArray, spelt);
    QFETCH(QByteArray, text);
    const QByteArray json = R"({ "objects": [ { "class": "Transform", "name": ")" + spelt + R"(" },
        { "class": "Overlay2DText", "name": "T", "calls": [ ["setString", ")" + spelt + R"("],
            ["setTrackingTarget", "Transform::)" + spelt + R"("] ] } ] })";
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(json, &error), qPrintable(error));
    const auto check = [&text](const tsScene& s) {
        const tsObject* overlay = s.findObject("T");
        // The object is looked up first, so the comparison at the end cannot be true merely
        // because both sides are null.
        return s.findObject(text.constData()) && valueText(overlay, "setString") == text
            && s.resolveRef(valueText(overlay, "setTrackingTarget")) == s.findObject(text.constData());
    };
    QVERIFY(check(scene));
    const QByteArray saved = scene.toJson();
    tsScene again;
    QVERIFY2(again.loadJson(saved, &error), qPrintable(error));
    QVERIFY(check(again));
    // Saving what was loaded from a save gives the same bytes, so repeated saves do not add or
    // lose escapes.
    QCOMPARE(again.toJson(), saved);
}

// Bytes that are no UTF-8, set at run time, would be read back as other
// characters: the save is refused, saying where, and the old file stays.
void tst_scene::textNoFileCanKeepIsNotSaved()
{
    QTemporaryDir dir;
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(good, &error));
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QVERIFY(scene.saveFile(path, &error));
    // The old content that the refused save must leave alone.
    const QByteArray before = contentOf(path);
    tsObject* score = scene.findObject("Score");
    // The three bytes are U+D800 put into the pattern of UTF-8, which the encoding does not allow.
    // Setting the value still succeeds; the refusal comes when the scene is turned into a file.
    QVERIFY(score->findProperty("setString")->getPropVal(0)->setValue("lone \xED\xA0\x80 half"));
    // toJson reports the failure with a null result and fills in the message. saveFile passes the
    // same reason on with the path in front.
    QVERIFY(scene.toJson(&error).isNull());
    QVERIFY(!scene.saveFile(path, &error));
    QVERIFY2(error.startsWith(path + QStringLiteral(": object \"Score\", call \"setString\": the text")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("not valid UTF-8")), qPrintable(error));
    QCOMPARE(contentOf(path), before);
    // With a valid text the same scene can be saved again, so a refused save leaves no lasting
    // mark on it.
    QVERIFY(score->findProperty("setString")->getPropVal(0)->setValue("whole"));
    QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
}

// Makes a main that runs the slots without a graphical application, so no display is needed. The
// include after it brings in the moc output, which a class with Q_OBJECT defined in a .cpp file
// needs.
QTEST_GUILESS_MAIN(tst_scene)
#include "tst_scene.moc"
