#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QUuid>

// One keyword of a text: the smallest range covering every run of its identifier.
struct InlineKeywordRange
{
    QUuid id;
    TextRange range;

    bool operator==(const InlineKeywordRange &) const = default;
};
