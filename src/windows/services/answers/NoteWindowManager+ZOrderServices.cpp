/*
 * Takes the visible code viewer windows straight from CodeBlockViewers, reading no manager state.
 */
#include "windows/manager/NoteWindowManager.h"

#include "objects/code/viewer/CodeBlockViewers.h"

QList<QWidget *> NoteWindowManager::visibleCodeViewerWindows() const
{
    return CodeBlockViewers::visibleViewerWindows();
}
