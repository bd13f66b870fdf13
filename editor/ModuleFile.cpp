// SPDX-License-Identifier: MIT
#include "ModuleFile.h"

#include <QFile>
#include <QSysInfo>

#include <cstring>

namespace ModuleFile {

#ifdef Q_OF_ELF
namespace {

// The fields of an ELF file's header and program headers that say where
// its parts lie, for the 32- and 64-bit layouts.
struct Layout
{
    int headerSize;
    int phoff, shoff, phentsize, phnum, shentsize, shnum; // in the file header
    int phdrSize, pType, pOffset, pFilesz;                 // in a program header
    int addressSize;
};
constexpr Layout elf32{ 52, 28, 32, 42, 44, 46, 48, 32, 0, 4, 16, 4 };
constexpr Layout elf64{ 64, 32, 40, 54, 56, 58, 60, 56, 0, 8, 32, 8 };
constexpr quint32 loadableSegment = 1; // PT_LOAD

// A field of the file's own byte order; the loader refuses a file of the
// other order before it maps anything, so only the native one is read.
quint64 field(const QByteArray& bytes, int at, int size)
{
    if (size == 2) {
        quint16 v;
        std::memcpy(&v, bytes.constData() + at, 2);
        return v;
    }
    if (size == 4) {
        quint32 v;
        std::memcpy(&v, bytes.constData() + at, 4);
        return v;
    }
    quint64 v;
    std::memcpy(&v, bytes.constData() + at, 8);
    return v;
}

// Whether count items of size bytes from offset lie inside the file.
bool ends(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    return offset <= fileSize && count <= (fileSize - offset) / qMax<quint64>(size, 1);
}

} // namespace

bool isWhole(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the loader says why it cannot be read
    const QByteArray ident = file.read(16);
    if (ident.size() < 16 || !ident.startsWith("\x7f" "ELF"))
        return true;
    const bool nativeOrder = (ident[5] == 1) == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    if (!nativeOrder || (ident[4] != 1 && ident[4] != 2))
        return true;
    const Layout& l = ident[4] == 1 ? elf32 : elf64;
    const quint64 fileSize = quint64(file.size());
    auto cutShort = [why] {
        *why = QStringLiteral("the file is cut short: it ends before the parts its header names");
        return false;
    };

    file.seek(0);
    const QByteArray header = file.read(l.headerSize);
    if (header.size() < l.headerSize)
        return cutShort();
    const quint64 phoff = field(header, l.phoff, l.addressSize);
    const quint64 phentsize = field(header, l.phentsize, 2);
    const quint64 phnum = field(header, l.phnum, 2);
    const quint64 shoff = field(header, l.shoff, l.addressSize);
    if (!ends(phoff, phnum, phentsize, fileSize)
        || (shoff != 0 && !ends(shoff, field(header, l.shnum, 2), field(header, l.shentsize, 2), fileSize)))
        return cutShort();
    if (phentsize < quint64(l.phdrSize))
        return true; // not a layout the loader takes; it says so
    for (quint64 i = 0; i < phnum; ++i) {
        file.seek(qint64(phoff + i * phentsize));
        const QByteArray ph = file.read(l.phdrSize);
        if (ph.size() < l.phdrSize)
            return cutShort();
        const bool loadable = field(ph, l.pType, 4) == loadableSegment;
        if (loadable && !ends(field(ph, l.pOffset, l.addressSize), field(ph, l.pFilesz, l.addressSize), 1, fileSize))
            return cutShort();
    }
    return true;
}
#else
// Elsewhere the system's loader checks the file's size itself.
bool isWhole(const QString&, QString*)
{
    return true;
}
#endif

} // namespace ModuleFile
