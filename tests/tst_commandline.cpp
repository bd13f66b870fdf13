// SPDX-License-Identifier: MIT
// overlay-editor's command line, run as a program: what works without a
// display, and what --screenshot does to the folder it is given.
#include "tstEditorRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_commandline : public QObject
{
    Q_OBJECT
private slots:
    void informationNeedsNoDisplay_data();
    void informationNeedsNoDisplay();
    void screenshotsNeedNoDisplay();
    void screenshotsNeverFollowALink_data();
    void screenshotsNeverFollowALink();
    void failedScreenshotsKeepWhatWasThere();
    void fullDiskSaysWhyAndLeavesNothing();
    void moduleCutShortIsRefused_data();
    void moduleCutShortIsRefused();
    void bareModuleNameIsAFileHere();
    void fileNameThatIsNotUtf8IsSaidSo();
};

namespace {

const QString demo = QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json");

// A scene of two text overlays, First and Second, in dir.
QString twoOverlays(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({ "objects": [ { "class": "Overlay2DText", "name": "First" },
                                        { "class": "Overlay2DText", "name": "Second" } ] })") < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

void tst_commandline::informationNeedsNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << "--help" << "--screenshot <folder>";
    QTest::newRow("version") << "--version" << "overlay-editor " KROVERLAY_VERSION;
}

void tst_commandline::informationNeedsNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const tstEditorRun run = tstEditorRun::run({ option }, tstEditorRun::None);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(expected), qPrintable(run.out + run.err));
}

// Without a display the run chooses the offscreen platform itself, and the
// platform's notices do not mix with the program's own lines.
void tst_commandline::screenshotsNeedNoDisplay()
{
    QTemporaryDir dir;
    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("--screenshot"), dir.path(), demo }, tstEditorRun::None);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 6);
    QVERIFY2(!run.err.contains(QLatin1String("propagateSizeHints")), qPrintable(run.err));
}

void tst_commandline::screenshotsNeverFollowALink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("to a file outside") << false;
    QTest::newRow("dangling") << true;
}

// First.png is a link already: nothing is written, through it or beside it.
void tst_commandline::screenshotsNeverFollowALink()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QVERIFY(QDir().mkpath(shots));
    if (!dangling)
        QVERIFY(writeFile(outside, "mine"));
    QVERIFY(QFile::link(outside, shots + QStringLiteral("/First.png")));

    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("--screenshot"), shots, twoOverlays(dir) });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("First.png: is a symbolic link")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(shots), QStringList{ "First.png" });
    if (dangling)
        QVERIFY(!QFileInfo::exists(outside));
    else
        QCOMPARE(readFile(outside), QByteArray("mine"));
}

// Second.png cannot be written (a folder has the name): First.png, there
// before the run, keeps what it held.
void tst_commandline::failedScreenshotsKeepWhatWasThere()
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    QVERIFY(QDir().mkpath(shots + QStringLiteral("/Second.png")));
    QVERIFY(writeFile(shots + QStringLiteral("/First.png"), "an older picture"));

    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("--screenshot"), shots, twoOverlays(dir) });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("Second.png")), qPrintable(run.err));
    QCOMPARE(entries(shots), QStringList({ "First.png", "Second.png" }));
    QCOMPARE(readFile(shots + QStringLiteral("/First.png")), QByteArray("an older picture"));
}

// On a file system too small for one picture (mounted in a namespace of the
// test's own, so no privilege is needed), the run says why it failed and
// removes the folders it made; the file that was there stays. (The system's
// reason is in the C locale's words here, whatever locale the suite runs under.)
void tst_commandline::fullDiskSaysWhyAndLeavesNothing()
{
    if (QProcess::execute(QStringLiteral("unshare"), { QStringLiteral("-rm"), QStringLiteral("true") }) != 0)
        QSKIP("no user namespaces here to mount a small file system in");
    QTemporaryDir dir;
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=8k tmpfs \"$1\" && echo kept > \"$1/kept.txt\" || exit 99\n"
        "LC_ALL=C \"$2\" --screenshot \"$1/made/deeper\" \"$3\"; status=$?\n"
        "ls -A \"$1\"; exit $status");
    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                                 QStringLiteral("sh"), dir.path(), QStringLiteral(KROVERLAY_EDITOR_PATH), demo },
                                               tstEditorRun::Offscreen, QStringLiteral("unshare"));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("cannot write the screenshot: No space left on device")), qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("kept.txt\n"));
}

void tst_commandline::moduleCutShortIsRefused_data()
{
    QTest::addColumn<qint64>("size");
    const qint64 whole = QFileInfo(QStringLiteral(KROVERLAY_MODULE_PATH)).size();
    QTest::newRow("in its header") << qint64(40);
    QTest::newRow("after its headers") << qint64(4096);
    QTest::newRow("in half") << whole / 2;
    QTest::newRow("one byte short") << whole - 1;
}

// A copy that stopped early: the loader would map parts the file does not
// hold and end the process with a bus error.
void tst_commandline::moduleCutShortIsRefused()
{
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("libkroverlay.so"));
    QVERIFY(writeFile(cut, readFile(QStringLiteral(KROVERLAY_MODULE_PATH)).left(size)));
    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("--module"), cut, demo });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(cut + QStringLiteral(": cannot load the module: the file is cut short")), qPrintable(run.err));
}

// "--module mine.so" is the file in the current folder, as any other path on
// the command line is, not a name for the system's library search.
void tst_commandline::bareModuleNameIsAFileHere()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(KROVERLAY_MODULE_PATH), dir.filePath(QStringLiteral("mine.so"))));
    const tstEditorRun run = tstEditorRun::run(
        { QStringLiteral("--module"), QStringLiteral("mine.so"), QStringLiteral("--screenshot"), QStringLiteral("shots"), demo },
        tstEditorRun::Offscreen, QStringLiteral(KROVERLAY_EDITOR_PATH), dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(entries(dir.filePath(QStringLiteral("shots"))).size(), 6);
}

// The file is there, under a name with a byte that is no UTF-8 (made and
// passed by the shell: the test's own arguments are text).
void tst_commandline::fileNameThatIsNotUtf8IsSaidSo()
{
    QTemporaryDir dir;
    const QString script = QStringLiteral("name=\"$2/scene$(printf '\\377').json\"; cp \"$3\" \"$name\" && exec \"$1\" \"$name\"");
    const tstEditorRun run = tstEditorRun::run({ QStringLiteral("-c"), script, QStringLiteral("sh"), QStringLiteral(KROVERLAY_EDITOR_PATH),
                                                 dir.path(), demo },
                                               tstEditorRun::Offscreen, QStringLiteral("sh"));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QStringLiteral("/scene\uFFFD.json: the name is not valid UTF-8")), qPrintable(run.err));
}

QTEST_MAIN(tst_commandline)
#include "tst_commandline.moc"
