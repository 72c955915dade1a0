#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A countdown card: the time left until a target instant, with the sound its finish plays.
// Every value is held to its limits when read; members the program does not know are kept as
// read.
struct FloatingCountdown : FloatingObjectBase
{
    // Dates further than this from 2001 (about 101,000 years) read as unreadable.
    static constexpr double farthestDateSeconds = 3.2e12;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumScale = 0.75;
    static constexpr double maximumScale = 3;
    // A card the program makes writes every member, defaults included.
    static constexpr bool writesEveryMemberWhenMade = true;

    std::optional<QString> title;
    Date targetDate;
    ReminderSound finishSound = ReminderSound::none;
    // A read card without the member shows seconds; a new one starts without.
    bool showsSeconds = true;
    Date addedAt;
    // The card's body is 205 × 102 pt times the scale.
    double scale = 1;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    RetainedJson retained;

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
