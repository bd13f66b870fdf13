// SPDX-License-Identifier: MIT
#include "tsMissingFiles.h"

#include "tsFileChooser.h"
#include "tsObject.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Finds the stored file values of a scene whose file does not exist and words them for the user.
// list walks the stored values, lets missingPath judge each one of file type, and collects those
// for which it gives a path; describe turns the collected entries into lines. An entry points at
// its object without owning it, so the list must not be used after the object is gone.
QString tsMissingFiles::missingPath(const QByteArray& stored, const QString& sceneFile)
{
    if (stored.isEmpty())
        return QString();
    const QFileInfo file(tsFileChooser::toAbsolute(stored, sceneFile));
    return file.exists() ? QString() : QDir::cleanPath(file.absoluteFilePath());
}

QString tsMissingFiles::tip(const QString& path)
{
    return tr("File not found: %1").arg(QDir::toNativeSeparators(path));
}

std::vector<tsMissingFiles::Entry> tsMissingFiles::list(const tsScene& scene)
{
    std::vector<Entry> entries;
    scene.forEachStoredValue([&](tsObject* object, tsProperty* property, tsPropVal* value) {
        if (value->getSchema()->getValueType() != tsPropValSchema::FileType)
            return;
        guString text;
        const QByteArray stored(value->getValue(text));
        // An empty path stands for nothing to report, be it an empty name or a file that is there.
        const QString path = missingPath(stored, scene.getFilePath());
        if (!path.isEmpty())
            entries.push_back({ object, QByteArray(property->getName()), stored, path });
    });
    return entries;
}

QString tsMissingFiles::describe(const std::vector<Entry>& entries)
{
    // A scene moved without its images may miss thousands: the list stays
    // short enough to read in a message box.
    constexpr int shown = 20;
    QStringList lines;
    for (size_t i = 0; i < entries.size() && i < size_t(shown); ++i) {
        const Entry& e = entries[i];
        // One arg call with all four texts fills the markers in a single pass, so a "%1" inside a
        // file name stays as it is.
        lines << tr("%1  %2 = %3 (%4)")
                     .arg(QString::fromUtf8(e.object->getName()), QString::fromUtf8(e.call), QString::fromUtf8(e.value),
                          QDir::toNativeSeparators(e.path));
    }
    // With 23 entries, 20 are listed and the last line counts the other 3.
    if (entries.size() > size_t(shown))
        lines << tr("and %n more", nullptr, int(entries.size()) - shown);
    return lines.join(QLatin1Char('\n'));
}
