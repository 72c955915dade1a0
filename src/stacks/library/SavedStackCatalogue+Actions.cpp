/*
 * Carries out the library's actions on saved stacks and their bookmark copies. Changes to stack
 * membership first persist the live stacks, so they start from the latest state, then build a
 * complete new entry list and hand it to applyLibraryStackChange. Bookmarks go through
 * commitBookmarks and names through storeStackName; both put the old value back when the save
 * fails, and an undo step is pushed only after a successful save. Failures come back as
 * SavedStackError values, which the confirm functions turn into alerts.
 */
#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/stacks/saved/UpdatedStackEntries.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/library/AppliedChangeCommand.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/persistence/StackPersistence.h"
#include "store/NoteStore.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtGui/QUndoStack>
#include <algorithm>
#include <utility>

namespace {

using Entry = StackPersistenceFile::Entry;

// The name as stored: trimmed of white space and line breaks, with 1 to 60 characters as the
// user sees them (an emoji or a letter with its marks is one); none otherwise.
std::optional<QString> validStackName(const QString &name)
{
    QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(name);
    // Counted after trimming, so a name of nothing but spaces has length 0 and is refused.
    const qsizetype length = TextCharacters::graphemeCount(trimmed);
    if (length < 1 || length > SavedStackCatalogue::stackNameLimit)
        return std::nullopt;
    return trimmed;
}

// "Untitled Stack", else the first of "Untitled Stack 2", "Untitled Stack 3", … no entry shows.
QString uniqueUntitledName(const QSet<QString> &taken)
{
    const QString base = SavedStackCatalogue::tr("Untitled Stack");
    QString name = base;
    // With "Untitled Stack" and "Untitled Stack 2" taken, the loop tries 2, then stops at 3. It
    // ends because the set of taken names is finite.
    for (int number = 2; taken.contains(name); ++number)
        name = QStringLiteral("%1 %2").arg(base).arg(number);
    return name;
}

// Asks at the pointer; on the first button the work runs a turn later, while the catalogue
// lives, and a failure is shown.
template<class Work>
void confirmThenRun(SavedStackCatalogue &catalogue, const QString &objectName,
                    const QString &message, const QString &informative, const QString &action,
                    Work work)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = message;
    request.informativeText = informative;
    request.buttons = {action, SavedStackCatalogue::tr("Cancel")};
    // A guarded pointer, because the alert can still be open when the catalogue is destroyed.
    const QPointer<SavedStackCatalogue> self(&catalogue);
    presentStackAlert(request, objectName, catalogue.room.windows.alertAnchor(), nullptr,
                      [self, work = std::move(work)](int response) {
                          if (!self || response != AnchoredAlert::firstButtonResponse)
                              return;
                          // The catalogue is checked again inside the posted work, as it can go
                          // away in the turn between the answer and the run.
                          self->room.windows.scheduler().post(self, [self, work] {
                              if (!self)
                                  return;
                              if (const auto done = work(*self); !done)
                                  presentStackUpdateError(done.error());
                          });
                      });
}

} // namespace

void SavedStackCatalogue::confirmCreateStack(const QList<QUuid> &noteIDs)
{
    // This counts ids as given. A list naming the same note twice passes here and is refused by
    // createStack once repeats are dropped.
    if (noteIDs.size() < 2)
        return;
    // Taken before the alert opens, since another note may be key by the time the user answers.
    // The pointer reads as null if the undo stack is gone by then.
    const QPointer<QUndoStack> undoStack = room.windows.keyNoteUndoStack();
    confirmThenRun(*this, QStringLiteral("createStackConfirmation"), tr("Create Stack"),
                   tr("The selected notes will move into a stack. The new stack will stay closed "
                      "in the Library."),
                   tr("Create Stack"), [noteIDs, undoStack](SavedStackCatalogue &catalogue) {
                       return catalogue.createStack(noteIDs, undoStack);
                   });
}

