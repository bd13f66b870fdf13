// SPDX-License-Identifier: MIT
#include "SceneFileWatcher.h"

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Long enough for a writer to finish a scene written in several parts,
// short enough that the question follows the change at once to the user.
constexpr int settleMs = 200;

} // namespace

SceneFileWatcher::SceneFileWatcher(QWidget* window)
    : QObject(window)
    , window(window)
{
    settle.setSingleShot(true);
    settle.setInterval(settleMs);
    connect(&settle, &QTimer::timeout, this, &SceneFileWatcher::check);
    connect(&watcher, &QFileSystemWatcher::fileChanged, &settle, qOverload<>(&QTimer::start));
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &settle, qOverload<>(&QTimer::start));
    window->installEventFilter(this);
}

void SceneFileWatcher::watch(const QString& path)
{
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
    settle.stop();
    watched = path;
    known = path.isEmpty() ? Stamp() : stampOf(path);
    told = Stamp();
    waiting = false;
    rewatch();
}

bool SceneFileWatcher::changedOnDisk() const
{
    if (watched.isEmpty())
        return false;
    const Stamp now = stampOf(watched);
    return now.exists && !(now == known);
}

SceneFileWatcher::Stamp SceneFileWatcher::stampOf(const QString& path)
{
    Stamp stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    stamp.exists = hash.addData(&file);
    stamp.size = file.size();
    stamp.hash = hash.result();
    return stamp;
}

// A file renamed over, or deleted, leaves the watch: the file there now is
// watched, or the folder until a file is back.
void SceneFileWatcher::rewatch()
{
    if (watched.isEmpty())
        return;
    const QString folder = QFileInfo(watched).absolutePath();
    if (QFileInfo::exists(watched)) {
        if (!watcher.files().contains(watched))
            watcher.addPath(watched);
        if (watcher.directories().contains(folder))
            watcher.removePath(folder);
    } else if (!watcher.directories().contains(folder)) {
        watcher.addPath(folder);
    }
}

void SceneFileWatcher::check()
{
    rewatch();
    if (watched.isEmpty())
        return;
    const Stamp now = stampOf(watched);
    if (!now.exists || now == known || now == told)
        return;
    if (!window || !window->isActiveWindow()) {
        waiting = true;
        return;
    }
    waiting = false;
    told = now;
    emit changed();
}

bool SceneFileWatcher::eventFilter(QObject* object, QEvent* event)
{
    if (waiting && event->type() == QEvent::ActivationChange && window && window->isActiveWindow())
        settle.start();
    return QObject::eventFilter(object, event);
}
