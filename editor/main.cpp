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
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextStream>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "overlay-editor: " << message << '\n';
    return 2;
}

// One PNG per object that gets a panel, named after the object (characters
// other than letters, digits, '-' and '_' become '_', so a name cannot point
// outside the folder).
int takeScreenshots(EditorWindow& window, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1: cannot create the folder").arg(folder));
    window.show();
    QTextStream out(stdout);
    int written = 0;
    for (int row = 0; row < window.scene()->getNumObjects(); ++row) {
        window.select(row);
        if (!window.panel())
            continue;
        QApplication::processEvents();
        const QString name = QString::fromUtf8(window.scene()->getObject(row)->getName())
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!window.grab().save(path))
            return fail(QStringLiteral("%1: cannot write the screenshot").arg(path));
        out << path << '\n';
        ++written;
    }
    return written ? 0 : fail(QStringLiteral("the scene has no object with a panel"));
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
