// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

#include <QByteArray>

class tsScene;

// Gives an object another name; the references to it follow.
class TSHOST_EXPORT tsRenameObjectCommand : public tsUndoCommand
{
public:
    // The name must be free (tsSceneEdit::checkName).
    tsRenameObjectCommand(tsToolBasedEditor* editor, tsObject* object, const QByteArray& name);

    void undo() override;
    void redo() override;

private:
    void rename(const QByteArray& to);

    tsScene* scene;
    QByteArray oldName;
    QByteArray newName;
};
