/*
 * Chooses the notes one library section lists. Folder and unfiled sections ask the source's
 * callback, while the other listed categories pass on or filter its full note list. Recent edits
 * take a longer path: a time window, a newest-first sort, then the hold, which applies the limit.
 * The hold is the only state that outlives a call, so the order in which sections are listed
 * affects what Recently Edited shows next.
 */
#include "model/library/LibraryNotes.h"

#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySection.h"
#include "model/note/record/NoteRecord.h"

#include <algorithm>
#include <ranges>

namespace {

template<class Predicate>
QList<NoteRecord> libraryNotesWhere(const QList<NoteRecord> &notes, Predicate keep)
{
    QList<NoteRecord> kept;
    for (const NoteRecord &note : notes) {
        if (keep(note))
            kept.append(note);
    }
    return kept;
}

// Newest edit first; equal times keep the store's order.
QList<NoteRecord> libraryNotesRecentlyEdited(const QList<NoteRecord> &notes, Date now,
                                             LibraryRecentsHold &hold)
{
    // The bound is inclusive: a note edited exactly 2'592'000 seconds before `now` still counts.
    // There is no upper bound, so an edit time after `now` passes too.
    const Date cutOff = now.addingSeconds(-double(LibraryNoteLimits::recentlyEditedWindowSeconds));
    // Sorting pointers avoids moving whole records. They point into `notes`, which must stay
    // unchanged until the copies are made below.
    QList<const NoteRecord *> recent;
    for (const NoteRecord &note : notes) {
        if (note.contentEditedAt >= cutOff)
            recent.append(&note);
    }
    // The list is in store order already, so a stable sort breaks ties by store position.
    std::ranges::stable_sort(recent, [](const NoteRecord *a, const NoteRecord *b) {
        return a->contentEditedAt > b->contentEditedAt;
    });
    QList<NoteRecord> ordered;
    ordered.reserve(recent.size());
    for (const NoteRecord *note : std::as_const(recent))
        ordered.append(*note);
    // The hold gets the full window rather than the first 30, because it looks up held notes that
    // have slid past the limit.
    return hold.apply(ordered, LibraryNoteLimits::recentlyEditedLimit);
}

} // namespace

QList<NoteRecord> libraryNotes(const LibrarySection &section, const LibraryNoteSource &source,
                               Date now, LibraryRecentsHold &hold)
{
    using Kind = LibrarySection::Kind;
    // Leaving Recently Edited for another section drops the frozen order, so coming back starts
    // from a fresh sort.
    if (section.kind() != Kind::recentlyEdited)
        hold.release();

    switch (section.kind()) {
    case Kind::folder:
        // Calling an empty std::function throws, so a source without the callback gives an empty
        // list instead.
        return source.notesInFolder ? source.notesInFolder(section.folderId())
                                    : QList<NoteRecord>();
    case Kind::unfiled:
        return source.notesInFolder ? source.notesInFolder(std::nullopt) : QList<NoteRecord>();
    case Kind::all:
        return source.notes;
    case Kind::favorites:
        return libraryNotesWhere(source.notes,
                                 [](const NoteRecord &note) { return note.isPinned; });
    case Kind::reminders:
        return libraryNotesWhere(source.notes, [](const NoteRecord &note) {
            return std::ranges::any_of(note.reminders, &NoteReminder::isEnabled);
        });
    case Kind::locked:
        return libraryNotesWhere(source.notes,
                                 [](const NoteRecord &note) { return note.isLocked; });
    case Kind::recentlyEdited:
        return libraryNotesRecentlyEdited(source.notes, now, hold);
    case Kind::stacks:
    case Kind::recentlyDeleted:
    case Kind::archived:
        return {};
    }
    return {};
}