void SavedStackCatalogue::confirmMoveNotes(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                           QUndoStack *undoStack)
{
    // Only notes that would leave a different stack call for a question. Loose notes and notes
    // already in the target do not, and such a move runs at once.
    const bool leavesAnotherStack =
        std::any_of(noteIDs.cbegin(), noteIDs.cend(), [&](const QUuid &id) {
            const std::optional<Entry> holder = room.savedStacks.entryContainingNote(id);
            return holder && holder->id != stackID;
        });
    if (!leavesAnotherStack) {
        if (const auto moved = moveNotes(noteIDs, stackID, undoStack); !moved)
            presentStackUpdateError(moved.error());
        return;
    }
    const std::optional<Entry> target = room.savedStacks.entryWithID(stackID);
    // If the target no longer exists the alert still opens, with an empty name above its text.
    const QString targetName =
        target ? savedStackDisplayName(*target, peers.folderNameLookup()) : QString();
    const QPointer<QUndoStack> undo(undoStack);
    confirmThenRun(*this, QStringLiteral("moveNotesConfirmation"), tr("Move Notes"),
                   targetName + QStringLiteral("\n\n") +
                       tr("Notes already in another stack will move to this stack."),
                   tr("Move Notes"), [noteIDs, stackID, undo](SavedStackCatalogue &catalogue) {
                       return catalogue.moveNotes(noteIDs, stackID, undo);
                   });
}

QList<QUuid> SavedStackCatalogue::availableNoteIDs(const StackPersistenceFile::Entry &entry) const
{
    // Filters a copy, so the entry keeps the ids of notes the store does not have.
    QList<QUuid> available = entry.orderedNoteIDs;
    available.removeIf(
        [&store = room.windows.store()](const QUuid &id) { return !store.noteExists(id); });
    return available;
}

QList<QUuid> SavedStackCatalogue::liveNoteIDs(const StackPersistenceFile::Entry &entry) const
{
    return uuidsUniquedPreservingOrder(availableNoteIDs(entry));
}

std::expected<void, SavedStackError> SavedStackCatalogue::moveNotes(const QList<QUuid> &noteIDs,
                                                                    const QUuid &stackID,
                                                                    QUndoStack *undoStack)
{
    // The update below is computed from the catalogue's entries, so the live stacks' state has to
    // reach them first.
    persistStacksNow();
    const auto updated = updatedStackEntries(noteIDs, stackID, room.savedStacks.entries());
    if (!updated)
        return std::unexpected(updated.error());
    // A move that changes nothing succeeds here, without a library change or an undo step.
    if (*updated == room.savedStacks.entries())
        return {};
    return applyLibraryStackChange({.entries = *updated,
                                    .noteIDs = QSet<QUuid>(noteIDs.cbegin(), noteIDs.cend()),
                                    .actionName = tr("Move Notes"),
                                    .undoStack = undoStack});
}

std::expected<QUuid, SavedStackError> SavedStackCatalogue::createStack(const QList<QUuid> &noteIDs,
                                                                       QUndoStack *undoStack)
{
    // Repeats are dropped before counting, so both the minimum of two and stackMemberLimit apply
    // to distinct notes.
    const QList<QUuid> ids = uuidsUniquedPreservingOrder(noteIDs);
    if (ids.size() < 2)
        return std::unexpected(SavedStackError::unavailable());
    if (ids.size() > stackMemberLimit)
        return std::unexpected(SavedStackError::capacity());
    persistStacksNow();

    // Collects the names as displayed, so what an unnamed stack shows in the library is also
    // avoided.
    QSet<QString> takenNames;
    for (const Entry &entry : room.savedStacks.entries())
        takenNames.insert(savedStackDisplayName(entry, peers.folderNameLookup()));
    const QDateTime now = room.windows.scheduler().clock().now().toQDateTime();
    Entry created;
    created.id = QUuid::createUuid();
    created.name = uniqueUntitledName(takenNames);
    created.ordinal = peers.nextStackOrdinal();
    created.createdAt = now;
    created.lastUsedAt = now;
    QList<Entry> entries = room.savedStacks.entries();
    // The new entry joins without members; updatedStackEntries then receives its id as the place
    // for the notes. Nothing reaches the catalogue until the change is applied, so an error up to
    // there leaves no empty stack behind.
    entries.append(created);

    const auto updated = updatedStackEntries(ids, created.id, entries);
    if (!updated)
        return std::unexpected(updated.error());
    // The new stack stays closed in the library: the change takes its notes' windows away.
    if (const auto applied =
            applyLibraryStackChange({.entries = *updated,
                                     .noteIDs = QSet<QUuid>(ids.cbegin(), ids.cend()),
                                     .actionName = tr("Create Stack"),
                                     .undoStack = undoStack});
        !applied)
        return std::unexpected(applied.error());
    return created.id;
}

