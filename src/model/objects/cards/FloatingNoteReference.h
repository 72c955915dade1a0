#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A card that opens another note of the store (a note embed).
struct FloatingNoteReference : PlacedFloatingObject
{
    // The note the card opens; a note the store does not hold makes a "Missing note" card.
    QUuid targetNoteID;
    Date addedAt;
    // None: sized to the target note's title, 44 points high.
    std::optional<double> widthPoints;
    std::optional<double> heightPoints;
    std::optional<QString> caption;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingNoteReference &other) const;
};

template<> struct Json<FloatingNoteReference> : FloatingObjectRecord<FloatingNoteReference>
{};
