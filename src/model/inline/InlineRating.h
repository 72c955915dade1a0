#pragma once

#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A star rating inside the note text. Its own rules come with the inline items; until then the
// members below are modelled and the rest of its object is kept as read.
struct InlineRating
{
    QUuid id;
    qint64 value = 0;
    bool hasHalfStar = false;
    qint64 maximum = 5;
    bool isGold = false;
    RetainedJson retained;

    bool operator==(const InlineRating &other) const;
};

MIRVO_DECLARE_JSON(InlineRating)
