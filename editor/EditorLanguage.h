// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The language of everything the editor shows: its own texts, the host's
// widgets, the module's panels and Qt's standard buttons, switched together.
// Installing the translators makes every open window and panel retranslate
// itself.
class EditorLanguage
{
public:
    EditorLanguage();
    ~EditorLanguage();

    // The languages the editor has texts in, English first, as codes ("en", "de").
    static QStringList available();
    // A language's name in that language ("English", "Deutsch").
    static QString nativeName(const QString& language);
    // The language of the system's locale when the editor has texts in it,
    // English otherwise.
    static QString systemLanguage();

    // "en" removes every translation; another language needs the editor's own
    // texts in it. A language without them leaves the current one in place.
    bool select(const QString& language, QString* error);
    QString current() const { return language; }

private:
    std::vector<std::unique_ptr<QTranslator>> translators;
    QString language;
};
