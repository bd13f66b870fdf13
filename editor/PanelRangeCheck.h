// SPDX-License-Identifier: MIT
#pragma once

#include "tsOutOfRange.h"

#include <vector>

class ModuleLoader;
class tsScene;

// The values of a scene that lie outside the range their editor takes. A
// panel's number box may take less than the value's own range (an overlay's
// origin is kept from 0 to 1 while it tracks nothing), so the values a panel
// edits are checked by the panel's boxes, as the object would show them,
// and every other value by its schema. What the user is told on opening a
// file is then what the panel refuses.
namespace PanelRangeCheck {

std::vector<tsOutOfRange::Entry> list(tsScene& scene, const ModuleLoader& module);

} // namespace PanelRangeCheck
