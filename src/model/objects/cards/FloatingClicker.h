#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A clicker card: a count that a tap moves by a step, with an optional goal and title. Every
// value is held to its limits when read; members the program does not know are kept as read.
struct FloatingClicker : FloatingObjectBase
{
    static constexpr qint64 countLimit = 999'999'999;
    static constexpr qint64 maximumStep = 1'000'000;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumScale = 0.75;
    static constexpr double maximumScale = 3;
    // A card the program makes writes every member, defaults included.
    static constexpr bool writesEveryMemberWhenMade = true;

    std::optional<QString> title;
    qint64 count = 0;
    qint64 step = 1;
    qint64 startingValue = 0;
    std::optional<qint64> goal;
    bool tapIncreases = true;
    bool hapticsEnabled = true;
    Date addedAt;
    // The card's body is 184 × 110 pt times the scale.
    double scale = 1;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    RetainedJson retained;

    // Equality compares every member; a NaN scale or position equals nothing.
    bool operator==(const FloatingClicker &other) const;

    // The scale the card is drawn at: 1 when not finite, else within 0.75 ... 3.
    static double heldScale(double scale);
};

MIRVO_DECLARE_JSON(FloatingClicker)

// A count, goal or starting value as the card shows it: grouped for the user's locale, with
// the minus sign U+2212 in place of a leading hyphen-minus.
QString formattedClickerNumber(qint64 number);
