/*
 * Opens and closes one undo group; the translated name is set just before closing, after the names
 * given by the steps inside.
 */
#include "objects/hosting/FloatingUndoGroup.h"

#include "editor/bridge/NoteUndoRegistration.h"

#include <QtCore/QCoreApplication>

void beginFloatingUndoGroup(NoteUndo &undo)
{
    NoteUndoRegistration::beginGroup(undo);
}

void endFloatingUndoGroup(NoteUndo &undo, const QString &actionName)
{
    NoteUndoRegistration::setActionName(
        undo, QCoreApplication::translate("FloatingObjects", actionName.toUtf8().constData()));
    NoteUndoRegistration::endGroup(undo);
}
