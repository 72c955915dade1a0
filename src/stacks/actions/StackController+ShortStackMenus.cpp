/*
 * Builds the small menus for a peeked member, a stack's close control and a stack bubble, and
 * brackets a stack menu's popup with action rail tracking. Rows hold an id as data, which the
 * handler resolves when chosen. Code after a popup relies on weak pointers or a new lookup, since
 * a choice can remove the stack or the controller.
 */
#include "stacks/StackController.h"

#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

void StackController::presentStackMenu(QMenu &menu, NoteStack &stack, QWidget *anchorView,
                                       const std::optional<QUuid> &noteID)
{
    const QPointer<StackController> self(this);
    const QPointer<NoteStack> held(&stack);
    // The result is kept for endActionRailMenuTracking, which needs to know whether this call
    // began the tracking.
    const bool began = beginActionRailMenuTracking(stack, anchorView);
    popUpStackMenu(menu, anchorView, noteID);
    if (!self)
        return;
    // held may be null by now, if the chosen command destroyed the stack, and is passed on as it
    // is.
    restoreStackAfterMenu(held);
    endActionRailMenuTracking(held, began);
}

void StackController::showPeekedMemberMenu(const QUuid &noteID)
{
    // The menu is a local, so it and its actions last until popUpStackMenu has returned.
    QMenu menu;
    menu.setObjectName(QStringLiteral("peekedMemberMenu"));
    // This is the note's id, not a stack's, so these rows must go to handlers that read a note id.
    const QString data = StackMenuItemData::forID(noteID);
    addStackMenuCommand(menu, tr("Remove from Stack"), {}, data,
                        &StackController::actionRemovePeekedFromStack);
    addStackMenuCommand(menu, tr("Close Note"), {}, data, &StackController::actionClosePeekedNote);
    const QPointer<StackController> self(this);
    popUpStackMenu(menu, nullptr, noteID);
    // The stack is looked up again after the popup, because the choice may have taken the note out
    // of it.
    if (self)
        restoreStackAfterMenu(stackHolding(noteID));
}

void StackController::showStackCloseMenu(NoteStack &stack, QWidget &anchorView)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("stackCloseMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    // Only whether the stack names a folder counts here, not whether that folder still exists.
    addStackMenuCommand(menu,
                        stack.folderID ? tr("Remove Stack from Desktop") : tr("Unstack Notes"), {},
                        data, &StackController::actionUnstackAll);
    addStackMenuCommand(menu, tr("Close Stack"), {}, data, &StackController::actionCloseStack);
    presentStackMenu(menu, stack, &anchorView, std::nullopt);
}

std::unique_ptr<QMenu> StackController::stackBubbleMenu(NoteStack &stack)
{
    // Ownership passes to the caller, who must keep the menu alive while it is up.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("stackBubbleMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    // The title reflects the state when the menu is built, while the handler toggles whatever
    // state it finds when chosen.
    addStackMenuCommand(*menu, stack.isCollapsed ? tr("Expand Stack") : tr("Collapse Stack"), {},
                        data, &StackController::actionToggleStackBubble);
    addStackMenuCommand(*menu, tr("Rename Stack…"), {}, data, &StackController::actionRenameStack);
    appendStackSpringMenuItems(*menu, stack);
    return menu;
}
