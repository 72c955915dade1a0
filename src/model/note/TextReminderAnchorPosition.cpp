#include "model/note/TextReminderAnchorPosition.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(
    TextReminderAnchorPosition,
    retainedMember("anchorID", &TextReminderAnchorPosition::anchorID, &Identifier::make),
    retainedMember("location", &TextReminderAnchorPosition::location, qint64(0)),
    retainedMember("length", &TextReminderAnchorPosition::length, qint64(0)))
