/*
 * Equips the grid's cards with their named actions and drag and drop, and opens the context menu a
 * card asks for. connectStackMenus() needs the grid and the state to exist, so the constructor
 * calls it after making both.
 */
#include "library/stacks/LibraryStacksPane.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStackCardDragDrop.h"
#include "library/stacks/LibraryStackMenu.h"
#include "library/stacks/LibraryStacksGrid.h"

#include <QtWidgets/QMenu>

void LibraryStacksPane::connectStackMenus()
{
    const auto equip = [state = m_state.get()](LibraryStackCard *card) {
        card->setExtraActions([state](const LibraryStackCard::Entry &entry) {
            return LibraryStackMenu::accessibilityActions(*state, entry);
        });
        new LibraryStackCardDragDrop(*state, *card);
    };
    // The grid made the first cards before this could listen.
    for (LibraryStackCard *card : m_grid->cards())
        equip(card);
    connect(m_grid, &LibraryStacksGrid::cardCreated, this, equip);
    connect(m_grid, &LibraryStacksGrid::cardContextMenuRequested, this,
            &LibraryStacksPane::showStackMenu);
}

void LibraryStacksPane::showStackMenu(const QUuid &stackID, const QPoint &globalPosition)
{
    const std::optional<LibraryStackCard::Entry> entry = m_state->listedEntry(stackID);
    // Looked up by ID at the moment of the request; a stack no longer listed gets no menu.
    if (!entry)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("stackContextMenu"));
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    LibraryStackMenu::fill(*menu, *m_state, *entry);
    menu->popup(globalPosition);
}
