#pragma once

#include <functional>
#include <memory>

class NoteUndo;
class QString;
class QUndoCommand;

// What most callers do with a note's history, without its class: register a change already
// applied, name the step, gather changes into one step, hold registration off, and ask whether
// an undo or redo is running. The rules are NoteUndo's.
namespace NoteUndoRegistration {

void registerChange(NoteUndo &undo, std::unique_ptr<QUndoCommand> command);
void registerChange(NoteUndo &undo, std::function<void()> undoChange,
                    std::function<void()> redoChange);
void setActionName(NoteUndo &undo, const QString &name);
void closeStep(NoteUndo &undo);
void beginGroup(NoteUndo &undo);
void endGroup(NoteUndo &undo);
void disableRegistration(NoteUndo &undo);
void enableRegistration(NoteUndo &undo);
// Whether an undo or redo runs now: what changes is the history's own doing.
bool isReplaying(const NoteUndo &undo);

} // namespace NoteUndoRegistration
