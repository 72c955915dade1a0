#pragma once

#include "model/note/record/NoteRecord.h"

#include <QtCore/QList>
#include <QtCore/QSet>

// The repair every record gets when it enters the store: from the notes file, a recovery
// copy, a backup, or from outside (an import, a fetched copy). Values out of range are
// brought back silently; the caller writes the file only when something changed.
namespace NoteRepair {

// Schema version, opacities, font size and custom colour texts.
NoteRecord sanitized(NoteRecord record);
// A frame with a non-finite origin or an empty or non-finite size is brought back on screen;
// a small one grows to the least size of a note.
NoteRecord withRepairedFrame(NoteRecord record);
// Later code snippets and inline file chips that repeat an identifier are dropped.
NoteRecord withoutDuplicateEmbeddedItems(NoteRecord record);
// One record: all three.
NoteRecord repaired(NoteRecord record);

struct DedupedNotes
{
    QList<NoteRecord> notes;
    // The new identifiers of notes that had repeated an earlier note's identifier.
    QSet<QUuid> reidentified;
};

// One record per identifier, in order: a later record equal to the first holder is dropped,
// a different one is kept under a fresh identifier.
DedupedNotes dedupedByID(QList<NoteRecord> notes);
// Every record repaired, then deduplicated.
DedupedNotes repairedList(QList<NoteRecord> notes);

} // namespace NoteRepair
