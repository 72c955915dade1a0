/*
 * Orders notes by splitting them into those the manual order lists and the rest, sorting each part
 * and joining them. Without hand sorting the index stays empty, so every note lands in the second
 * part and is sorted by date.
 */
#include "model/note/FolderStackOrder.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>

namespace {

// A damaged stamp sorts as the oldest rather than breaking the ordering.
double folderStackModifiedKey(const NoteRecord &note)
{
    const double seconds = note.modifiedAt.secondsSinceReference();
    // NaN compares false with everything, which would break the strict ordering the sort requires.
    return std::isfinite(seconds) ? seconds : Date::distantPast().secondsSinceReference();
}

} // namespace

namespace FolderStackOrder {

QList<QUuid> ordered(const QList<NoteRecord> &notes, bool sortedByHand,
                     const QList<QUuid> &manualOrder)
{
    QHash<QUuid, qsizetype> manualIndex;
    // The lookup falls back to the current index, so a repeated identifier keeps its first place:
    // in A, B, A, note A stays at 0. Listed identifiers without a note add nothing to the result.
    if (sortedByHand)
        for (qsizetype index = 0; index < manualOrder.size(); ++index)
            manualIndex.insert(manualOrder[index], manualIndex.value(manualOrder[index], index));

    QList<const NoteRecord *> listed;
    QList<const NoteRecord *> rest;
    for (const NoteRecord &note : notes)
        (manualIndex.contains(note.id) ? listed : rest).append(&note);
    std::ranges::stable_sort(listed, [&manualIndex](const NoteRecord *a, const NoteRecord *b) {
        return manualIndex.value(a->id) < manualIndex.value(b->id);
    });
    std::ranges::stable_sort(rest, [](const NoteRecord *a, const NoteRecord *b) {
        return folderStackModifiedKey(*a) > folderStackModifiedKey(*b);
    });

    QList<QUuid> ids;
    ids.reserve(notes.size());
    for (const NoteRecord *note : std::as_const(listed))
        ids.append(note->id);
    for (const NoteRecord *note : std::as_const(rest))
        ids.append(note->id);
    return ids;
}

} // namespace FolderStackOrder
