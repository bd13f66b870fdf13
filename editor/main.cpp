// SPDX-License-Identifier: MIT
// overlay-editor: a scene editor that shows the overlay module's panels.
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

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
    // The panels' forms place their widgets at fixed pixel positions, laid
    // out for an 8-point interface font; a larger one would clip their captions.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 8)
        font.setPointSizeF(8);
    QApplication::setFont(font);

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

    QTranslator forms;
    QTranslator qtTexts;
    if (parser.isSet(langOption)) {
        const QString lang = parser.value(langOption);
        if (!forms.load(QStringLiteral(":/i18n/kroverlay_%1.qm").arg(lang)))
            return fail(QStringLiteral("no translation for language %1").arg(lang));
        QApplication::installTranslator(&forms);
        if (qtTexts.load(QStringLiteral("qtbase_%1").arg(lang), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTexts);
    }

    ModuleLoader module;
    QString error;
    if (!module.load(parser.value(moduleOption), &error))
        return fail(error);

    int status = 0;
    {
        EditorWindow window(module);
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
