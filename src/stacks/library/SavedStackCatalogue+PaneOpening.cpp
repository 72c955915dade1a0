/*
 * Carries the Stacks pane's requests to open, create and fill stacks to the routines that do the
 * work, and tells the pane how a stack currently looks on the desktop. Errors come back to the
 * caller as values; none is shown until the caller passes it to showStackUpdateError.
 */
#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/PerformAfterSheetsClose.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

LibraryStackOperations::LiveStackLook SavedStackCatalogue::liveStackLook(const QUuid &stackID) const
{
    // The order of the tests decides the answer: a stack that is both collapsed and peeked out
    // reports collapsed.
    const NoteStack *stack = room.registry.liveStack(stackID);
    if (!stack)
        return LiveStackLook::notLive;
    if (stack->isCollapsed)
        return LiveStackLook::collapsed;
    // No peek yet means nothing was ever peeked out.
    if (const PeekController *peeks = room.registry.peekIfMade();
        peeks && peeks->isWholeStackPeekedOut(stackID))
        return LiveStackLook::peekedOut;
    return LiveStackLook::shown;
}

void SavedStackCatalogue::openLibraryStack(const QUuid &stackID)
{
    room.registry.savedStackOpening().openSavedStack(stackID, false, std::nullopt);
}

std::expected<QUuid, SavedStackError>
SavedStackCatalogue::openSavedStackFromLibrary(const QUuid &savedStackID, QUndoStack *undo)
{
    // The ID must be that of a saved copy, not of a library stack, which openLibraryStack takes.
    return openBookmark(savedStackID, undo);
}

std::expected<QUuid, SavedStackError>
SavedStackCatalogue::createStackFromNotes(const QList<QUuid> &noteIDs, QUndoStack *undo)
{
    return createStack(noteIDs, undo);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::addNotesToStack(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                     QUndoStack *undo)
{
    return moveNotes(noteIDs, stackID, undo);
}

void SavedStackCatalogue::runWhenNoSheetIsShown(std::function<void()> action)
{
    // Callers must not count on the action having run when this returns, so it should not hold
    // references to their locals.
    performAfterSheetsClose(room.windows.scheduler(), this, std::move(action));
}

void SavedStackCatalogue::showStackUpdateError(const SavedStackError &error)
{
    presentStackUpdateError(error);
}
