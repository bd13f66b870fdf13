// SPDX-License-Identifier: MIT
// overlay-editor and the file it edits, end to end on the real window:
// another program changing the file, the questions this asks and what each
// answer does; autosave through a killed editor and the recovery it offers.
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "SceneAutosave.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"
#include "tstEditorFixture.h"
#include "tstWhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the scene file says of an object's call.
QByteArray onDisk(const QString& path, const char* object, const char* call)
{
    tsScene scene;
    QString error;
    if (!scene.loadFile(path, &error))
        return error.toUtf8();
    return valueText(scene, object, call);
}

enum class Writer {
    Renaming, // a new file renamed over the old one, as most programs save
    InPlace,  // the old file truncated and written again
};

// Another program sets Score's text in the scene file.
void writeAsAnotherProgram(const QString& path, const char* text, Writer writer)
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadFile(path, &error), qPrintable(error));
    QVERIFY(scene.findObject("Score")->findProperty("setString")->getPropVal(0)->setValue(text));
    if (writer == Writer::Renaming) {
        QVERIFY2(scene.saveFile(path, &error), qPrintable(error));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(scene.toJson()) > 0);
}

// Answers the next message box with the button of that text, keeping what
// the box said; a box without such a button is closed unanswered.
void answer(const QString& button, QString* said, std::function<void()> then = {})
{
    whenShown<QMessageBox>([button, said, then](QMessageBox* box) {
        *said = box->text();
        if (then)
            then();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == button) {
                b->click();
                return;
            }
        }
        box->reject();
    });
}

// The message boxes that came while waiting, each closed unanswered.
QStringList boxesWithin(int ms)
{
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->text();
            box->reject();
        }
    });
    poll.start(20);
    QTest::qWait(ms);
    return seen;
}

// The editor on the demo scene with Score on show.
struct Session : tstDemoSession
{
    Session() { window.select(row("Score")); }
    void tickBlinking() { window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click(); }
    // Questions about the file wait until the user is back in the window; a
    // dialog just closed may have left none active.
    void activate() { QApplication::setActiveWindow(&window); }
    void save() { window.findChild<QAction*>(QStringLiteral("actionSave"))->trigger(); }
    QString native() const { return QDir::toNativeSeparators(path); }
};

// An unsaved edit made in the window.
using Edit = std::function<void(Session&)>;

QStringList recoveryFiles()
{
    return QDir(SceneAutosave::folder()).entryList({ QStringLiteral("*.json") }, QDir::Files);
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class tst_scenefiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownSaveAndTouchAskNothing();
    void changedFileIsOfferedForReload();
    void changedFileUnderUnsavedEdits_data();
    void changedFileUnderUnsavedEdits();
    void autosaveKeepsWorkThroughAKill();
    void autosaveKeepsTheLastCopyOfAnUnkeepableText();
};

void tst_scenefiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("kroverlay-tests"));
    // Test mode's folders are one per user: a run of its own name keeps
    // the recovery files of another run at the same time (from another
    // build tree, say) out of this one, and this one's cleaning out of it.
    QApplication::setApplicationName(QStringLiteral("tst_scenefiles-%1").arg(QApplication::applicationPid()));
    QSettings().clear();
    QDir(SceneAutosave::folder()).removeRecursively();
}

void tst_scenefiles::cleanupTestCase()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
    QSettings settings;
    settings.clear();
    settings.sync();
    QFile::remove(settings.fileName());
}

