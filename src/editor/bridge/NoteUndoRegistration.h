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

// A change already applied; its first redo is skipped.
void registerChange(NoteUndo &undo, std::unique_ptr<QUndoCommand> command);
void registerChange(NoteUndo &undo, std::function<void()> undoChange,
                    std::function<void()> redoChange);
// Within a step the last name set wins.
void setActionName(NoteUndo &undo, const QString &name);
// What registers between the two is one step; closing the step being collected first makes
// what follows a step of its own.
void closeStep(NoteUndo &undo);
void beginGroup(NoteUndo &undo);
void endGroup(NoteUndo &undo);
// Whether an undo or redo runs now: what changes is the history's own doing.
bool isReplaying(const NoteUndo &undo);
// Between the two, nothing registers; they nest.
void disableRegistration(NoteUndo &undo);
void enableRegistration(NoteUndo &undo);

} // namespace NoteUndoRegistration
