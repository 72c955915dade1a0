/*
 * Builds the submenu for sorting a stack. The title and last edited rows run handlers of this
 * class, while the custom row is wired to the custom sort session. The rows carry the stack's ID,
 * which is resolved only when one of them is chosen.
 */
#include "stacks/actions/StackMenus.h"

#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenusPeers.h"
#include "widgets/MenuSeparators.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

QAction *StackMenus::arrangeStackMenuItem(QMenu &menu, const NoteStack &stack)
{
    const QString data = StackMenuItemData::forID(stack.id);
    QAction *parent =
        addStackMenuCommand(menu, tr("Arrange Stack"), u"arrow.up.arrow.down", data, nullptr);
    auto *arrange = new QMenu(&menu);
    parent->setMenu(arrange);
    addStackMenuCommand(*arrange, tr("By Title, A to Z"), {}, data, &StackMenus::actionSortByTitle);
    addStackMenuCommand(*arrange, tr("By Title, Z to A"), {}, data,
                        &StackMenus::actionSortByTitleDescending);
    addStackMenuCommand(*arrange, tr("By Last Edited"), {}, data, &StackMenus::actionSortByRecent);
    appendSeparatorIfNeeded(*arrange);
    // No command is given here because the handler belongs to another object, so the row is
    // connected by hand. Using this object as the context drops the connection when it is
    // destroyed, and the captured action is the sender, so it exists whenever the lambda starts.
    QAction *custom = addStackMenuCommand(*arrange, tr("Custom"), {}, data, nullptr);
    connect(custom, &QAction::triggered, this,
            [this, custom] { room.registry.customSortSession().actionToggleCustomSort(*custom); });
    // Checked from the moment custom sort starts preparing.
    custom->setCheckable(true);
    // setChecked does not emit triggered, so showing the state does not toggle custom sort.
    custom->setChecked(stack.customSort.isCustomSortActive ||
                       stack.customSort.isCustomSortPreparing);
    return parent;
}
