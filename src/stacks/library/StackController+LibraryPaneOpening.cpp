/*
 * Reports how a stack looks at the moment and forwards the library's requests to open, create and
 * add to the controller's own operations. The look is worked out afresh at each call from the live
 * stack and the peek controller, and nothing is cached here.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/PerformAfterSheetsClose.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

// The order of the tests decides the answer: a stack that is both collapsed and peeked out reports
// collapsed, because that test returns first.
LibraryStackOperations::LiveStackLook StackController::liveStackLook(const QUuid &stackID) const
{
    const NoteStack *stack = liveStack(stackID);
    if (!stack)
        return LiveStackLook::notLive;
    if (stack->isCollapsed)
        return LiveStackLook::collapsed;
    // No peek yet means nothing was ever peeked out.
    if (const PeekController *peeks = peekIfMade(); peeks && peeks->isWholeStackPeekedOut(stackID))
        return LiveStackLook::peekedOut;
    return LiveStackLook::shown;
}

void StackController::openLibraryStack(const QUuid &stackID)
{
    openSavedStack(stackID, false, std::nullopt);
}

std::expected<QUuid, SavedStackError>
StackController::openSavedStackFromLibrary(const QUuid &savedStackID, QUndoStack *undo)
{
    return openBookmark(savedStackID, undo);
}

std::expected<QUuid, SavedStackError>
StackController::createStackFromNotes(const QList<QUuid> &noteIDs, QUndoStack *undo)
{
    return createStack(noteIDs, undo);
}

std::expected<void, SavedStackError> StackController::addNotesToStack(const QList<QUuid> &noteIDs,
                                                                      const QUuid &stackID,
                                                                      QUndoStack *undo)
{
    return moveNotes(noteIDs, stackID, undo);
}

// The action is moved on to the helper along with the scheduler and this controller, so it is not
// run directly here.
void StackController::runWhenNoSheetIsShown(std::function<void()> action)
{
    performAfterSheetsClose(windows.scheduler(), this, std::move(action));
}

void StackController::showStackUpdateError(const SavedStackError &error)
{
    presentStackUpdateError(error);
}
