/*
 * Turns the actions the state offers for a note into a menu, leaving the caller to show and
 * dispose of it.
 */
#include "library/stacks/members/StackMemberMenu.h"

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtWidgets/QMenu>

namespace StackMemberMenu {

QMenu *build(LibraryStacksPaneState &state, const QUuid &noteID, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("stackMemberMenu"));
    const LibraryRowActions actions = state.memberActions(noteID);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // The removal, last, stands apart from the moves.
        if (i > 0 && i == actions.size() - 1)
            menu->addSeparator();
        const LibraryRowAction &action = actions.at(i);
        // The menu is the connection's context, so the connection ends with it, while the copied
        // callable outlives the local action list.
        QObject::connect(menu->addAction(action.name), &QAction::triggered, menu, action.perform);
    }
    return menu;
}

} // namespace StackMemberMenu
