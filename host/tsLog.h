// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QLoggingCategory>

// The category "tshost", in which the host says why it refused something:
// a module that did not load, a bound widget left without a value because
// the object has none for its tag, a value text that does not parse as its
// type. Quiet unless asked for: QT_LOGGING_RULES="tshost.info=true".
TSHOST_EXPORT const QLoggingCategory& tsLog();
