// SPDX-License-Identifier: MIT
#include "tsLog.h"

// Warnings and worse only by default: the refusals are for a developer who
// asks why, and most of them are ordinary (a class without a call a form has).
Q_LOGGING_CATEGORY(tsLog, "tshost", QtWarningMsg)
