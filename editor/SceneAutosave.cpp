// SPDX-License-Identifier: MIT
#include "SceneAutosave.h"

#include "tsFileSaver.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

const char* const SceneAutosave::intervalKey = "autosave/intervalSeconds";

namespace {

const QString untitledPrefix = QStringLiteral("untitled.");
const QString lockSuffix = QStringLiteral(".lock");

// Recovery files of a scene begin with a hash of its full path, which tells
// apart scenes of one name in different folders, then its file name, for the
// user who looks into the folder. An untitled scene's begin with a word that
// no hash begins with.
QString prefixOf(const QString& scenePath)
{
    if (scenePath.isEmpty())
        return untitledPrefix;
    const QFileInfo info(scenePath);
    const QByteArray hash = QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(hash.toHex().left(16)) + QLatin1Char('.') + info.fileName() + QLatin1Char('.');
}

// A lock checked for an owner only: an old lock of a running editor is
// still held, however long that editor has run.
std::unique_ptr<QLockFile> lockFor(const QString& recoveryFile)
{
    auto lock = std::make_unique<QLockFile>(recoveryFile + lockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

SceneAutosave::SceneAutosave(QObject* parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &SceneAutosave::write);
}

SceneAutosave::~SceneAutosave() = default;

QString SceneAutosave::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

int SceneAutosave::interval()
{
    return qMax(0, QSettings().value(QLatin1String(intervalKey), defaultIntervalSeconds).toInt());
}

void SceneAutosave::start(tsToolBasedEditor* sessionEditor, const QString& path)
{
    drop();
    editor = sessionEditor;
    scenePath = path;
    // The session goes with its editor, and its connections with it.
    connect(editor->undoStack(), &QUndoStack::indexChanged, this, &SceneAutosave::changed);
    connect(editor, &tsToolBasedEditor::modifiedChanged, this, &SceneAutosave::changed);
    connect(editor, &QObject::destroyed, &timer, &QTimer::stop);
}

void SceneAutosave::saved(const QString& path)
{
    drop();
    scenePath = path;
}

void SceneAutosave::finish()
{
    drop();
}

QString SceneAutosave::file() const
{
    return QFileInfo::exists(recoveryFile) ? recoveryFile : QString();
}

// Started by the first change since the last copy, not restarted by later
// ones: work goes on being kept while the user keeps editing.
void SceneAutosave::changed()
{
    if (!editor)
        return;
    if (!editor->isModified()) {
        // Back where the file is: nothing to recover.
        drop();
    } else if (!timer.isActive() && interval() > 0) {
        timer.start(interval() * 1000);
    }
}

void SceneAutosave::write()
{
    if (!editor || !editor->isModified())
        return;
    if (!lock) {
        QDir().mkpath(folder());
        recoveryFile = newFileName();
        lock = lockFor(recoveryFile);
        // Held before the file exists: no other editor takes it for a left one.
        if (!lock->tryLock(0)) {
            lock.reset();
            emit writeFailed(tr("%1: the recovery file cannot be locked").arg(recoveryFile));
            return;
        }
    }
    QString error;
    // A scene that no file can hold as it is (a text that is no UTF-8) is
    // not copied: the last copy stays, whole.
    const QByteArray json = editor->getScene()->toJson(&error);
    if (json.isNull() || !tsFileSaver::save(recoveryFile, json, &error))
        emit writeFailed(error);
}

// The copy goes, and with it any copy still to be made.
void SceneAutosave::drop()
{
    timer.stop();
    if (lock) {
        QFile::remove(recoveryFile);
        lock.reset(); // unlocks, removing the lock file
    }
    recoveryFile.clear();
}

QString SceneAutosave::newFileName() const
{
    return folder() + QLatin1Char('/') + prefixOf(scenePath)
        + QStringLiteral("%1-%2.json")
              .arg(QCoreApplication::applicationPid())
              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

SceneAutosave::Found SceneAutosave::findFor(const QString& path)
{
    const QString prefix = prefixOf(path);
    const QDateTime sceneTime = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
    const QFileInfoList files = QDir(folder()).entryInfoList({ QStringLiteral("*.json") }, QDir::Files, QDir::Time);
    for (const QFileInfo& info : files) { // the latest first
        if (!info.fileName().startsWith(prefix))
            continue;
        if (sceneTime.isValid() && info.lastModified() <= sceneTime)
            continue;
        std::unique_ptr<QLockFile> probe = lockFor(info.filePath());
        if (!probe->tryLock(0))
            continue; // a running editor's
        probe->unlock();
        return { info.filePath(), info.lastModified() };
    }
    return {};
}

void SceneAutosave::adopt(const Found& found)
{
    drop();
    std::unique_ptr<QLockFile> taken = lockFor(found.file);
    if (!taken->tryLock(0))
        return; // another editor took it meanwhile: this session keeps its own copies
    recoveryFile = found.file;
    lock = std::move(taken);
}

void SceneAutosave::discard(const Found& found)
{
    std::unique_ptr<QLockFile> taken = lockFor(found.file);
    if (taken->tryLock(0))
        QFile::remove(found.file);
}
