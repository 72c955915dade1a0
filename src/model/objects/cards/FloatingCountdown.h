#pragma once

#include "model/objects/cards/FloatingScaledCard.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A countdown card: the time left until a target instant, with the sound its finish plays; its
// body is 205 × 102 pt times the scale. Every value is held to its limits when read; members
// the program does not know are kept as read.
struct FloatingCountdown : FloatingScaledCard
{
    // Dates further than this from 2001 (about 101,000 years) read as unreadable.
    static constexpr double farthestDateSeconds = 3.2e12;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumScale = 0.75;
    static constexpr double maximumScale = 3;

    std::optional<QString> title;
    Date targetDate;
    ReminderSound finishSound = ReminderSound::none;
    // A read card without the member shows seconds; a new one starts without.
    bool showsSeconds = true;

    // Equality compares every member; a NaN scale or position equals nothing.
    bool operator==(const FloatingCountdown &other) const;

    // The scale the card is drawn at: 1 when not finite, else within 0.75 ... 3.
    static double heldScale(double scale);
    // A finite date within about 101,000 years of 2001.
    static bool isReadableDate(Date date);

    // An unreadable target is the moment the card was added.
    void settleAfterReading();
};

MIRVO_DECLARE_JSON(FloatingCountdown)
