#pragma once

#include "model/objects/cards/FloatingScaledCard.h"

#include <QtCore/QUuid>

// A clicker card: a count that a tap moves by a step, with an optional goal and title; its body
// is 184 × 110 pt times the scale. Every value is held to its limits when read; members the
// program does not know are kept as read.
struct FloatingClicker : FloatingScaledCard
{
    static constexpr qint64 countLimit = 999'999'999;
    static constexpr qint64 maximumStep = 1'000'000;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumScale = 0.75;
    static constexpr double maximumScale = 3;

    std::optional<QString> title;
    qint64 count = 0;
    qint64 step = 1;
    qint64 startingValue = 0;
    std::optional<qint64> goal;
    bool tapIncreases = true;
    bool hapticsEnabled = true;

    // Equality compares every member; a NaN scale or position equals nothing.
    bool operator==(const FloatingClicker &other) const;

    // The scale the card is drawn at: 1 when not finite, else within 0.75 ... 3.
    static double heldScale(double scale);
};

MIRVO_DECLARE_JSON(FloatingClicker)

// A count, goal or starting value as the card shows it: grouped for the user's locale, with
// the minus sign U+2212 in place of a leading hyphen-minus.
QString formattedClickerNumber(qint64 number);