// The editor's own save changes the file it watches, and a program that
// only touches the file changes its time, not what it holds: neither asks.
void tst_scenefiles::ownSaveAndTouchAskNothing()
{
    Session s;
    s.tickBlinking();
    s.save();
    QVERIFY(!s.window.isWindowModified());
    QCOMPARE(boxesWithin(700), QStringList());
    QFile file(s.path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(boxesWithin(700), QStringList());
    s.tickBlinking();
    s.save(); // onto a file that holds what was saved: no question
    QCOMPARE(onDisk(s.path, "Score", "setBlinkingEnable"), QByteArray("false"));
}

// Without edits of its own the editor offers to reload, on the object that
// was on show; a file written anew after it was renamed over is still
// watched; a save onto a file changed since it was read asks first.
void tst_scenefiles::changedFileIsOfferedForReload()
{
    Session s;
    QVERIFY(s.row("Score") != 0); // a reload alone would show the first object
    QString said;
    answer(QStringLiteral("Yes"), &said);
    writeAsAnotherProgram(s.path, "3 : 1", Writer::Renaming);
    QTRY_VERIFY(!said.isEmpty());
    QCOMPARE(said, QStringLiteral("%1 has been changed on disk by another program. Reload it?").arg(s.native()));
    QCOMPARE(valueText(*s.window.scene(), "Score", "setString"), QByteArray("3 : 1"));
    QCOMPARE(s.window.objectList()->currentIndex().row(), s.row("Score"));
    QCOMPARE(s.window.view()->getObject(), s.window.scene()->findObject("Score"));
    QVERIFY(!s.window.isWindowModified());

    // Kept as it is: the next Save asks before it replaces the other
    // program's file; Cancel leaves that file alone.
    s.activate();
    said.clear();
    answer(QStringLiteral("No"), &said);
    writeAsAnotherProgram(s.path, "4 : 1", Writer::InPlace);
    QTRY_VERIFY(!said.isEmpty());
    QCOMPARE(valueText(*s.window.scene(), "Score", "setString"), QByteArray("3 : 1"));
    said.clear();
    answer(QStringLiteral("Cancel"), &said);
    s.save();
    QCOMPARE(said, QStringLiteral("%1 has been changed on disk since it was opened or saved here. Replace it with "
                                  "this scene?")
                       .arg(s.native()));
    QCOMPARE(onDisk(s.path, "Score", "setString"), QByteArray("4 : 1"));
    answer(QStringLiteral("Save"), &said);
    s.save();
    QCOMPARE(onDisk(s.path, "Score", "setString"), QByteArray("3 : 1"));
}

void tst_scenefiles::changedFileUnderUnsavedEdits_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("ticked box") << Edit([](Session& s) { s.tickBlinking(); })
                                << QByteArray("setBlinkingEnable") << QByteArray("true");
    // Typing not yet written is an unsaved edit like any other.
    QTest::newRow("typing in progress") << Edit([](Session& s) {
        auto* box = s.window.panel()->findChild<QLineEdit*>(QStringLiteral("DisplayTextEdit"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("MINE"));
    }) << QByteArray("setString") << QByteArray("MINE");
}

// With unsaved edits the editor says so: keeping them keeps the scene as it
// is; reloading asks once more, then drops them for the file.
void tst_scenefiles::changedFileUnderUnsavedEdits()
{
    QFETCH(Edit, edit);
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, kept);
    Session s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    edit(s);
    QString said;
    answer(QStringLiteral("Keep My Scene"), &said);
    writeAsAnotherProgram(s.path, "3 : 1", Writer::Renaming);
    QTRY_VERIFY(!said.isEmpty());
    QCOMPARE(said, QStringLiteral("%1 has been changed on disk by another program, and this scene has unsaved changes.")
                       .arg(s.native()));
    QVERIFY(s.window.isWindowModified());
    QCOMPARE(valueText(*s.window.scene(), "Score", call), kept);
    QVERIFY(valueText(*s.window.scene(), "Score", "setString") != "3 : 1");

    s.activate();
    said.clear();
    QString confirmed;
    answer(QStringLiteral("Reload"), &said, [&confirmed] { answer(QStringLiteral("Discard"), &confirmed); });
    writeAsAnotherProgram(s.path, "4 : 1", Writer::Renaming);
    QTRY_VERIFY(!confirmed.isEmpty());
    QCOMPARE(confirmed, QStringLiteral("Discard your unsaved changes and reload %1?").arg(s.native()));
    QCOMPARE(valueText(*s.window.scene(), "Score", "setString"), QByteArray("4 : 1"));
    QCOMPARE(valueText(*s.window.scene(), "Score", "setBlinkingEnable"), QByteArray("false"));
    QVERIFY(!s.window.isWindowModified());
}

