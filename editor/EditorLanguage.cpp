// SPDX-License-Identifier: MIT
#include "EditorLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString english = QStringLiteral("en");

// The editor's own translation; a language is available when it is there.
QString editorFile(const QString& language)
{
    return QStringLiteral(":/overlay-editor/i18n/overlay-editor_%1.qm").arg(language);
}

} // namespace

EditorLanguage::EditorLanguage() : language(english) {}

EditorLanguage::~EditorLanguage()
{
    for (const auto& t : translators)
        QCoreApplication::removeTranslator(t.get());
}

QStringList EditorLanguage::available()
{
    return { english, QStringLiteral("de") };
}

QString EditorLanguage::nativeName(const QString& language)
{
    // Each name in its own language, so that a user finds theirs whatever
    // language is on show.
    if (language == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    return language == english ? QStringLiteral("English") : language;
}

QString EditorLanguage::systemLanguage()
{
    const QString code = QLocale::languageToCode(QLocale::system().language());
    return QFile::exists(editorFile(code)) ? code : english;
}

bool EditorLanguage::select(const QString& requested, QString* error)
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    if (requested != english) {
        // The editor's texts decide whether the language is there; the host's,
        // the module's and Qt's come with it where they exist (a module may
        // have fewer languages than the editor).
        const QString files[] = {
            editorFile(requested),
            QStringLiteral(":/tshost/i18n/tshost_%1.qm").arg(requested),
            QStringLiteral(":/kroverlay/i18n/kroverlay_%1.qm").arg(requested),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(requested),
        };
        for (const QString& file : files) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file))
                loaded.push_back(std::move(translator));
            else if (file == files[0]) {
                if (error)
                    *error = QStringLiteral("no translation for language %1").arg(requested);
                return false;
            }
        }
    }
    for (const auto& t : translators)
        QCoreApplication::removeTranslator(t.get());
    translators = std::move(loaded);
    for (const auto& t : translators)
        QCoreApplication::installTranslator(t.get());
    language = requested;
    return true;
}
