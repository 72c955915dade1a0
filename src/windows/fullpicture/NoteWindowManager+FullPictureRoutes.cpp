#include "windows/manager/NoteWindowManager.h"

void NoteWindowManager::openNoteReminders(const QUuid &, const std::optional<QUuid> &)
{
    // SKELETON: built by the routes task.
}
