// SPDX-License-Identifier: MIT
// overlay-editor: a scene editor that shows the overlay module's panels.
#include "EditorLanguage.h"
#include "EditorRecentFiles.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "ScreenshotFolder.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "overlay-editor: " << message << '\n';
    return 2;
}

// What the command line asks for.
struct Options
{
    QCommandLineParser parser;
    QCommandLineOption module{ QStringLiteral("module"), QStringLiteral("The module to load."), QStringLiteral("path") };
    QCommandLineOption screenshot{ QStringLiteral("screenshot"),
                                   QStringLiteral("Write a PNG of each panel into the folder and exit."),
                                   QStringLiteral("folder") };
    QCommandLineOption lang{ QStringLiteral("lang"), QStringLiteral("Language of the texts (de)."),
                             QStringLiteral("language") };

    // Needs the application object, for the program's folder.
    Options()
    {
        module.setDefaultValue(ModuleLoader::defaultPath());
        parser.setApplicationDescription(QStringLiteral("Edits scenes with the overlay panels of a custom-view module."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({ module, screenshot, lang });
        parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene file to open."));
    }
};

// Read before the application object exists, which needs a display: --help
// and --version are answered (and the process ends) anywhere, on a build
// machine too. Qt's own options ("-platform offscreen") are not known yet
// and are let pass; the full reading follows once QApplication has taken
// them out. True when the run only writes screenshots.
bool answerInfoOptions(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    Options options;
    // "-reverse" and the like must not read as "-r -e -v ...".
    options.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.parser.parse(QCoreApplication::arguments());
    if (options.parser.isSet(QStringLiteral("help")))
        options.parser.showHelp();
    if (options.parser.isSet(QStringLiteral("version")))
        options.parser.showVersion();
    return options.parser.isSet(options.screenshot);
}

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The offscreen platform warns about every window whose size hints it
// cannot pass on; the warning says nothing to the user of a screenshot run.
QtMessageHandler qtHandler = nullptr;
void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    qtHandler(type, context, message);
}

// One PNG per object that gets a panel, named after the object. Every panel
// is drawn before anything is written, and a scene without a panel makes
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

    QStringList written;
    QString error;
    if (!ScreenshotFolder(folder).write(objectNames, images, &written, &error))
        return fail(error);
    QTextStream out(stdout);
    for (const QString& path : written)
        out << path << '\n';
    return 0;
}

// Names come as bytes; the editor takes them as UTF-8 text, and bytes that
// are no UTF-8 would name another file (or none). Said as what it is, not as
// a file that is missing.
bool argumentsAreText(int argc, char** argv, QString* error)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (!QUtf8StringView(raw).isValidUtf8()) {
            *error = QStringLiteral("%1: the name is not valid UTF-8; rename the file to open it").arg(QString::fromUtf8(raw));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("kroverlay"));
    QCoreApplication::setApplicationName(QStringLiteral("overlay-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KROVERLAY_VERSION));

    const bool screenshotRun = answerInfoOptions(argc, argv);
    if (screenshotRun && !hasDisplay() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(dropPlatformNoise);

    QApplication app(argc, argv);
    Options options;
    options.parser.process(app);
    QString error;
    if (!argumentsAreText(argc, argv, &error))
        return fail(error);

    // The module first: its translations come with it.
    ModuleLoader module;
    if (!module.load(options.parser.value(options.module), &error))
        return fail(error);

    EditorLanguage languages;
    const QString lang = options.parser.isSet(options.lang) ? options.parser.value(options.lang)
                                                            : EditorLanguage::systemLanguage();
    if (!languages.select(lang, &error))
        return fail(error);

    int status = 0;
    {
        EditorWindow window(module);
        window.addLanguageMenu(languages);
        const QStringList scenes = options.parser.positionalArguments();
        if (!scenes.isEmpty() && !window.openScene(scenes.first(), &error))
            return fail(error);
        if (options.parser.isSet(options.screenshot)) {
            status = takeScreenshots(window, options.parser.value(options.screenshot));
        } else {
            if (!scenes.isEmpty())
                EditorRecentFiles::add(scenes.first());
            window.restoreLayout();
            window.show();
            window.offerRecovery();
            status = QApplication::exec();
        }
    }
    return status;
}
