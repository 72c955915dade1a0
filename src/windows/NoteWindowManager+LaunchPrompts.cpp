/*
 * Scheduling launch prompts has no effect here: the body is empty.
 */
#include "windows/NoteWindowManager.h"

void NoteWindowManager::scheduleLaunchPrompts() {}
