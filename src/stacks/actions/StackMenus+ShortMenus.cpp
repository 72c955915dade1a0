/*
 * Builds the short menus of a stack and shows most of them, with the steps needed around a menu
 * that blocks until it closes. Before a stack's menu opens, the action rail starts tracking it;
 * afterwards the stack is restored and tracking ends, in that order. Commands run while the menu
 * is open and may destroy the stack or this object, so both are checked again after it. The bubble
 * menu is only built here and handed to its caller.
 */
#include "stacks/actions/StackMenus.h"

#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/chrome/StackActionRails.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

void StackMenus::presentStackMenu(QMenu &menu, NoteStack &stack, QWidget *anchorView,
                                  const std::optional<QUuid> &noteID)
{
    const QPointer<StackMenus> self(this);
    const QPointer<NoteStack> held(&stack);
    // The result is kept because ending the tracking needs to know whether it began.
    const bool began =
        room.registry.stackActionRails().beginActionRailMenuTracking(stack, anchorView);
    popUpStackMenu(menu, anchorView, noteID);
    // The registry is reached through this object, so if it has gone nothing further may be
    // touched.
    if (!self)
        return;
    // The guarded pointer may be null by now; restoring accepts that and returns at once.
    restoreStackAfterMenu(held);
    room.registry.stackActionRails().endActionRailMenuTracking(held, began);
}

void StackMenus::showPeekedMemberMenu(const QUuid &noteID)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("peekedMemberMenu"));
    const QString data = StackMenuItemData::forID(noteID);
    addStackMenuCommand(menu, tr("Remove from Stack"), {}, data,
                        &StackMenus::actionRemovePeekedFromStack);
    addStackMenuCommand(menu, tr("Close Note"), {}, data, &StackMenus::actionClosePeekedNote);
    const QPointer<StackMenus> self(this);
    // With no anchor view the menu opens at the pointer, and the note's ID helps find the window
    // it belongs to.
    popUpStackMenu(menu, nullptr, noteID);
    if (self)
        restoreStackAfterMenu(room.registry.stackHolding(noteID));
}

void StackMenus::showStackCloseMenu(NoteStack &stack, QWidget &anchorView)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("stackCloseMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    // Only whether the stack names a folder counts here, not whether that folder still exists.
    addStackMenuCommand(menu,
                        stack.folderID ? tr("Remove Stack from Desktop") : tr("Unstack Notes"), {},
                        data, &StackMenus::actionUnstackAll);
    addStackMenuCommand(menu, tr("Close Stack"), {}, data, &StackMenus::actionCloseStack);
    presentStackMenu(menu, stack, &anchorView, std::nullopt);
}

// The caller owns the menu and must keep it alive while it is shown. The first label reflects the
// collapsed state at this moment, so the menu is to be built fresh for each showing.
std::unique_ptr<QMenu> StackMenus::stackBubbleMenu(NoteStack &stack)
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("stackBubbleMenu"));
    const QString data = StackMenuItemData::forID(stack.id);
    addStackMenuCommand(*menu, stack.isCollapsed ? tr("Expand Stack") : tr("Collapse Stack"), {},
                        data, &StackMenus::actionToggleStackBubble);
    addStackMenuCommand(*menu, tr("Rename Stack…"), {}, data, &StackMenus::actionRenameStack);
    appendStackSpringMenuItems(*menu, stack);
    return menu;
}
