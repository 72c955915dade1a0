#pragma once

#include <QtCore/QUuid>

// What a stacked note's badge row asks of whoever hosts it: the note's lock state, and the
// actions behind its badges. The host outlives the row.
class StackPeekBadgeStripOwner
{
public:
    virtual ~StackPeekBadgeStripOwner() = default;

    // The locked note is open now (the owner authenticated and it was not sealed since).
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;
    // Each runs once the click is over: its effect may take the row down.
    virtual void unpinNote(const QUuid &noteID) = 0;
    virtual void openNoteReminders(const QUuid &noteID) = 0;
    virtual void relockNote(const QUuid &noteID) = 0;
    virtual void unlockNote(const QUuid &noteID) = 0;
};
