#include "model/inline/InlineFootnote.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(InlineFootnote,
                             retainedMember("id", &InlineFootnote::id, &Identifier::make),
                             retainedMember("text", &InlineFootnote::text, QString()),
                             retainedMember("addedAt", &InlineFootnote::addedAt, &Date::now),
                             retainedOptional("isUnplaced", &InlineFootnote::isUnplaced))
