#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

struct CountdownBanner;

// Where the finish scheduler sends the desktop notices of countdowns: the complete list to
// announce after each sweep, and the withdrawal of a notice whose finish the program has shown
// itself.
class CountdownNotices
{
public:
    virtual ~CountdownNotices() = default;

    // `sealedNoteIDs`: locked notes whose countdowns cannot be read now; their requests stay.
    virtual void syncCountdownNotifications(const QList<CountdownBanner> &countdowns,
                                            const QSet<QUuid> &sealedNoteIDs) = 0;
    virtual void removeCountdownNotification(const QUuid &countdownID) = 0;
};
