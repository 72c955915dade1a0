#include "stacks/library/LibraryStackUndoCommand.h"

#include "stacks/StackUpdateErrorAlert.h"

#include <algorithm>

LibraryStackUndoCommand::LibraryStackUndoCommand(StackController &controller,
                                                 StackController::LibraryStackSide other,
                                                 const QString &actionName)
    : m_controller(&controller), m_other(std::move(other)),
      m_expected(itemsOf(controller.savedStacks.entries()))
{
    setText(actionName);
}

void LibraryStackUndoCommand::redo()
{
    // Pushed with the change already made.
    if (std::exchange(m_applied, false))
        return;
    swap();
}

QList<LibraryStackUndoCommand::CatalogueItem>
LibraryStackUndoCommand::itemsOf(const QList<StackPersistenceFile::Entry> &entries)
{
    QList<CatalogueItem> items;
    items.reserve(entries.size());
    for (const StackPersistenceFile::Entry &entry : entries)
        items.append({entry.id, entry.orderedNoteIDs, entry.name});
    return items;
}

bool LibraryStackUndoCommand::catalogueIsUnchanged() const
{
    const QList<StackPersistenceFile::Entry> &entries = m_controller->savedStacks.entries();
    if (entries.size() != m_expected.size())
        return false;
    return std::ranges::all_of(m_expected, [&](const CatalogueItem &item) {
        const auto entry = std::ranges::find(entries, item.id, &StackPersistenceFile::Entry::id);
        return entry != entries.cend() && entry->orderedNoteIDs == item.orderedNoteIDs &&
               entry->name == item.name;
    });
}

void LibraryStackUndoCommand::swap()
{
    if (!m_controller) {
        setObsolete(true);
        return;
    }
    StackController &controller = *m_controller;
    // The live stacks' latest state joins the catalogue first, as before any library change.
    controller.persistStacksNow();
    if (!catalogueIsUnchanged()) {
        presentStackUpdateError(SavedStackError::changed());
        setObsolete(true);
        return;
    }
    StackController::LibraryStackChange change;
    change.entries = m_other.entries;
    change.actionName = text();
    change.openStackIDs = m_other.openStackIDs;
    change.peekedStackIDs = m_other.peekedStackIDs;
    change.spring = m_other.spring;
    change.bookmarkLink = m_other.bookmarkLink;
    change.looseNoteIDs = m_other.looseNoteIDs;
    auto replaced = controller.commitLibraryStackChange(change);
    if (!replaced) {
        presentStackUpdateError(replaced.error());
        setObsolete(true);
        return;
    }
    // Nothing differed: the catalogue is already the other side, and there is no way back.
    if (!*replaced) {
        setObsolete(true);
        return;
    }
    m_other = std::move(**replaced);
    m_expected = itemsOf(controller.savedStacks.entries());
}