std::expected<void, SavedStackError> SavedStackCatalogue::unstackStacks(const QSet<QUuid> &stackIDs,
                                                                        QUndoStack *undoStack)
{
    persistStacksNow();
    QList<Entry> entries = room.savedStacks.entries();
    // Ids that match no entry are passed over, so a stack that has gone meanwhile does not stop
    // the others from being unstacked.
    entries.removeIf([&](const Entry &entry) { return stackIDs.contains(entry.id); });
    return applyLibraryStackChange(
        {.entries = entries, .actionName = tr("Unstack Notes"), .undoStack = undoStack});
}

std::expected<void, SavedStackError> SavedStackCatalogue::saveStack(const QUuid &stackID,
                                                                    QUndoStack *undoStack)
{
    persistStacksNow();
    // Asked after persisting and before anything is read, so a busy stack is not copied.
    if (room.registry.savedStackOpening().isStackBusy(stackID))
        return std::unexpected(SavedStackError::busy());
    const std::optional<Entry> source = room.savedStacks.entryWithID(stackID);
    if (!source)
        return std::unexpected(SavedStackError::changed());
    // A reference, and the iterator found below points into it, so the bookmark list must not be
    // replaced before the last use of that iterator.
    const QList<Entry> &bookmarks = room.savedStacks.bookmarks();
    const auto earlier = std::find_if(bookmarks.cbegin(), bookmarks.cend(), [&](const Entry &copy) {
        return copy.bookmarkSourceID == stackID;
    });
    const bool hasEarlier = earlier != bookmarks.cend();
    const QDateTime now = room.windows.scheduler().clock().now().toQDateTime();

    // Saving again refreshes the one copy of the stack, keeping its id, name and age.
    Entry copy;
    // Reusing the id is what makes this a refresh: the list built below drops the bookmark with
    // the same id.
    copy.id = hasEarlier ? earlier->id : QUuid::createUuid();
    copy.bookmarkSourceID = stackID;
    copy.orderedNoteIDs = source->orderedNoteIDs;
    // An earlier copy with an absent or empty name takes the stack's displayed name instead.
    copy.name = hasEarlier && !earlier->name.value_or(QString()).isEmpty()
                    ? *earlier->name
                    : savedStackDisplayName(*source, peers.folderNameLookup());
    copy.membersFloatOnTop = source->membersFloatOnTop;
    copy.membersGluedToDesktop = source->membersGluedToDesktop;
    copy.membersShowOnAllSpaces = source->membersShowOnAllSpaces;
    copy.ordinal = source->ordinal;
    copy.memberEditSizes = source->memberEditSizes;
    copy.createdAt = hasEarlier && earlier->createdAt ? *earlier->createdAt : now;
    copy.lastUsedAt = now;

    QList<Entry> updated = bookmarks;
    // Removes the earlier copy if there is one; a new id matches nothing. Either way the saved
    // copy ends up last: with A, B and C, saving A's stack again gives B, C, A.
    updated.removeIf([&](const Entry &bookmark) { return bookmark.id == copy.id; });
    updated.append(copy);
    return commitBookmarks(updated, undoStack, tr("Save Stack"));
}

std::expected<void, SavedStackError>
SavedStackCatalogue::commitBookmarks(const QList<StackPersistenceFile::Entry> &bookmarks,
                                     QUndoStack *undoStack, const QString &actionName)
{
    // Tested before the list is touched, so a refusal needs nothing put back.
    if (room.registry.stackPersistence().stackWritesRefused())
        return std::unexpected(SavedStackError::save(QString()));
    // A copy, not a reference, because it must outlive setBookmarks: both the failure path and the
    // undo step need the earlier list.
    const QList<Entry> old = room.savedStacks.bookmarks();
    if (bookmarks == old)
        return {};
    room.savedStacks.setBookmarks(bookmarks);
    persistStacksNow();
    if (const std::optional<QString> error = room.savedStacks.saveError()) {
        // Memory goes back to the earlier list, so the library does not show a bookmark change
        // that was not saved.
        room.savedStacks.setBookmarks(old);
        return std::unexpected(SavedStackError::save(*error));
    }
    if (!undoStack)
        return {};

    const QPointer<SavedStackCatalogue> self(this);
    // Each direction names the list it expects and the list it restores. Undo expects the new
    // bookmarks and restores the old ones; redo expects the old and restores the new.
    undoStack->push(
        new AppliedChangeCommand(actionName, [self, old, bookmarks, actionName](bool undoing) {
            if (!self)
                return false;
            return self->undoBookmarkChange({.current = undoing ? bookmarks : old,
                                             .restored = undoing ? old : bookmarks,
                                             .actionName = actionName});
        }));
    return {};
}

