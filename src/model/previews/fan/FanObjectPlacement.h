#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

struct NoteRecord;

// Puts a note's floating objects back beside its text when a card lays the body out again in a
// narrower column: one rectangle per object in body coordinates (the column's origin is (0, 0),
// y grows downwards), sized the way each kind is drawn, and the band of the body that text must
// avoid beside or below one of them.
namespace FanObjectPlacement {

struct ReconstructedObjectBody
{
    QUuid objectID;
    Rect rect;

    bool operator==(const ReconstructedObjectBody &) const = default;
};

// Kinds in a fixed order, each in its list's order. `textOrigin` is the note-window point that
// becomes (0, 0); `bodyWidth` the column's width. An object whose stored size or position is
// not finite is left out; stored positions are first held to ±1,000,000.
QList<ReconstructedObjectBody> reconstructedBodies(const NoteRecord &record, double bodyWidth,
                                                   Point textOrigin);

// The band text must avoid for an object at `rect`: beside it where one side has 80 points of
// room, across the whole width otherwise; from the top when the object starts within 24 points
// of it.
Rect textExclusionRect(const Rect &rect, double bodyWidth);

} // namespace FanObjectPlacement
