#pragma once

#include "model/previews/fan/FanOrdering.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

struct FloatingImage;
struct NoteRecord;

// The fan order of a list of notes: each note described as a fan candidate (how much content
// it has, when it was last touched, where it sits in a stack) and the records put in the order
// the fan deals them.
namespace FanNoteOrder {

// One stack as the ordering sees it: its id and its members, front member first.
struct StackMembers
{
    QUuid stackID;
    QList<QUuid> orderedNoteIDs;
};

struct StackPlace
{
    QUuid stackID;
    qint64 position = 0;

    bool operator==(const StackPlace &) const = default;
};

// A locked note is substantive unopened. Untouched default images count as none; then text,
// images, embedded content or reminders make a note substantive, a placeholder title a blank
// draft, any other title titled only.
FanOrdering::ContentTier contentTier(const NoteRecord &record,
                                     const QList<FloatingImage> &defaultImages);

// Each note's first stack in the given order, with its index there.
QHash<QUuid, StackPlace> stackPlaces(const QList<StackMembers> &stacks);

// The records in fan order. A note's last view is its unsaved live time when there is one,
// else its record's. When two records share an id the first one is kept.
QList<NoteRecord> ordered(const QList<NoteRecord> &records,
                          const QHash<QUuid, Date> &liveLastViewed,
                          const QList<FloatingImage> &defaultImages,
                          const QList<StackMembers> &stacks);

} // namespace FanNoteOrder
