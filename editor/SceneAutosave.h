// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QLockFile;
class tsScene;
class tsToolBasedEditor;

// Keeps a copy of a modified scene in a recovery file, so that a crash
// takes at most the last interval of work: the copy is written at most
// interval() after the first change since the last copy, into the user's
// data folder (QStandardPaths::AppLocalDataLocation, "recovery"), never over
// the scene itself. A save, or a session that ends cleanly, removes it.
//
// Each session holds a lock beside its recovery file while it runs: a
// recovery file whose lock no running editor holds was left by one that
// ended without cleaning up (a crash, kill -9), and is offered back when its
// scene is opened again.
class SceneAutosave : public QObject
{
    Q_OBJECT
public:
    // The settings key of the interval in seconds; 0 turns autosave off.
    static const char* const intervalKey;
    static constexpr int defaultIntervalSeconds = 60;

    explicit SceneAutosave(QObject* parent = nullptr);
    ~SceneAutosave() override;

    // The folder of the recovery files.
    static QString folder();
    // The interval from the settings.
    static int interval();

    // Follows the session of a scene at path (empty: an untitled scene). The
    // recovery file of the session before is removed: the user saved it or
    // chose to drop it.
    void start(tsToolBasedEditor* editor, const QString& path);
    // The scene was saved as path: the copy is no longer needed.
    void saved(const QString& path);
    // The session ends cleanly: its recovery file goes.
    void finish();
    // The recovery file of this session, empty while none is written.
    QString file() const;

    // A recovery file for the scene at path (empty: untitled scenes) that
    // no running editor holds and that is newer than the scene.
    struct Found
    {
        QString file;
        QDateTime written;
        bool isValid() const { return !file.isEmpty(); }
    };
    static Found findFor(const QString& path);
    // Takes a found file over as this session's recovery file, keeping it
    // until the scene is saved.
    void adopt(const Found& found);
    // Removes a found file.
    static void discard(const Found& found);

signals:
    // A copy could not be written; the next change tries again.
    void writeFailed(const QString& error);

private:
    void changed();
    void write();
    void drop();
    QString newFileName() const;

    QTimer timer;
    QPointer<tsToolBasedEditor> editor;
    QString scenePath;
    QString recoveryFile;
    std::unique_ptr<QLockFile> lock;
};
