// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes a set of images into a folder as one step, for --screenshot. The
// files are named after their objects; every file is written in full before
// any takes its name, an entry of the folder that is a link or not a file is
// refused rather than written through or over, and a write that fails leaves
// the folder as it was: the files and folders the run made are removed, the
// files that were there before are kept.
class ScreenshotFolder
{
public:
    explicit ScreenshotFolder(const QString& folder);

    // The file names, one per object name, in order: the name with characters
    // other than letters, digits, '-' and '_' made '_' (so that no name points
    // outside the folder), shortened to what the file system takes, and
    // numbered where two would be the same file, also on a file system that
    // ignores case.
    static QStringList fileNames(const QStringList& objectNames, int longest);

    // Writes images[i] as the PNG of objectNames[i]. The paths written, in
    // order; false, with a message naming what failed and why, otherwise.
    bool write(const QStringList& objectNames, const QList<QByteArray>& images, QStringList* written, QString* error);

private:
    QString folder;
};
