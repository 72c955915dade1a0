#pragma once

#include "editor/bridge/NoteUndoRegistration.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// Runs `work` as one undo step named `actionName` (translated) at its end, whatever names its
// own steps set; without a history it just runs.
template<class Work> void inFloatingUndoGroup(NoteUndo *undo, const QString &actionName, Work work)
{
    if (undo)
        NoteUndoRegistration::beginGroup(*undo);
    work();
    if (undo) {
        NoteUndoRegistration::setActionName(
            *undo, QCoreApplication::translate("FloatingObjects", actionName.toUtf8().constData()));
        NoteUndoRegistration::endGroup(*undo);
    }
}