std::expected<void, SavedStackError> SavedStackCatalogue::renameBookmark(const QUuid &bookmarkID,
                                                                         const QString &name,
                                                                         QUndoStack *undoStack)
{
    const std::optional<QString> valid = validStackName(name);
    if (!valid)
        return std::unexpected(SavedStackError::name());
    // Edits a local copy; the stored list changes only through commitBookmarks, which can still
    // refuse.
    QList<Entry> bookmarks = room.savedStacks.bookmarks();
    const auto copy = std::find_if(bookmarks.begin(), bookmarks.end(), [&](const Entry &bookmark) {
        return bookmark.id == bookmarkID;
    });
    if (copy == bookmarks.end())
        return std::unexpected(SavedStackError::changed());
    copy->name = *valid;
    return commitBookmarks(bookmarks, undoStack, tr("Rename Stack"));
}

namespace {

// Gives the stack the stored name (none: it follows its folder, else its number) in the
// catalogue and on the desktop and writes the stacks file; put back when the write fails. With
// `required`, only while the entry holds that name. Gives the name the entry held.
std::expected<std::optional<QString>, SavedStackError>
storeStackName(SavedStackCatalogue &catalogue, const QUuid &stackID,
               const std::optional<QString> &name,
               const std::optional<std::optional<QString>> &required = std::nullopt)
{
    catalogue.persistStacksNow();
    std::optional<Entry> entry = catalogue.room.savedStacks.entryWithID(stackID);
    // The outer optional says whether there is a condition, the inner one is the name itself. An
    // outer value holding none therefore demands that the stack be unnamed, while leaving
    // `required` out accepts any name.
    if (!entry || (required && entry->name != *required))
        return std::unexpected(SavedStackError::changed());
    if (catalogue.room.registry.stackPersistence().stackWritesRefused())
        return std::unexpected(SavedStackError::save(QString()));
    const Entry before = *entry;
    entry->name = name;
    catalogue.room.savedStacks.upsert(*entry);
    // The live stack is renamed along with its entry before the write, because persisting takes in
    // the live stacks' state and could bring the old name back. A stack that is not live needs
    // only the entry.
    NoteStack *live = catalogue.room.registry.liveStack(stackID);
    const std::optional<QString> liveBefore = live ? live->name : std::nullopt;
    if (live)
        live->name = name;
    catalogue.persistStacksNow();
    if (const std::optional<QString> error = catalogue.room.savedStacks.saveError()) {
        // Entry and live stack go back together, so the two do not disagree after a failed write.
        catalogue.room.savedStacks.upsert(before);
        if (live)
            live->name = liveBefore;
        return std::unexpected(SavedStackError::save(*error));
    }
    // The visible parts are refreshed only once the write has succeeded, so a failed rename is
    // never drawn.
    if (live) {
        catalogue.room.registry.stackChrome().refreshStackChrome(*live, 0, true);
        catalogue.room.registry.stackCollapsing().configureStackBubbleView(*live);
    }
    return before.name;
}

} // namespace

std::expected<void, SavedStackError>
SavedStackCatalogue::renameStack(const QUuid &stackID, const QString &name, QUndoStack *undoStack)
{
    const std::optional<QString> valid = validStackName(name);
    if (!valid)
        return std::unexpected(SavedStackError::name());
    const auto stored = storeStackName(*this, stackID, valid);
    if (!stored)
        return std::unexpected(stored.error());
    // The stored name goes back, absent included, so an unnamed stack follows its folder again.
    const std::optional<QString> previous = *stored;
    // Storing the name the stack already had succeeds but leaves no undo step.
    if (!undoStack || previous == valid)
        return {};
    const QPointer<SavedStackCatalogue> self(this);
    undoStack->push(new AppliedChangeCommand(tr("Rename Stack"), [self, stackID, previous,
                                                                  after = valid](bool undoing) {
        if (!self)
            return false;
        // Each direction runs only while the name is the one its opposite left. After renaming
        // "Work" to "Home", undo needs "Home" to be in place before it restores "Work"; a later
        // rename by other means makes it fail.
        const auto restored =
            storeStackName(*self, stackID, undoing ? previous : after, undoing ? after : previous);
        if (!restored)
            presentStackUpdateError(restored.error());
        // False makes the command obsolete, so a step that failed is not offered again.
        return restored.has_value();
    }));
    return {};
}

