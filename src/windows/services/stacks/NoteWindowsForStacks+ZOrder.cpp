/*
 * Lists the code viewer windows now visible, as CodeBlockViewers reports them.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "objects/code/viewer/CodeBlockViewers.h"

QList<QWidget *> NoteWindowsForStacks::visibleCodeViewerWindows() const
{
    return CodeBlockViewers::visibleViewerWindows();
}
