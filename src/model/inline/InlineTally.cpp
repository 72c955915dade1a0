#include "model/inline/InlineTally.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(InlineTally, retainedMember("id", &InlineTally::id, &Identifier::make),
                             retainedMember("count", &InlineTally::count, qint64(0)))
