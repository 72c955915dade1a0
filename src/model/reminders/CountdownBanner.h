#pragma once

#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct DesktopNotification;

// One countdown as its finish is announced: the card, the note that holds it and what the
// banner may show of them.
struct CountdownBanner
{
    QUuid id; // the countdown card
    QUuid noteID;
    std::optional<QString> title;
    QString noteTitle;
    bool isLocked = false;
    Date target;
    ReminderSound sound = ReminderSound::none;

    bool operator==(const CountdownBanner &) const = default;

    // "countdown-" and the card's identifier.
    QString notificationKey() const;
    // The card's title and "Finished · " with the note's title; a locked note shows neither.
    DesktopNotification notification() const;
};
