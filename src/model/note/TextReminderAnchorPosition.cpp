#include "model/note/TextReminderAnchorPosition.h"

#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"

#include <algorithm>

MIRVO_DEFINE_RETAINED_RECORD(
    TextReminderAnchorPosition,
    retainedMember("anchorID", &TextReminderAnchorPosition::anchorID, &Identifier::make),
    retainedMember("location", &TextReminderAnchorPosition::location, qint64(0)),
    retainedMember("length", &TextReminderAnchorPosition::length, qint64(0)))

QList<TextReminderAnchorPosition>
TextReminderAnchorPosition::collect(const AttributedText &text,
                                    const QList<TextReminderAnchorPosition> &known)
{
    QList<TextReminderAnchorPosition> positions;
    for (const ValueRun &run : text.valueRuns(TextAttribute::ReminderAnchor)) {
        const auto *value = std::get_if<QString>(&run.value);
        const QUuid anchor = value ? QUuid::fromString(*value) : QUuid();
        if (run.length <= 0 || anchor.isNull())
            continue;
        TextReminderAnchorPosition position{anchor, run.location, run.length, {}};
        const auto found = std::ranges::find(known, anchor, &TextReminderAnchorPosition::anchorID);
        if (found != known.cend())
            position.retained = found->retained;
        positions.append(position);
    }
    return positions;
}
