#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

struct NoteRecord;

// The rules of the note picker that makes or fills a stack: which notes it lists and in what
// order, which requested notes start ticked, when its confirm button works, the order of the
// ids it hands back and the tint of a ticked row. A note is known here by its id and the title
// the user sees.
namespace StackNotePickerRules {

struct TitledNote
{
    QUuid id;
    QString title;

    bool operator==(const TitledNote &) const = default;
};

// Stable: equal titles keep the given order.
void sortByTitle(QList<TitledNote> &notes);

// The notes listed, from the store's notes in their order: the destination's members left out,
// only titles holding `query` (as typed; "" keeps all, case, diacritics and width ignored), in
// title order.
QList<TitledNote> candidates(QList<TitledNote> storeNotes, const QSet<QUuid> &members,
                             QStringView query);

// The requested ids that start ticked: those listed when the sheet opens.
QSet<QUuid> preselection(const QList<QUuid> &requested, const QList<TitledNote> &listed);

// More ticked notes than a stack holds, counting the destination's members.
bool exceedsCapacity(qsizetype selectedCount, qsizetype memberCount);
// A new stack needs two notes, an existing one at least one more, and neither more than a stack
// holds.
bool canConfirm(bool addsToStack, qsizetype selectedCount, qsizetype memberCount);

// The ticked ids handed back: the requested ones first in the request's order, then the others
// in title order of all the store's notes (`sortedNotes`). A ticked id that is neither
// requested nor among those notes is left out.
QList<QUuid> pickedIDs(const QList<QUuid> &requested, const QList<TitledNote> &sortedNotes,
                       const QSet<QUuid> &selection);

// The colour a ticked row is highlighted in, before its opacity: a custom colour's border, else
// the palette colour's accent; a hex text that is not six digits gives grey.
Rgb rowTint(const NoteRecord &note);

} // namespace StackNotePickerRules
