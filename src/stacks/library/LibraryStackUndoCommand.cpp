/*
 * Builds the undo step for a library stack change. One shared state holds the side not showing and
 * a digest of the catalogue; each undo or redo checks the digest, commits the held side and keeps
 * the replaced one for the next run. A false result makes AppliedChangeCommand drop the step.
 */
#include "stacks/library/LibraryStackUndoCommand.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/library/AppliedChangeCommand.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <memory>

namespace {

// The part of an entry that must not change between runs. Other differences, such as a new
// last-used time, do not block the step.
struct CatalogueItem
{
    QUuid id;
    QList<QUuid> orderedNoteIDs;
    std::optional<QString> name;
};

QList<CatalogueItem> itemsOf(const QList<StackPersistenceFile::Entry> &entries)
{
    QList<CatalogueItem> items;
    items.reserve(entries.size());
    for (const StackPersistenceFile::Entry &entry : entries)
        items.append({entry.id, entry.orderedNoteIDs, entry.name});
    return items;
}

// The side not showing, and the catalogue as the step left it.
struct LibraryStackSwap
{
    QPointer<SavedStackCatalogue> catalogue;
    SavedStackCatalogue::LibraryStackSide other;
    QList<CatalogueItem> expected;
    QString actionName;

    bool catalogueIsUnchanged() const
    {
        const QList<StackPersistenceFile::Entry> &entries = catalogue->room.savedStacks.entries();
        if (entries.size() != expected.size())
            return false;
        // Entries are matched by id, so a mere reordering of the catalogue passes, while a
        // reordering of the notes inside a stack does not.
        return std::ranges::all_of(expected, [&](const CatalogueItem &item) {
            const auto entry =
                std::ranges::find(entries, item.id, &StackPersistenceFile::Entry::id);
            return entry != entries.cend() && entry->orderedNoteIDs == item.orderedNoteIDs &&
                   entry->name == item.name;
        });
    }

    bool swap()
    {
        if (!catalogue)
            return false;
        // The live stacks' latest state joins the catalogue first, as before any library change.
        catalogue->persistStacksNow();
        if (!catalogueIsUnchanged()) {
            presentStackUpdateError(SavedStackError::changed());
            return false;
        }
        // No undo stack is set here, since the step being run already sits on one.
        SavedStackCatalogue::LibraryStackChange change;
        change.entries = other.entries;
        change.actionName = actionName;
        change.openStackIDs = other.openStackIDs;
        change.peekedStackIDs = other.peekedStackIDs;
        change.spring = other.spring;
        change.bookmarkLink = other.bookmarkLink;
        change.looseNoteIDs = other.looseNoteIDs;
        auto replaced = catalogue->commitLibraryStackChange(change);
        if (!replaced) {
            presentStackUpdateError(replaced.error());
            return false;
        }
        // Nothing differed: the catalogue is already the other side, and there is no way back.
        if (!*replaced)
            return false;
        // The replaced side becomes the next one to restore: after an undo puts A back over B,
        // this holds B for the redo.
        other = std::move(**replaced);
        expected = itemsOf(catalogue->room.savedStacks.entries());
        return true;
    }
};

} // namespace

QUndoCommand *makeLibraryStackUndoCommand(SavedStackCatalogue &catalogue,
                                          SavedStackCatalogue::LibraryStackSide other,
                                          const QString &actionName)
{
    // Shared because std::function needs a copyable callable, and its copies must see the same
    // swapped state.
    auto state = std::make_shared<LibraryStackSwap>(LibraryStackSwap{
        &catalogue, std::move(other), itemsOf(catalogue.room.savedStacks.entries()), actionName});
    // The direction is ignored: undo and redo alternate, so the held side is the one wanted each
    // time.
    return new AppliedChangeCommand(actionName, [state](bool) { return state->swap(); });
}
