#include "model/inline/InlineRating.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(InlineRating,
                             retainedMember("id", &InlineRating::id, &Identifier::make),
                             retainedMember("value", &InlineRating::value, qint64(0)),
                             retainedMember("hasHalfStar", &InlineRating::hasHalfStar, false),
                             retainedMember("maximum", &InlineRating::maximum, qint64(5)),
                             retainedMember("isGold", &InlineRating::isGold, false))
