/*
 * Works out the entries as they would be after the move and stores them, with a scheduled save,
 * only if they differ; an error is presented and gives false, a move without effect gives true.
 */
#include "stacks/StackController.h"

#include "model/stacks/UpdatedStackEntries.h"
#include "stacks/StackUpdateErrorAlert.h"

bool StackController::moveNotesIntoSavedStack(const QList<QUuid> &noteIDs,
                                              const QUuid &targetStackID)
{
    const auto updated = updatedStackEntries(noteIDs, targetStackID, savedStacks.entries());
    if (!updated) {
        presentStackUpdateError(updated.error());
        return false;
    }
    if (*updated == savedStacks.entries())
        return true;
    savedStacks.setEntries(*updated);
    scheduleStackPersistence();
    return true;
}