// Two editors, one on a scene file and one on an untitled scene, each make
// an edit and are killed (SIGKILL) once autosave wrote it. Opened again,
// each scene is offered its recovery file: Decide Later keeps it, Recover
// shows the work modified, a save or a clean end removes it, Discard too.
void tst_scenefiles::autosaveKeepsWorkThroughAKill()
{
    QSettings().setValue(QLatin1String(SceneAutosave::intervalKey), 1);
    QSettings().sync();
    auto defaultInterval = qScopeGuard([] { QSettings().remove(QLatin1String(SceneAutosave::intervalKey)); });
    QTemporaryDir dir;
    const QString path = copyDemo(dir.path());
    QVERIFY(!path.isEmpty());
    const QByteArray before = contentOf(path);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess named;
    QProcess untitled;
    for (QProcess* child : { &named, &untitled })
        child->setProcessEnvironment(env);
    const QStringList childArgs{ QApplication::applicationName(), QStringLiteral(KROVERLAY_MODULE_PATH) };
    named.start(QStringLiteral(KROVERLAY_EDITOR_CHILD_PATH), childArgs + QStringList{ path });
    untitled.start(QStringLiteral(KROVERLAY_EDITOR_CHILD_PATH), childArgs);
    for (QProcess* child : { &named, &untitled }) {
        QTRY_VERIFY_WITH_TIMEOUT(child->canReadLine() || child->state() == QProcess::NotRunning, 60000);
        QVERIFY2(child->readLine() == "edited\n", qPrintable(QString::fromLocal8Bit(child->readAllStandardError())));
    }
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 2, 20000);
    for (QProcess* child : { &named, &untitled }) {
        child->kill();
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(contentOf(path), before); // never written over the scene

    {
        EditorWindow window(module());
        QString error;
        QVERIFY2(window.openScene(path, &error), qPrintable(error));
        window.show();
        const SceneAutosave::Found left = SceneAutosave::findFor(path);
        QVERIFY(left.isValid());
        QString said;
        answer(QStringLiteral("Decide Later"), &said);
        window.offerRecovery();
        QCOMPARE(said, QStringLiteral("An editor that did not end normally left changes of %1, written %2.")
                           .arg(QDir::toNativeSeparators(path), QLocale().toString(left.written, QLocale::ShortFormat)));
        QVERIFY(!window.isWindowModified());
        QVERIFY(QFileInfo::exists(left.file));
        const QByteArray kept = contentOf(left.file);

        answer(QStringLiteral("Recover"), &said);
        window.offerRecovery();
        QVERIFY(window.isWindowModified());
        QVERIFY(window.windowTitle().startsWith(QLatin1String("demo.scene.json")));
        QCOMPARE(valueText(*window.scene(), "Score", "setBlinkingEnable"), QByteArray("true"));
        QCOMPARE(contentOf(path), before); // saving stays the user's choice
        window.findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
        QCOMPARE(onDisk(path, "Score", "setBlinkingEnable"), QByteArray("true"));
        QVERIFY(!QFileInfo::exists(left.file));

        // The same left file again, newer than the scene: Discard removes it.
        QFile again(left.file);
        QVERIFY(again.open(QIODevice::WriteOnly) && again.write(kept) == kept.size());
        // Written just after the save, it may bear the scene's own time to
        // the millisecond: it is made plainly newer, as a left file is.
        QVERIFY(again.setFileTime(QFileInfo(path).lastModified().addSecs(1), QFileDevice::FileModificationTime));
        again.close();
        said.clear();
        answer(QStringLiteral("Discard"), &said);
        window.offerRecovery();
        QVERIFY(!said.isEmpty());
        QVERIFY(!QFileInfo::exists(left.file));
        QVERIFY(!window.isWindowModified());
    }

    {
        EditorWindow window(module());
        window.show();
        QString said;
        answer(QStringLiteral("Recover"), &said);
        window.offerRecovery();
        QVERIFY2(said.startsWith(QLatin1String("An editor that did not end normally left changes of an untitled scene")),
                 qPrintable(said));
        QCOMPARE(window.scene()->getNumObjects(), 1);
        QVERIFY(window.isWindowModified());
        QVERIFY(window.windowTitle().startsWith(QLatin1String("Untitled")));
        QCOMPARE(recoveryFiles().size(), 1);
    }
    QCOMPARE(recoveryFiles(), QStringList()); // the window's clean end removed it
}

// A text that no scene file can hold as it is (bytes that are no UTF-8) is
// never written changed: the recovery file keeps the last copy, whole, and
// the failure is told.
void tst_scenefiles::autosaveKeepsTheLastCopyOfAnUnkeepableText()
{
    QSettings().setValue(QLatin1String(SceneAutosave::intervalKey), 1);
    auto defaultInterval = qScopeGuard([] { QSettings().remove(QLatin1String(SceneAutosave::intervalKey)); });
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadFile(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error), qPrintable(error));
    tsToolBasedEditor editor(&scene);
    SceneAutosave autosave;
    QSignalSpy failed(&autosave, &SceneAutosave::writeFailed);
    autosave.start(&editor, QString());
    tsObject* score = scene.findObject("Score");
    editor.showObject(score);
    tsPropVal* height = score->findProperty("setFontTypeHeight")->getPropVal(0);
    QVERIFY(height->setValue("40"));
    editor.notifyValueChange(height, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!autosave.file().isEmpty(), 5000);
    const QByteArray copy = contentOf(autosave.file());
    QVERIFY(copy.contains("\"40\""));

    tsPropVal* text = score->findProperty("setString")->getPropVal(0);
    QVERIFY(text->setValue("lone \xED\xA0\x80 half"));
    editor.notifyValueChange(text, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QVERIFY2(failed.at(0).at(0).toString().contains(QLatin1String("not valid UTF-8")), qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(contentOf(autosave.file()), copy);
    autosave.finish();
}

QTEST_MAIN(tst_scenefiles)
#include "tst_scenefiles.moc"
