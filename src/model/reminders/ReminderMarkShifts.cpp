/*
 * Carries a closed note's anchor positions and inline keywords across one text replacement, and
 * tests whether a marker needs rewriting. Both shift functions work on copies and return new
 * lists, moving what lies behind the range by the same difference in length.
 */
#include "model/reminders/ReminderMarkShifts.h"

#include "model/inline/InlineKeyword.h"
#include "model/note/TextReminderAnchorPosition.h"

#include <algorithm>

namespace ReminderMarks {

QList<TextReminderAnchorPosition>
shiftedAnchorPositions(const QList<TextReminderAnchorPosition> &positions, qint64 location,
                       qint64 oldLength, qint64 newLocation, qint64 newLength,
                       const std::optional<QUuid> &anchor)
{
    const qint64 delta = newLength - oldLength;
    QList<TextReminderAnchorPosition> shifted;
    shifted.reserve(positions.size() + 1);
    bool anchorPlaced = false;
    for (TextReminderAnchorPosition position : positions) {
        // Tested before the shift, so the anchor takes the new range wherever it stood and is not
        // moved a second time.
        if (anchor && position.anchorID == *anchor) {
            position.location = newLocation;
            position.length = newLength;
            anchorPlaced = true;
        } else if (position.location >= location + oldLength) {
            // Replacing 4 characters at 10 with 6 gives a delta of 2: a position at 14 moves to
            // 16, one at 13 stays.
            position.location = std::max<qint64>(0, position.location + delta);
        }
        shifted.append(std::move(position));
    }
    if (anchor && !anchorPlaced)
        shifted.append(TextReminderAnchorPosition{*anchor, newLocation, newLength, {}});
    std::ranges::stable_sort(shifted, {}, &TextReminderAnchorPosition::location);
    return shifted;
}

QList<InlineKeyword> shiftedInlineKeywords(const QList<InlineKeyword> &keywords, qint64 location,
                                           qint64 oldLength, qint64 newLength)
{
    const qint64 delta = newLength - oldLength;
    QList<InlineKeyword> shifted;
    shifted.reserve(keywords.size());
    for (InlineKeyword keyword : keywords) {
        // Touching is not overlapping: for an insertion at 10, a keyword ending at 10 stays, one
        // starting there moves, and one spanning it is dropped.
        if (keyword.location + keyword.length <= location) {
            shifted.append(std::move(keyword));
        } else if (keyword.location >= location + oldLength) {
            keyword.location += delta;
            shifted.append(std::move(keyword));
        }
    }
    return shifted;
}

bool markerIsCurrent(const QString &text, qint64 location, qint64 length,
                     const std::optional<QUuid> &anchor, const QString &label)
{
    // Subtracting after location is known to fit avoids the overflow that adding location and
    // length could cause.
    if (!anchor || location < 0 || length < 0 || text.size() < location ||
        text.size() - location < length)
        return false;
    return QStringView(text).mid(location, length) == label;
}

} // namespace ReminderMarks
