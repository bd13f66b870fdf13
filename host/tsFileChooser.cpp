// SPDX-License-Identifier: MIT
#include "tsFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Converts between a file's path and the text stored for it, which is relative to the scene's
// folder for files inside it and absolute for others. choose() starts the dialog where the stored
// name resolves to and passes the pick through toStored(). Without a scene file, paths stay as
// given.
QString sceneFolder(const QString& sceneFile)
{
    return sceneFile.isEmpty() ? QString() : QFileInfo(sceneFile).absolutePath();
}

} // namespace

QByteArray tsFileChooser::toStored(const QString& path, const QString& sceneFile)
{
    const QString folder = sceneFolder(sceneFile);
    if (folder.isEmpty() || path.isEmpty())
        return path.toUtf8();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // With the scene in /a/s, /a/s/tex/b.png becomes tex/b.png, while /a/c.png gives ../c.png and
    // is stored in full. A file on another Windows drive has no relative name and comes back
    // absolute.
    const QString relative = QDir(folder).relativeFilePath(absolute);
    // Outside the folder the relative name would climb out of it ("../"):
    // such a file keeps its full path.
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return QDir::cleanPath(absolute).toUtf8();
    return relative.toUtf8();
}

QString tsFileChooser::toAbsolute(const QByteArray& stored, const QString& sceneFile)
{
    const QString name = QString::fromUtf8(stored);
    const QString folder = sceneFolder(sceneFile);
    if (name.isEmpty() || QDir::isAbsolutePath(name) || folder.isEmpty())
        return name;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

QString tsFileChooser::startFolder(const QByteArray& stored, const QString& sceneFile)
{
    const QString current = toAbsolute(stored, sceneFile);
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        // Only the folder has to exist, so a missing file still opens where it was; a missing
        // folder falls back to the scene's.
        if (QFileInfo(info.absolutePath()).isDir())
            return info.absolutePath();
    }
    return sceneFolder(sceneFile);
}

QByteArray tsFileChooser::choose(QWidget* parent, const QByteArray& stored, const QString& sceneFile)
{
    const QString filters = tr("Image files (*.png *.jpg *.jpeg *.bmp *.gif *.tga *.tif *.tiff)") + QStringLiteral(";;")
        + tr("All files (*)");
    const QString path = QFileDialog::getOpenFileName(parent, tr("Choose a file"), startFolder(stored, sceneFile), filters);
    // A cancelled dialog gives an empty path, returned as a null array.
    if (path.isEmpty())
        return QByteArray();
    return toStored(path, sceneFile);
}
