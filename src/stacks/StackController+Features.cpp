#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

// The entry points the stack core calls into the later stack features. Until a feature is
// built there is nothing of it to update or take down; each feature moves its part into its
// own StackController+Feature.cpp.

// Custom sort.
void StackController::finishCustomSort(NoteStack &, bool, bool) {}
void StackController::tearDownCustomSort(NoteStack &stack)
{
    finishCustomSort(stack, false, false);
}

// Chrome: bar, action rail, strips, catchers.
StackHealthIssues StackController::detectCatcherIssues(const NoteStack &) const
{
    return {};
}
void StackController::presentCatchersAgain(NoteStack &) {}
void StackController::snapCatchersToLayout(NoteStack &) {}

// A released member of a collapsed stack. A single note's peek, which would end here for a
// window out of sight, comes with peeking.
void StackController::reshowReleasedMember(const QUuid &noteID, bool hidden)
{
    if (!windows.hasNoteWindow(noteID))
        return;
    if (hidden)
        windows.userHiddenNotes().insert(noteID);
    else
        windows.orderNoteWindowFront(noteID);
}
