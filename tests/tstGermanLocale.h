// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QLocale>

#include <clocale>

// Switches the C library's locale (all categories, or one) and Qt's default
// locale to German for as long as it lives, and puts back the locales it
// found when it goes: also when a check fails half-way through a test, so
// the tests after it run in the locale the suite was started in.
class tstGermanLocale
{
public:
    explicit tstGermanLocale(int category = LC_ALL)
        : category(category), previousC(std::setlocale(category, nullptr))
    {
        active = std::setlocale(category, "de_DE.UTF-8") != nullptr;
        if (active)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~tstGermanLocale()
    {
        if (!active)
            return;
        std::setlocale(category, previousC.constData());
        QLocale::setDefault(previousDefault);
    }
    tstGermanLocale(const tstGermanLocale&) = delete;
    tstGermanLocale& operator=(const tstGermanLocale&) = delete;

    // False, with nothing changed, on a machine without the German locale.
    bool isActive() const { return active; }

private:
    int category;
    // A copy: the C library reuses the buffer it returns.
    QByteArray previousC;
    QLocale previousDefault;
    bool active = false;
};
