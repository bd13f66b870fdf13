// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A first look at a module file before the system's loader maps it. The
// loader maps the parts that the file's header names and trusts them to be
// there: a file cut short (a copy or download that stopped) ends the process
// with a bus error instead of failing. Only what the loader would read past
// the end is looked for; every other fault is the loader's to report.
namespace ModuleFile {

// False, with the reason, when the file is too short for what its header names.
bool isWhole(const QString& path, QString* why);

} // namespace ModuleFile
