#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// The entry points the stack core calls into the later stack features. Until a feature is
// built there is nothing of it to update or take down; each feature moves its part into its
// own StackController+Feature.cpp.

// Bubbles.
void StackController::absorbBubbledNoteIntoStack(const QUuid &) {}
void StackController::configureStackBubbleView(NoteStack &) {}

// Custom sort.
void StackController::finishCustomSort(NoteStack &, bool, bool) {}
void StackController::tearDownCustomSort(NoteStack &stack)
{
    finishCustomSort(stack, false, false);
}

// Chrome: bar, action rail, strips, title editor, catchers.
void StackController::refreshStackChrome(NoteStack &, bool, bool) {}
void StackController::applyStackChromeSpaces(NoteStack &) {}
void StackController::finishTitleEditing(NoteStack &) {}
void StackController::tearDownTitleEditor(NoteStack &stack)
{
    if (!stack.chrome.titleEditorPanel.isNull())
        finishTitleEditing(stack);
}
StackHealthIssues StackController::detectCatcherIssues(const NoteStack &) const
{
    return {};
}
void StackController::presentCatchersAgain(NoteStack &) {}
void StackController::finishDecompressionCatcherHandoff(NoteStack &) {}
void StackController::updateHandleStrip(NoteStack &, bool, bool) {}
void StackController::updateMemberStrips(NoteStack &, bool, bool) {}
void StackController::snapCatchersToLayout(NoteStack &) {}

// Dragging and arrangement.
void StackController::resetStackDragState(NoteStack &) {}
void StackController::drainPendingGeometryTransition(NoteStack &) {}
bool StackController::hasOpenStackDrag(const NoteStack &) const
{
    return false;
}
bool StackController::endOpenStackDrag(NoteStack &)
{
    return false;
}
void StackController::relayoutPile(NoteStack &, const std::optional<QUuid> &, double) {}
void StackController::tearDownDrag(NoteStack &stack)
{
    stack.pendingGeometryTransition = nullptr;
    stack.pendingGeometryTransitionEvent.reset();
    stack.pendingGeometryTransitionExpiresAt.reset();
    ++stack.pendingGeometryTransitionGeneration;
    resetStackDragState(stack);
}

// Peek.
void StackController::forgetClosedStackSnapshot(const QUuid &) {}
