#include "stacks/StackController.h"

#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"

#include <QtGui/QAction>

NoteStack *StackController::stackForMenuItem(const QAction &item) const
{
    const std::optional<QUuid> id = StackMenuItemData::idOf(item.data());
    if (!id)
        return nullptr;
    for (NoteStack *stack : stacks) {
        if (stack->id == *id)
            return stack;
    }
    return nullptr;
}

void StackController::actionNewNoteInStack(const QAction &) {}
void StackController::actionExpandStack(const QAction &) {}
void StackController::actionToggleStackBubble(const QAction &) {}
void StackController::actionRenameStack(const QAction &) {}
void StackController::actionSaveStackBookmark(const QAction &) {}
void StackController::actionMakeFolder(const QAction &) {}
void StackController::actionToggleCompress(const QAction &) {}
void StackController::actionToggleStackGlue(const QAction &) {}
void StackController::actionToggleStackFloat(const QAction &) {}
void StackController::actionToggleStackAllSpaces(const QAction &) {}
void StackController::actionUnstackAll(const QAction &) {}
void StackController::actionCloseStack(const QAction &) {}
void StackController::actionClosePeekedNote(const QAction &) {}
void StackController::actionRemovePeekedFromStack(const QAction &) {}
