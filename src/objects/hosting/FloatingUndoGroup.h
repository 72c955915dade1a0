#pragma once

#include <QtCore/QString>

class NoteUndo;

// The two ends of a floating object's undo step, out of line so callers need not see the
// history's registration.
void beginFloatingUndoGroup(NoteUndo &undo);
void endFloatingUndoGroup(NoteUndo &undo, const QString &actionName);

// Runs `work` as one undo step named `actionName` (translated) at its end, whatever names its
// own steps set; without a history it just runs.
template<class Work> void inFloatingUndoGroup(NoteUndo *undo, const QString &actionName, Work work)
{
    if (undo)
        beginFloatingUndoGroup(*undo);
    work();
    if (undo)
        endFloatingUndoGroup(*undo, actionName);
}
