#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

struct FloatingCountdown;
struct NoteRecord;

// How a note read from a shared note file becomes a note of this store, once it has its new
// identity: shared state taken off, numbers brought into range, links kept only between the
// notes that came together, and a window near the middle of the screen.
namespace ShareableImportedNotes {

// The window of the note at `index` of an import on the screen whose visible frame (y up) is
// `visible`: the stored size, at least 200 × 150 and at most the screen, centred and stepped
// 18 points right and down per note, the steps starting over after 8 notes.
Rect importedNoteFrame(qsizetype index, const Rect &frame, const Rect &visible);

// The first 20 countdowns, none of which plays a sound here.
QList<FloatingCountdown> importedCountdowns(const QList<FloatingCountdown> &countdowns);

// Readies the imported copy at `index`: `noteIDs` maps the bundle's note ids to the copies'.
// Only the first note is left open.
void prepareImportedNote(NoteRecord &note, qsizetype index, const QHash<QUuid, QUuid> &noteIDs,
                         const Rect &visibleFrame);

} // namespace ShareableImportedNotes
