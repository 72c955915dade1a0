#include "model/inline/InlineKeyword.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(InlineKeyword,
                             retainedMember("id", &InlineKeyword::id, &Identifier::make),
                             retainedMember("term", &InlineKeyword::term, QString()),
                             retainedMember("location", &InlineKeyword::location, qint64(0)),
                             retainedMember("length", &InlineKeyword::length, qint64(0)),
                             retainedMember("createdAt", &InlineKeyword::createdAt, &Date::now))
