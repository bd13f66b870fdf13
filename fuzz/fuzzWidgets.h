// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// Widget fuzzers need an application object; they show nothing.
inline int fuzzStartWidgets(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}
