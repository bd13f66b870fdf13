// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/qglobal.h>

// The module exports its three entry points and nothing else; every other
// symbol is hidden.
#define KROVERLAY_EXPORT extern "C" Q_DECL_EXPORT
