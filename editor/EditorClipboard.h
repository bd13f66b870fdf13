// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The system clipboard as the editor uses it for objects: scene text, under
// the host's own type and as plain text, so that another editor of the same
// kind knows it and a text editor takes it as it is.
namespace EditorClipboard {

void put(const QByteArray& sceneText);
// Under the host's type where the clipboard has it, else its plain text
// (a scene file's text copied in a text editor).
QByteArray take();

} // namespace EditorClipboard
