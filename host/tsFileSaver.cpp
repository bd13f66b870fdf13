// SPDX-License-Identifier: MIT
#include "tsFileSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

QString failure(const QString& path, const QString& why)
{
    return QStringLiteral("%1: %2").arg(path, why);
}

#ifdef Q_OS_UNIX

// The new file takes the owner and group of the file it replaces, so that
// saving another user's file (as root, say) does not take it over; then its
// mode, which a change of owner may have cut, and its extended attributes,
// the ACL among them. Where the process may not set one of them, the file
// keeps what it can.
void keepAttributes(const QString& path, const struct stat& old, int fd)
{
    struct stat made;
    if (::fstat(fd, &made) != 0)
        return;
    if ((old.st_uid != made.st_uid || old.st_gid != made.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0
        && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // This process may give back neither the owner nor the group: the
        // file keeps the ones it was made with.
    }
    (void)::fchmod(fd, old.st_mode & 07777);

    const QByteArray from = QFile::encodeName(path);
    const ssize_t listSize = ::listxattr(from.constData(), nullptr, 0);
    if (listSize <= 0)
        return;
    QByteArray names(listSize, '\0');
    const ssize_t listed = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (listed <= 0)
        return;
    names.truncate(listed);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            continue;
        QByteArray value(size, '\0');
        const ssize_t read = ::getxattr(from.constData(), name.constData(), value.data(), size_t(value.size()));
        if (read >= 0)
            (void)::fsetxattr(fd, name.constData(), value.constData(), size_t(read), 0);
    }
}

bool writeAll(QFileDevice& file, const QByteArray& content)
{
    return file.write(content) == content.size() && file.flush() && ::fsync(file.handle()) == 0
        && file.error() == QFileDevice::NoError;
}

// Writes over the file itself, so that its other names read the new content
// too. The old content goes to a backup first: a save that fails later puts
// it back, and one cut short (the process killed) leaves it beside the file.
bool saveInPlace(const QString& path, const QByteArray& content, QString* error)
{
    // Unbuffered: after a failed write no rest of the new content waits in
    // a buffer to land over the old content being put back.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        *error = failure(path, file.errorString());
        return false;
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = failure(path, file.errorString());
        return false;
    }
    QTemporaryFile backup(path + QStringLiteral(".backup-XXXXXX"));
    if (!backup.open() || !writeAll(backup, old)) {
        *error = failure(path, tsFileSaver::tr("no backup of the old content could be written (%1); the file is unchanged")
                                   .arg(backup.errorString()));
        return false;
    }
    backup.setAutoRemove(false);
    backup.close();

    const bool written = file.seek(0) && file.write(content) == content.size() && file.resize(content.size())
        && file.flush() && ::fsync(file.handle()) == 0 && file.error() == QFileDevice::NoError;
    if (written) {
        QFile::remove(backup.fileName());
        return true;
    }
    const QString why = file.errorString();
    file.unsetError();
    const bool restored = file.seek(0) && file.write(old) == old.size() && file.resize(old.size()) && file.flush()
        && file.error() == QFileDevice::NoError;
    if (restored) {
        QFile::remove(backup.fileName());
        *error = failure(path, why);
    } else {
        *error = failure(path, tsFileSaver::tr("%1; the old content is kept in %2")
                                   .arg(why, QDir::toNativeSeparators(backup.fileName())));
    }
    return false;
}

#endif

bool replace(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    // Never write into the old file: a save that fails halfway would leave
    // neither the old content nor the new one.
    file.setDirectWriteFallback(false);
    bool saved = file.open(QIODevice::WriteOnly);
#ifdef Q_OS_UNIX
    struct stat old;
    if (saved && ::stat(QFile::encodeName(path).constData(), &old) == 0)
        keepAttributes(path, old, file.handle());
#endif
    // Every step is checked: a write may land in a buffer and fail only when
    // flushed, as on a full disk.
    saved = saved && file.write(content) == content.size() && file.flush() && file.error() == QFileDevice::NoError
        && file.commit();
    if (!saved) {
        *error = failure(path, file.errorString());
        file.cancelWriting();
    }
    return saved;
}

} // namespace

bool tsFileSaver::save(const QString& path, const QByteArray& content, QString* error)
{
    QString why;
#ifdef Q_OS_UNIX
    struct stat old;
    const bool linked = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode) && old.st_nlink > 1;
    const bool saved = linked ? saveInPlace(path, content, &why) : replace(path, content, &why);
#else
    const bool saved = replace(path, content, &why);
#endif
    // "Permission denied" would blame the file, which may well be writable:
    // what refused is the folder, where the new file (or the backup) goes.
    if (!saved && folderRefusesNewFiles(path))
        why = failure(path, tr("the folder %1 is not writable, so the file cannot be saved there")
                                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    if (!saved && error)
        *error = why;
    return saved;
}

bool tsFileSaver::folderRefusesNewFiles(const QString& path)
{
#ifdef Q_OS_UNIX
    // The effective user's rights, which opening a file goes by.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
#else
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() && !folder.isWritable();
#endif
}
