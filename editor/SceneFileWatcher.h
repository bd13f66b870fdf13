// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Watches the open scene's file for changes by other programs. It keeps what
// the editor last read or wrote there (its size and a hash of its content, not
// only its time), so that the editor's own save, or a program touching the
// file without changing it, is no change. A program that saves by renaming a new file over
// the old one ends the watch on the old file: the new one is watched in its
// place, and a file deleted and written anew is watched again once it is back.
// A change is told once, when the window is active: one made while the user
// works elsewhere waits until they come back.
class SceneFileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SceneFileWatcher(QWidget* window);

    // Watches path, taking what it holds now as what the editor knows of
    // it; an empty path watches nothing.
    void watch(const QString& path);
    const QString& path() const { return watched; }
    // True when the file holds something else than the editor last read or
    // wrote (a file that is gone holds nothing to lose: false).
    bool changedOnDisk() const;

signals:
    // The file holds content the editor has not read nor been told of.
    void changed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        QByteArray hash;
        bool operator==(const Stamp& other) const
        {
            return exists == other.exists && size == other.size && hash == other.hash;
        }
    };
    static Stamp stampOf(const QString& path);
    void rewatch();
    void check();

    QPointer<QWidget> window;
    QFileSystemWatcher watcher;
    // Writers write in parts: the file is looked at once it is still.
    QTimer settle;
    QString watched;
    Stamp known;
    Stamp told;
    bool waiting = false;
};
