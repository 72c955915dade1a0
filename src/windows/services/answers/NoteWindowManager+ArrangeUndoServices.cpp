/*
 * Tells callers whether the full picture is shown, as the manager's own check has it.
 */
#include "windows/manager/NoteWindowManager.h"

bool NoteWindowManager::isFullPictureOpen() const
{
    return isFullPictureShown();
}
