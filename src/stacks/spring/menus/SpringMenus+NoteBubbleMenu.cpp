/*
 * Builds a note bubble's menu, one item for the note followed by the Spring's shared block, and
 * pops it up from the bubble through popUpBubbleMenu.
 */
#include "stacks/spring/menus/SpringMenus.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubbleView.h"

#include <QtCore/QVariant>
#include <QtWidgets/QMenu>

void SpringMenus::buildNoteBubbleMenu(QMenu &menu, const QUuid &noteID)
{
    menu.setObjectName(QStringLiteral("noteBubbleMenu"));
    const SpringMemberRef member = SpringMemberRef::note(noteID);
    QString title = tr("Expand Note");
    // The wording depends on Spring membership and the note's window, but the kind stays
    // expandNote, so every title leads to the same expandNoteBubble call.
    if (room.registry.springDock().isSpringMember(member))
        title = room.registry.stackBubbles().isNoteWindowShowing(noteID) ? tr("Close Note")
                                                                         : tr("Open Note");
    addBubbleMenuItem(menu, title, BubbleMenuItem::expandNote,
                      noteID.toString(QUuid::WithoutBraces));
    appendSpringMenuItems(menu, member);
}

void SpringMenus::showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view)
{
    QMenu menu;
    buildNoteBubbleMenu(menu, noteID);
    popUpBubbleMenu(menu, view);
}
