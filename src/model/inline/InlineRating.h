#pragma once

#include "model/values/Json.h"

#include <QtCore/QUuid>

// A star rating inside the note text: `value` whole stars of `maximum`, and a half star after
// them that only a rating below its maximum can show.
struct InlineRating
{
    static constexpr qint64 fewestStars = 1;
    static constexpr qint64 mostStars = 10;

    QUuid id;
    qint64 value = 0;
    bool hasHalfStar = false;
    qint64 maximum = 5;
    bool isGold = false;

    bool operator==(const InlineRating &) const = default;

    // A fresh identifier, no stars filled of five.
    static InlineRating make();

    // The value the rating shows: the whole stars, plus one half when it has a half star.
    double displayedValue() const;
    // The value snapped to half stars within 0...maximum; anything not a positive finite
    // number clears the rating.
    InlineRating withValue(double requested) const;
    // The maximum clamped to 1...10, the value kept within it.
    InlineRating withMaximum(qint64 requested) const;

    // The plain-text form: black stars, a half sign, white stars up to the maximum (1...10).
    static QString starText(qint64 maximum, double value);
};

MIRVO_DECLARE_JSON(InlineRating)
