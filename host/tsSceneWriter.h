// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

class tsSceneContent;

// Writes a scene in the format tsSceneReader reads, laid out as the format's
// examples are (a call per line), so that a saved file reads and compares
// well. Each object keeps its shape: first the calls its file gave, in the
// file's order, then the calls set since, in the class's order; a call that
// only holds its class's initial value and came from no file is left out.
namespace tsSceneWriter {

QByteArray write(const tsSceneContent& content);

} // namespace tsSceneWriter
