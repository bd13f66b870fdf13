// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

class tsSceneContent;

// Writes a scene in the format tsSceneReader reads, laid out as the format's
// examples are (a call per line), so that a saved file reads and compares
// well. Each object keeps its shape: first the calls its file gave, in the
// file's order, then the calls set since, in the class's order; a call that
// only holds its class's initial value and came from no file is left out.
// Every text reads back as the same bytes; a text no scene file can keep
// exactly (bytes that are no UTF-8) is refused: write() then returns a null
// array and says which object and call hold it.
namespace tsSceneWriter {

QByteArray write(const tsSceneContent& content, QString* error = nullptr);

} // namespace tsSceneWriter
