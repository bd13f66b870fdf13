// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Writes a file's new content so that a failure at any point, a full disk
// or the process killed, never leaves it holding part of each content, and
// the file keeps what it had besides its content: owner, group, mode, ACL
// and extended attributes, as far as the process may set them.
//
// A file is replaced by a new one written beside it. A file with more than
// one name (hard links) is written in place instead, so that every name
// still reads the same file: the old content is first copied to a backup
// beside it, which is removed once the new content is whole and stays,
// named in the message, when the old content could not be put back.
class TSHOST_EXPORT tsFileSaver
{
    Q_DECLARE_TR_FUNCTIONS(tsFileSaver)
public:
    static bool save(const QString& path, const QByteArray& content, QString* error);
    // True when the folder of path exists but this process may not make a
    // file in it (no write permission, a read-only file system): a save
    // there fails even where the file itself could be written.
    static bool folderRefusesNewFiles(const QString& path);
};
