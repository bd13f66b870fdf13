// SPDX-License-Identifier: MIT
// overlay-editor: a scene editor that shows the overlay module's panels.
#include "EditorLanguage.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextStream>

#include <unistd.h>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "overlay-editor: " << message << '\n';
    return 2;
}

// The folder itself when it exists, else the nearest of its parents that does.
QString nearestExisting(const QString& folder)
{
    QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!at.exists() && !at.isRoot())
        at = QFileInfo(at.absolutePath());
    return at.absoluteFilePath();
}

// The longest file name that the file system holding path takes.
int longestFileName(const QString& path)
{
    const long limit = pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
    return limit > 0 ? int(qMin(limit, 255L)) : 255;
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

// The file names of the screenshots, one per object name, in order: the name
// with characters other than letters, digits, '-' and '_' made '_' (so that
// no name points outside the folder), shortened to what the file system
// takes, and numbered where two would be the same file, also on a file
// system that ignores case.
QStringList screenshotNames(const QStringList& objectNames, int longest)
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

// One PNG per object that gets a panel, named after the object. Every panel
// is drawn before anything is written; a run that fails removes what it
// wrote and the folder if it made it, and a scene without a panel makes
// nothing.
int takeScreenshots(EditorWindow& window, const QString& folder)
{
    window.show();
    QStringList objectNames;
    QList<QByteArray> images;
    for (int row = 0; row < window.scene()->getNumObjects(); ++row) {
        window.select(row);
        if (!window.panel())
            continue;
        QApplication::processEvents();
        const QString objectName = QString::fromUtf8(window.scene()->getObject(row)->getName());
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !window.grab().save(&buffer, "PNG"))
            return fail(QStringLiteral("%1: cannot draw the screenshot").arg(objectName));
        objectNames << objectName;
        images << png;
    }
    if (images.isEmpty())
        return fail(QStringLiteral("the scene has no object with a panel"));

    const QString existing = nearestExisting(folder);
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1: cannot create the folder").arg(folder));
    const QStringList names = screenshotNames(objectNames, longestFileName(folder));
    QStringList written;
    for (int i = 0; i < images.size(); ++i) {
        const QString path = QDir(folder).filePath(names[i]);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(images[i]) != images[i].size() || !file.commit()) {
            const QString why = file.errorString();
            for (const QString& done : written)
                QFile::remove(done);
            removeMadeFolders(folder, existing);
            return fail(QStringLiteral("%1: cannot write the screenshot: %2").arg(path, why));
        }
        written << path;
    }
    QTextStream out(stdout);
    for (const QString& path : written)
        out << path << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("kroverlay"));
    QApplication::setApplicationName(QStringLiteral("overlay-editor"));
    QApplication::setApplicationVersion(QStringLiteral(KROVERLAY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Edits scenes with the overlay panels of a custom-view module."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption moduleOption(QStringLiteral("module"), QStringLiteral("The module to load."),
                                          QStringLiteral("path"), ModuleLoader::defaultPath());
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Write a PNG of each panel into the folder and exit."),
                                              QStringLiteral("folder"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language of the texts (de)."),
                                        QStringLiteral("language"));
    parser.addOptions({ moduleOption, screenshotOption, langOption });
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene file to open."));
    parser.process(app);

    // The module first: its translations come with it.
    ModuleLoader module;
    QString error;
    if (!module.load(parser.value(moduleOption), &error))
        return fail(error);

    EditorLanguage languages;
    const QString lang = parser.isSet(langOption) ? parser.value(langOption) : EditorLanguage::systemLanguage();
    if (!languages.select(lang, &error))
        return fail(error);

    int status = 0;
    {
        EditorWindow window(module);
        window.addLanguageMenu(languages);
        const QStringList scenes = parser.positionalArguments();
        if (!scenes.isEmpty() && !window.openScene(scenes.first(), &error))
            return fail(error);
        if (parser.isSet(screenshotOption)) {
            status = takeScreenshots(window, parser.value(screenshotOption));
        } else {
            if (!scenes.isEmpty())
                EditorWindow::addRecentFile(scenes.first());
            window.restoreLayout();
            window.show();
            status = QApplication::exec();
        }
    }
    return status;
}
