#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class StackBubblePanel;

// What the stack controller keeps of the desktop's bubbles across all stacks: their panels,
// origins, slots, tucks and display handoffs. The bubbles read and write it.
struct StackBubbleRegistry
{
    struct ExpandedSlot
    {
        Point origin;
        std::optional<quint32> display;
    };
    QHash<QUuid, QPointer<StackBubblePanel>> noteBubblePanels;
    QSet<QUuid> pendingBubbleTuckNoteIDs;
    QHash<QUuid, quint64> bubbleTuckGenerations;
    QHash<QUuid, Point> noteBubbleOrigins;
    QHash<QUuid, ExpandedSlot> expandedBubbleSlots;
    QHash<QUuid, bool> noteBubbleFloats;
    QHash<QUuid, bool> noteBubbleAllSpaces;
    // By the identity of the bubble panel.
    QHash<const void *, Point> displacedBubbleHomes;
    bool bubbleMenuTracking = false;
    QHash<QUuid, qint64> bubbleDisplayHandoffGenerations;
    qint64 bubbleDisplayHandoffSequence = 0;
    double bubbleHoverSuppressedUntil = 0;

    // The note's remembered bubble origin; none without one, or when it is no number.
    std::optional<Point> rememberedOrigin(const QUuid &noteID) const
    {
        const auto origin = noteBubbleOrigins.constFind(noteID);
        if (origin == noteBubbleOrigins.cend() || !isFinite(*origin))
            return std::nullopt;
        return *origin;
    }
};
