// SPDX-License-Identifier: MIT
#include "EditorRecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// Keeps a list of scene paths in the application's settings under one key. Each call reads or
// writes the settings directly, so there is no copy in memory to go stale.
const char* const recentFilesKey = "recentFiles";

} // namespace

QStringList EditorRecentFiles::list()
{
    return QSettings().value(QLatin1String(recentFilesKey)).toStringList();
}

void EditorRecentFiles::add(const QString& path)
{
    QStringList files = list();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending keeps a path in the list once: adding B to A, B gives B, A.
    files.removeAll(absolute);
    files.prepend(absolute);
    QSettings().setValue(QLatin1String(recentFilesKey), files.mid(0, Max));
}

void EditorRecentFiles::remove(const QString& path)
{
    QStringList files = list();
    // Whole strings are compared, so the path has to be in the absolute form that add stored.
    files.removeAll(path);
    QSettings().setValue(QLatin1String(recentFilesKey), files);
}

void EditorRecentFiles::fill(QMenu* menu, const std::function<void(const QString&)>& open)
{
    menu->clear();
    const QStringList files = list();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), menu,
                        [open, path] { open(path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("&Clear List"), menu, [menu, open] {
        QSettings().remove(QLatin1String(recentFilesKey));
        fill(menu, open);
    });
    clear->setEnabled(!files.isEmpty());
}
