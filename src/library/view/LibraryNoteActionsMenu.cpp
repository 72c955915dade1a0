/*
 * Turns a set of note ids into menu entries held as data, each with its label, state and a closure
 * to run when chosen. Labels, check marks and which entries appear are settled from the records
 * found while building, whereas the closures run later and carry ids and flags instead of records.
 * They hold the services by plain pointer, so the services must outlive the entries; the undo
 * stack is held weakly and may go first. The folder check items and the favourite entry look at
 * the store again before they change it.
 */
#include "library/view/LibraryNoteActionsMenu.h"

#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/RecordIDs.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/SavedStackListing.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QUndoStack>
#include <algorithm>
#include <ranges>

namespace {

using Entry = LibraryMenuEntry;

Entry noteMenuAction(const QString &text, const QString &actionID, std::function<void()> perform)
{
    Entry entry;
    entry.text = text;
    entry.actionID = actionID;
    entry.perform = std::move(perform);
    return entry;
}

// `checked` is the state as built. render hands no check state to `perform`, so the closure must
// already know which way to act.
Entry noteMenuToggle(const QString &text, const QString &actionID, bool checked,
                     std::function<void()> perform)
{
    Entry entry = noteMenuAction(text, actionID, std::move(perform));
    entry.kind = Entry::Kind::toggle;
    entry.checked = checked;
    return entry;
}

Entry noteMenuSeparator()
{
    Entry entry;
    entry.kind = Entry::Kind::separator;
    return entry;
}

Entry noteMenuSubmenu(const QString &text, const QString &actionID, QList<Entry> items)
{
    Entry entry;
    entry.kind = Entry::Kind::submenu;
    entry.text = text;
    entry.actionID = actionID;
    entry.submenu = std::move(items);
    return entry;
}

// Writes to the store once for each note that differs: with three notes, one already pinned,
// setting favourite makes two updates.
void noteMenuSetFavorite(NoteStore &store, const QList<QUuid> &ids, bool pinned)
{
    for (const QUuid &id : ids) {
        // Read again: a note gone since the menu opened, or already set, is left alone.
        const std::optional<NoteRecord> current = store.noteByID(id);
        if (!current || current->isPinned == pinned)
            continue;
        store.updateNote(id, true, [pinned](NoteRecord &note) { note.isPinned = pinned; });
    }
}

bool noteMenuFolderExists(const NoteStore &store, const QUuid &folderID)
{
    return std::ranges::any_of(store.preferences().folders,
                               [&folderID](const NoteFolder &f) { return f.id == folderID; });
}

// Makes one check item per folder, then the new-folder item. A folder is checked when it holds all
// the notes: with two of three in it, the item is unchecked and choosing it adds all three ids;
// built again after that, it is checked and choosing it removes them.
QList<Entry> noteMenuFolderItems(LibraryServices &services, const QList<NoteRecord> &notes,
                                 const LibraryNoteActionsMenu::NotesAction &onNewFolder)
{
    NoteStore &store = services.libraryStore();
    // A copy, because the sort works in place and must leave the store's own folder order alone.
    QList<NoteFolder> folders = store.preferences().folders;
    NoteFolder::sortForDisplay(folders);
    const QList<QUuid> ids = recordIDs(notes);
    QList<Entry> items;
    for (const NoteFolder &folder : std::as_const(folders)) {
        const bool holdsAll = std::ranges::all_of(
            notes, [&folder](const NoteRecord &note) { return note.folderIDs.contains(folder.id); });
        LibraryServices *host = &services;
        items.append(noteMenuToggle(
            folder.name, QStringLiteral("folder:") + folder.id.toString(QUuid::WithoutBraces),
            holdsAll, [host, ids, folderID = folder.id, holdsAll] {
                NoteStore &current = host->libraryStore();
                // The folder is looked up again: one deleted meanwhile is not brought back.
                if (!noteMenuFolderExists(current, folderID))
                    return;
                // Follows the check the menu showed, not the notes' folders as they are now, so
                // the choice does what the user saw.
                if (holdsAll)
                    current.removeNotesFromFolder(ids, folderID);
                else
                    current.addNotesToFolder(ids, folderID);
            }));
    }
    if (!items.isEmpty())
        items.append(noteMenuSeparator());
    items.append(noteMenuAction(LibraryNoteActionsMenu::tr("New Folder…"),
                                QStringLiteral("newFolder"),
                                [onNewFolder, ids] { onNewFolder(ids); }));
    return items;
}

QList<Entry> noteMenuColorItems(LibraryServices &services, const QList<NoteRecord> &notes,
                                QUndoStack *undo)
{
    QSet<StickyColor> colors;
    for (const NoteRecord &note : notes)
        colors.insert(note.color);
    // Two notes of one colour and a third of another make a set of two, so no colour is checked.
    // Three alike make a set of one, and theirs is checked if it is among the paper colours.
    const bool oneColor = colors.size() == 1;
    const QList<QUuid> ids = recordIDs(notes);
    LibraryServices *host = &services;
    // The menu may outlive the undo stack: the QPointer turns null when the stack is destroyed,
    // where a raw pointer would dangle. The choice then passes on null.
    const QPointer<QUndoStack> history(undo);
    QList<Entry> items;
    for (const StickyColor color : StickyPalette::paperColors()) {
        items.append(noteMenuToggle(StickyPalette::displayName(color),
                                    QStringLiteral("color:") + StickyPalette::id(color),
                                    oneColor && colors.contains(color),
                                    [host, ids, color, history] {
                                        host->librarySetNotesColor(ids, color, history.data());
                                    }));
    }
    return items;
}

// One item per saved stack, "Name (3)"; none without saved stacks. The notes go as the host
// gave them: the stacks judge which they can take.
std::optional<Entry> noteMenuSavedStacks(LibraryServices &services, const QList<QUuid> &ids,
                                         QUndoStack *undo)
{
    const QList<SavedStackListing> stacks = services.librarySavedStacks();
    if (stacks.isEmpty())
        return std::nullopt;
    // One note already in a saved stack is enough to title the whole submenu as a move. Only the
    // title changes: each item makes the same call either way.
    const bool moves = std::ranges::any_of(
        ids, [&services](const QUuid &id) { return services.libraryNoteIsInSavedStack(id); });
    LibraryServices *host = &services;
    const QPointer<QUndoStack> history(undo);
    QList<Entry> items;
    for (const SavedStackListing &stack : stacks) {
        // tr fills in the count before arg puts in the name, so a "%n" typed in a stack's name is
        // left as it is.
        items.append(noteMenuAction(
            LibraryNoteActionsMenu::tr("%1 (%n)", nullptr, stack.noteCount).arg(stack.name),
            QStringLiteral("stack:") + stack.id.toString(QUuid::WithoutBraces),
            [host, ids, stackID = stack.id, history] {
                host->libraryAddNotesToSavedStack(ids, stackID, history.data());
            }));
    }
    return noteMenuSubmenu(moves ? LibraryNoteActionsMenu::tr("Move to Stack")
                                 : LibraryNoteActionsMenu::tr("Add to Stack"),
                           QStringLiteral("stacks"), std::move(items));
}

} // namespace

