/*
 * Names the stored manual order of each list and cleans those orders against the notes and folders
 * that exist now. Cleaning first indexes notes and folders, then chooses one membership test per
 * key and runs the list's identifiers through it. The tests for all, unfiled and folder lists
 * mirror the cases of the folder filter, so a change to either side has to be made in both.
 */
#include "model/note/FolderNoteOrders.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

#include <QtCore/QSet>
#include <functional>

namespace FolderNoteOrders {

QString keyFor(const FolderFilter &filter)
{
    switch (filter.kind()) {
    case FolderFilter::Kind::all:
        return allNotesKey;
    case FolderFilter::Kind::unfiled:
        return unfiledKey;
    case FolderFilter::Kind::folder:
        // `pruned` parses this text back into an identifier, so the two forms must stay matched.
        return Identifier::text(*filter.folderID());
    }
    return allNotesKey;
}

Orders pruned(const Orders &orders, const QList<NoteRecord> &notes,
              const QList<NoteFolder> &folders)
{
    // The first note with an identifier counts.
    QHash<QUuid, const NoteRecord *> notesByID;
    // The index points into `notes`, which must not change during the call.
    for (const NoteRecord &note : notes)
        if (!notesByID.contains(note.id))
            notesByID.insert(note.id, &note);
    QSet<QUuid> folderIDs;
    for (const NoteFolder &folder : folders)
        folderIDs.insert(folder.id);

    Orders result;
    for (auto entry = orders.cbegin(); entry != orders.cend(); ++entry) {
        std::function<bool(const NoteRecord &)> belongs;
        if (entry.key() == allNotesKey) {
            belongs = [](const NoteRecord &) {
                return true;
            };
        } else if (entry.key() == favoritesKey) {
            belongs = [](const NoteRecord &note) {
                return note.isPinned;
            };
        } else if (entry.key() == unfiledKey) {
            belongs = [&](const NoteRecord &note) {
                return !note.folderIDs.intersects(folderIDs);
            };
        } else {
            const auto folder = Identifier::parse(entry.key());
            if (!folder || !folderIDs.contains(*folder))
                continue;
            // The identifier is captured by value because `folder` ends with this branch, before
            // the test is called.
            belongs = [id = *folder](const NoteRecord &note) {
                return note.folderIDs.contains(id);
            };
        }
        QList<QUuid> kept;
        QSet<QUuid> seen;
        for (const QUuid &id : entry.value()) {
            if (seen.contains(id))
                continue;
            // An order of A, B, A, C with C deleted comes out as A, B.
            seen.insert(id);
            const NoteRecord *note = notesByID.value(id);
            if (note && belongs(*note))
                kept.append(id);
        }
        if (!kept.isEmpty())
            result.insert(entry.key(), kept);
    }
    return result;
}

} // namespace FolderNoteOrders
