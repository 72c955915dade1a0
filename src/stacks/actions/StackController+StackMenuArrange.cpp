/*
 * Builds the submenu that sorts a stack or switches its custom order. The rows carry the stack's
 * ID as their data instead of a pointer, so a handler has to look the stack up again when its row
 * is chosen. The state of the custom row is read once, while the menu is being built.
 */
#include "stacks/StackController.h"

#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "widgets/MenuSeparators.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

QAction *StackController::arrangeStackMenuItem(QMenu &menu, const NoteStack &stack)
{
    const QString data = StackMenuItemData::forID(stack.id);
    QAction *parent =
        addStackMenuCommand(menu, tr("Arrange Stack"), u"arrow.up.arrow.down", data, nullptr);
    // QAction::setMenu does not take ownership, so the submenu is parented to the menu it hangs
    // from and is deleted along with it.
    auto *arrange = new QMenu(&menu);
    parent->setMenu(arrange);
    addStackMenuCommand(*arrange, tr("By Title, A to Z"), {}, data,
                        &StackController::actionSortByTitle);
    addStackMenuCommand(*arrange, tr("By Title, Z to A"), {}, data,
                        &StackController::actionSortByTitleDescending);
    addStackMenuCommand(*arrange, tr("By Last Edited"), {}, data,
                        &StackController::actionSortByRecent);
    appendSeparatorIfNeeded(*arrange);
    QAction *custom = addStackMenuCommand(*arrange, tr("Custom"), {}, data,
                                          &StackController::actionToggleCustomSort);
    // Checked from the moment custom sort starts preparing.
    custom->setCheckable(true);
    custom->setChecked(stack.customSort.isCustomSortActive ||
                       stack.customSort.isCustomSortPreparing);
    return parent;
}
