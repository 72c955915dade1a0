/*
 * Puts the notes a folder filter shows into fan order around a centre note and appends the hidden
 * ones. One pass indexes the notes and finds the visible ids, a second builds a duplicate-free
 * recency list, and FanOrdering balances that list. The result copies whole notes back out through
 * the index.
 */
#include "model/previews/fan/FanRecencyRebalancing.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/previews/OverviewNoteFilter.h"
#include "model/previews/fan/FanOrdering.h"
#include "model/values/RecordIDs.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace FanRecencyRebalancing {

std::optional<Rebalanced> rebalanced(const QList<NotePreview> &notes,
                                     const QList<NoteFolder> &folders,
                                     const QList<QUuid> &recencyOrderIDs,
                                     const std::optional<QUuid> &focusID,
                                     const FolderFilter &filter)
{
    const QSet<QUuid> existingFolderIDs = recordIDSet(folders);
    QHash<QUuid, const NotePreview *> notesByID;
    QSet<QUuid> visible;
    for (const NotePreview &note : notes) {
        // The first note with an id is the one kept. The pointers refer into `notes`, so that list
        // must stay unchanged until the result is built.
        if (!notesByID.contains(note.id))
            notesByID.insert(note.id, &note);
        if (OverviewNoteFilter::passesFolderFilter(filter, note.folderIDs, existingFolderIDs))
            visible.insert(note.id);
    }
    if (visible.isEmpty())
        return std::nullopt;

    QList<QUuid> recency;
    QSet<QUuid> listed;
    const auto list = [&](const QUuid &id) {
        if (visible.contains(id) && !listed.contains(id)) {
            recency.append(id);
            listed.insert(id);
        }
    };
    // Known recency goes first, then visible notes it lacks. With recency B, X, B and visible
    // notes A, B, the list becomes B, A.
    for (const QUuid &id : recencyOrderIDs)
        list(id);
    for (const NotePreview &note : notes)
        list(note.id);

    // `first()` has an element here: visible ids come from `notes`, and the loop above has listed
    // them.
    const QUuid center = focusID && visible.contains(*focusID) ? *focusID : recency.first();
    const QList<QUuid> balanced = FanOrdering::balancedAroundCenter(recency, center);

    Rebalanced result;
    result.notes.reserve(notes.size());
    for (const QUuid &id : balanced)
        result.notes.append(*notesByID.value(id));
    for (const NotePreview &note : notes) {
        if (!visible.contains(note.id))
            result.notes.append(note);
    }
    result.centerPosition = int(balanced.indexOf(center));
    return result;
}

} // namespace FanRecencyRebalancing