std::expected<QUuid, SavedStackError> SavedStackCatalogue::openBookmark(const QUuid &bookmarkID,
                                                                        QUndoStack *undoStack)
{
    persistStacksNow();
    const QList<Entry> &bookmarks = room.savedStacks.bookmarks();
    const auto found = std::find_if(bookmarks.cbegin(), bookmarks.cend(),
                                    [&](const Entry &copy) { return copy.id == bookmarkID; });
    if (found == bookmarks.cend())
        return std::unexpected(SavedStackError::changed());
    // Copied out of the list, since the changes below may replace the bookmarks that the iterator
    // points into.
    const Entry copy = *found;
    const QList<QUuid> live = liveNoteIDs(copy);
    // With none of its notes in the store there is nothing to open.
    if (live.isEmpty())
        return std::unexpected(SavedStackError::unavailable());
    // A note neither in the store nor deleted is still loading; deleted ones are left out.
    NoteStore &store = room.windows.store();
    const QSet<QUuid> &deleted = store.syncBookkeeping().deletedNoteIDs;
    if (std::any_of(copy.orderedNoteIDs.cbegin(), copy.orderedNoteIDs.cend(), [&](const QUuid &id) {
            return !store.noteExists(id) && !deleted.contains(id);
        }))
        return std::unexpected(SavedStackError::unavailable());

    const QList<Entry> &entries = room.savedStacks.entries();
    // An entry with the same notes in the same order is reopened rather than duplicated. Order
    // counts: a stack of A, B does not match a bookmark whose notes are B, A. This path changes no
    // membership and pushes no undo step.
    if (const auto same =
            std::find_if(entries.cbegin(), entries.cend(),
                         [&](const Entry &entry) { return entry.orderedNoteIDs == live; });
        same != entries.cend()) {
        // Kept by value, because opening the stack may change the entries that the iterator points
        // into.
        const QUuid existing = same->id;
        if (room.registry.savedStackOpening().isStackBusy(existing))
            return std::unexpected(SavedStackError::busy());
        room.registry.savedStackOpening().openSavedStack(existing, false, std::nullopt);
        markBookmarkUsed(bookmarkID);
        return existing;
    }

    const QDateTime now = room.windows.scheduler().clock().now().toQDateTime();
    Entry opened;
    opened.id = QUuid::createUuid();
    opened.name = copy.name;
    opened.membersFloatOnTop = copy.membersFloatOnTop;
    opened.membersGluedToDesktop = copy.membersGluedToDesktop;
    opened.membersShowOnAllSpaces = copy.membersShowOnAllSpaces;
    opened.ordinal = peers.nextStackOrdinal();
    opened.memberEditSizes = copy.memberEditSizes;
    opened.createdAt = now;
    opened.lastUsedAt = now;
    opened.closedMemberIDs = QList<QUuid>();
    QList<Entry> withOpened = entries;
    withOpened.append(opened);
    // Only the notes still in the store go in, in the bookmark's order.
    const auto updated = updatedStackEntries(live, opened.id, withOpened);
    if (!updated)
        return std::unexpected(updated.error());
    // The change must be applied before openSavedStack runs, since that looks for the stack by its
    // new id. On failure the bookmark is not marked as used.
    if (const auto applied =
            applyLibraryStackChange({.entries = *updated,
                                     .noteIDs = QSet<QUuid>(live.cbegin(), live.cend()),
                                     .actionName = tr("Open Saved Stack"),
                                     .undoStack = undoStack,
                                     .bookmarkLink = BookmarkLink{bookmarkID, opened.id}});
        !applied)
        return std::unexpected(applied.error());
    room.registry.savedStackOpening().openSavedStack(opened.id, false, std::nullopt);
    markBookmarkUsed(bookmarkID);
    return opened.id;
}

void SavedStackCatalogue::closeSavedStack(const QUuid &stackID)
{
    // A busy stack is left as it is, without an alert.
    if (room.registry.savedStackOpening().isStackBusy(stackID))
        return;
    const std::optional<Entry> entry = room.savedStacks.entryWithID(stackID);
    if (!entry)
        return;
    // A live stack is closed as a whole, and the return keeps its notes from being closed one by
    // one as well.
    if (NoteStack *live = room.registry.liveStack(stackID)) {
        room.registry.savedStackOpening().closeStack(*live);
        return;
    }
    // The entry is a copy, so closing windows can change the catalogue without disturbing this
    // loop. Notes without a visible window are skipped.
    for (const QUuid &noteID : entry->orderedNoteIDs) {
        if (room.windows.isNoteWindowVisible(noteID))
            room.windows.closeNoteFromLibrary(noteID);
    }
}