// `n` counts the records found and drives the labels, while open, delete and the saved-stack
// entries take the ids as given: of three ids, one without a record, the label says 2 and the host
// still gets three. The result is empty when no id has a record.
QList<LibraryMenuEntry> LibraryNoteActionsMenu::build(LibraryServices &services,
                                                      const QList<QUuid> &ids,
                                                      const LibrarySection &section, Host host,
                                                      QUndoStack *undo)
{
    NoteStore &store = services.libraryStore();
    QList<NoteRecord> notes;
    for (const QUuid &id : ids) {
        if (std::optional<NoteRecord> note = store.noteByID(id))
            notes.append(std::move(*note));
    }
    // From here on there is at least one note. The all_of tests below and in the folder items
    // would be true for an empty list.
    if (notes.isEmpty())
        return {};
    const int n = int(notes.size());
    const QList<QUuid> noteIDs = recordIDs(notes);
    LibraryServices *manager = &services;
    QList<Entry> entries;

    // Each closure that needs the host copies it, callbacks included, because the parameter is
    // gone once build returns.
    entries.append(noteMenuAction(n == 1 ? tr("Open on Desktop")
                                         : tr("Open %n Notes on Desktop", nullptr, n),
                                  QStringLiteral("open"), [host, ids] { host.onOpen(ids); }));
    if (n == 1) {
        const QUuid id = notes.first().id;
        entries.append(noteMenuAction(tr("Note Info"), QStringLiteral("noteInfo"),
                                      [host, manager, id] {
                                          host.onOpen({id});
                                          manager->libraryPresentNoteInfo(id);
                                      }));
    } else {
        entries.append(noteMenuAction(tr("Create Saved Stack…"), QStringLiteral("createStack"),
                                      [manager, ids] { manager->libraryConfirmCreateStack(ids); }));
        QList<NoteRecord> newestFirst = notes;
        // Newest change first, on a copy, so `notes` keeps the order given. The sort is stable:
        // notes changed at 9:00, 11:00 and 9:00 come out as second, first, third.
        std::ranges::stable_sort(newestFirst, [](const NoteRecord &a, const NoteRecord &b) {
            return b.modifiedAt < a.modifiedAt;
        });
        entries.append(noteMenuAction(tr("Open as Stack"), QStringLiteral("openAsStack"),
                                      [manager, stacked = recordIDs(newestFirst)] {
                                          manager->libraryOpenNotesAsStack(stacked);
                                      }));
    }
    if (std::optional<Entry> stacks = noteMenuSavedStacks(services, ids, undo))
        entries.append(std::move(*stacks));
    entries.append(noteMenuSeparator());

    // A mixed set is offered Favorite: with two of three pinned, choosing it pins the third and
    // skips the others. The direction is fixed here, so the choice matches its label even if the
    // notes change meanwhile.
    const bool allFavorite = std::ranges::all_of(notes, &NoteRecord::isPinned);
    entries.append(noteMenuAction(allFavorite ? tr("Unfavorite") : tr("Favorite"),
                                  QStringLiteral("favorite"),
                                  [manager, noteIDs, pinned = !allFavorite] {
                                      noteMenuSetFavorite(manager->libraryStore(), noteIDs, pinned);
                                  }));
    if (n == 1) {
        const NoteRecord &note = notes.first();
        // Copied out, since `note` refers into a list that is gone by the time the closures run.
        const QUuid id = note.id;
        if (note.isLocked) {
            entries.append(noteMenuAction(tr("Remove Lock…"), QStringLiteral("lock"),
                                          [manager, id] { manager->libraryRemoveLock(id); }));
        } else {
            entries.append(noteMenuAction(tr("Lock Note…"), QStringLiteral("lock"),
                                          [manager, id] { manager->libraryConfirmLockNote(id); }));
        }
        // Shown, but unavailable until reminders can be set from here.
        Entry reminder = noteMenuAction(tr("Set Reminder…"), QStringLiteral("reminder"), {});
        reminder.enabled = false;
        entries.append(reminder);
        entries.append(noteMenuAction(tr("Export As…"), QStringLiteral("export"),
                                      [manager, id] { manager->libraryExportNote(id); }));
    }
    entries.append(noteMenuSeparator());

    entries.append(noteMenuSubmenu(n == 1 ? tr("Add to Folder")
                                          : tr("Add %n Notes to Folder", nullptr, n),
                                   QStringLiteral("folders"),
                                   noteMenuFolderItems(services, notes, host.onNewFolder)));
    // Offered only where the shown section gives a folder id; the notes are taken out of that
    // folder alone.
    if (const std::optional<QUuid> folderID = section.folderId()) {
        entries.append(noteMenuAction(tr("Remove from Folder"), QStringLiteral("removeFromFolder"),
                                      [manager, noteIDs, id = *folderID] {
                                          manager->libraryStore().removeNotesFromFolder(noteIDs, id);
                                      }));
    }
    entries.append(noteMenuSubmenu(tr("Color"), QStringLiteral("colors"),
                                   noteMenuColorItems(services, notes, undo)));
    entries.append(noteMenuSeparator());

    // Locked notes are left out of archiving: with four notes, one locked, the label says 3 and
    // the host gets three ids. When all are locked the entry is missing. Delete, below, counts
    // locked notes too.
    QList<QUuid> archivable;
    for (const NoteRecord &note : std::as_const(notes)) {
        if (!note.isLocked)
            archivable.append(note.id);
    }
    if (!archivable.isEmpty()) {
        const int count = int(archivable.size());
        entries.append(noteMenuAction(count == 1 ? tr("Archive Note…")
                                                 : tr("Archive %n Notes…", nullptr, count),
                                      QStringLiteral("archive"),
                                      [host, archivable] { host.onArchive(archivable); }));
    }
    Entry remove = noteMenuAction(n == 1 ? tr("Delete Note…") : tr("Delete %n Notes…", nullptr, n),
                                  QStringLiteral("delete"), [host, ids] { host.onDelete(ids); });
    remove.destructive = true;
    entries.append(remove);
    return entries;
}
