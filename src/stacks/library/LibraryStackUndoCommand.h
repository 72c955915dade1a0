#pragma once

#include "stacks/library/SavedStackCatalogue.h"

class QUndoCommand;

// The undo step of a library stack change, pushed once the change is applied. Undo and redo
// swap sides: each puts back the side it holds through the catalogue's change routine,
// registering nothing, and keeps the side that it replaced. Each runs only while the catalogue
// still has the ids, members and names it had when the step last ran; otherwise the user is
// told the stacks changed and the step is spent.
QUndoCommand *makeLibraryStackUndoCommand(SavedStackCatalogue &catalogue,
                                          SavedStackCatalogue::LibraryStackSide other,
                                          const QString &actionName);
