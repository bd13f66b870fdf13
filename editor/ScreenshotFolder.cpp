// SPDX-License-Identifier: MIT
#include "ScreenshotFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The folder itself when it exists, else the nearest of its parents that does.
QString nearestExisting(const QString& folder)
{
    QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!at.exists() && !at.isRoot())
        at = QFileInfo(at.absolutePath());
    return at.absoluteFilePath();
}

// Removes the folders from folder up to, not including, existing: the ones
// that mkpath made.
void removeMadeFolders(const QString& folder, const QString& existing)
{
    for (QString at = QDir::cleanPath(QDir(folder).absolutePath()); at != existing && at.startsWith(existing);
         at = QFileInfo(at).absolutePath()) {
        if (!QDir().rmdir(at))
            return;
    }
}

// The longest file name that the file system holding path takes.
int longestFileName(const QString& path)
{
#if defined(Q_OS_UNIX) && defined(_PC_NAME_MAX)
    const long limit = pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
    return limit > 0 ? int(qMin(limit, 255L)) : 255;
#else
    Q_UNUSED(path);
    return 255;
#endif
}

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Gives staged the name target, replacing a file of that name: a rename
// within one folder, which replaces the entry itself and never writes
// through a link.
bool replaceWith(const QString& staged, const QString& target, QString* why)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(staged), fsPath(target), ec);
    if (ec)
        *why = QString::fromLocal8Bit(ec.message());
    return !ec;
}

// Unbuffered and to the last byte: a write that stops short is tried again,
// and the one that fails keeps the system's reason ("No space left on
// device"), which a buffered flush or a short count would lose.
bool writeAll(QFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

ScreenshotFolder::ScreenshotFolder(const QString& folder)
    : folder(folder)
{
}

QStringList ScreenshotFolder::fileNames(const QStringList& objectNames, int longest)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    const QString extension = QStringLiteral(".png");
    QSet<QString> taken;
    QStringList names;
    for (const QString& objectName : objectNames) {
        QString base = QString(objectName).replace(unsafe, QStringLiteral("_"));
        if (base.isEmpty())
            base = QStringLiteral("_");
        QString name;
        for (int n = 1; name.isEmpty() || taken.contains(name.toLower()); ++n) {
            const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
            name = base.left(longest - int(suffix.size() + extension.size())) + suffix + extension;
        }
        taken.insert(name.toLower());
        names << name;
    }
    return names;
}

bool ScreenshotFolder::write(const QStringList& objectNames, const QList<QByteArray>& images, QStringList* written,
                             QString* error)
{
    const QString existing = nearestExisting(folder);
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("%1: cannot create the folder").arg(folder);
        return false;
    }
    // Whatever fails from here on takes the folders made with it.
    auto failure = [&](const QString& message) {
        removeMadeFolders(folder, existing);
        *error = message;
        return false;
    };

    const QDir dir(folder);
    const QStringList names = fileNames(objectNames, longestFileName(folder));
    QStringList targets;
    QList<bool> replaces;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QFileInfo entry(path);
        if (entry.isSymLink())
            return failure(QStringLiteral("%1: is a symbolic link; a screenshot is never written through one").arg(path));
        if (entry.exists() && !entry.isFile())
            return failure(QStringLiteral("%1: cannot write the screenshot: something other than a file has the name").arg(path));
        targets << path;
        replaces << entry.exists();
    }

    // Every file is written in full, beside the others in a folder of the
    // run's own, before any takes its name: a full disk then costs nothing
    // that was there.
    std::unique_ptr<QTemporaryDir> staging = std::make_unique<QTemporaryDir>(dir.filePath(QStringLiteral(".overlay-editor-XXXXXX")));
    if (!staging->isValid())
        return failure(QStringLiteral("%1: cannot write into the folder: %2").arg(folder, staging->errorString()));
    for (int i = 0; i < images.size(); ++i) {
        QFile file(staging->filePath(names[i]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, images[i])) {
            const QString why = file.errorString();
            staging.reset();
            return failure(QStringLiteral("%1: cannot write the screenshot: %2").arg(targets[i], why));
        }
    }

    for (int i = 0; i < targets.size(); ++i) {
        QString why;
        if (!replaceWith(staging->filePath(names[i]), targets[i], &why)) {
            for (int j = 0; j < i; ++j) {
                if (!replaces[j])
                    QFile::remove(targets[j]);
            }
            staging.reset();
            return failure(QStringLiteral("%1: cannot write the screenshot: %2").arg(targets[i], why));
        }
    }
    *written = targets;
    return true;
}
