#pragma once

#include <QtCore/QList>

struct NoteRecord;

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

// Keeps the first record of every identifier, in order.
QList<NoteRecord> dedupedByID(QList<NoteRecord> notes);
// Every record repaired, then duplicates dropped.
QList<NoteRecord> repairedList(QList<NoteRecord> notes);

} // namespace NoteRepair
