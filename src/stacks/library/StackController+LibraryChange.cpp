/*
 * Accepts each change without applying it and reports all notes as loaded.
 */
#include "stacks/StackController.h"

std::expected<void, SavedStackError>
StackController::applyLibraryStackChange(const LibraryStackChange &)
{
    return {};
}

bool StackController::allNotesLoaded(const QSet<QUuid> &) const
{
    return true;
}

void StackController::persistStacksNow(const std::optional<StackPersistenceFile::SpringRecord> &)
{
    // The record stops here: the call without arguments carries nothing of it on.
    persistStacksNow();
}
