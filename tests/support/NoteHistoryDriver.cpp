/*
 * Forwards each call to the note's own history and keeps no state besides that reference, so steps
 * made elsewhere show up here at once. The history's header is included here alone, which keeps it
 * out of the tests' builds.
 */
#include "NoteHistoryDriver.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/TextViewUndo.h"

bool NoteHistoryDriver::canUndo() const
{
    return m_history.canUndo();
}

bool NoteHistoryDriver::canRedo() const
{
    return m_history.canRedo();
}

void NoteHistoryDriver::undo() const
{
    m_history.undo();
}

void NoteHistoryDriver::redo() const
{
    m_history.redo();
}

int NoteHistoryDriver::stepCount() const
{
    return m_history.stepCount();
}

QString NoteHistoryDriver::undoActionName() const
{
    return m_history.undoActionName();
}

QString NoteHistoryDriver::redoActionName() const
{
    return m_history.redoActionName();
}

bool NoteHistoryDriver::isRegistrationEnabled() const
{
    return m_history.isRegistrationEnabled();
}

void NoteHistoryDriver::removeAll() const
{
    m_history.removeAll();
}

// The view must have a history, and the driver must not outlive it.
NoteHistoryDriver noteHistory(MirvoTextView &view)
{
    return NoteHistoryDriver(*noteUndo(view));
}
