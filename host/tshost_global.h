// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/qglobal.h>

#if defined(TSHOST_LIBRARY)
// The library's own build exports marked classes; other code imports them.
#  define TSHOST_EXPORT Q_DECL_EXPORT
#else
#  define TSHOST_EXPORT Q_DECL_IMPORT
#endif
