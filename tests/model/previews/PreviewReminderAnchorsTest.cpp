/*
 * Checks which words of a note its text reminders are anchored to, and how they are underlined in
 * a preview. A stored position selects a phrase in the note's text, and that phrase is then looked
 * up in the preview body, which may be shorter. Positions that do not fit the text must be passed
 * over.
 */
#include "model/note/record/NoteRecord.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/PreviewReminderAnchors.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Builds a note of 31 units with one reminder. The reminder and its position are tied together by
// the anchor's ID, so both must carry the same one.
NoteRecord anchoredNote(qint64 location, qint64 length)
{
    NoteRecord record;
    record.text = u"Call Anna, then call Anna again"_s;
    NoteReminder reminder;
    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}};
    record.reminders = {reminder};
    TextReminderAnchorPosition position;
    position.anchorID = reminder.anchor->id;
    position.location = location;
    position.length = length;
    record.textReminderAnchorPositions = {position};
    return record;
}

} // namespace

TEST(PreviewReminderAnchors, TheFirstOccurrenceIsUnderlinedInOrange)
{
    const NoteRecord record = anchoredNote(5, 4); // "Anna"
    const auto underlined =
        PreviewReminderAnchors::underliningReminderAnchors(record, std::nullopt, record.text);
    ASSERT_TRUE(underlined);
    EXPECT_EQ(underlined->attributesAt(5).get<Rgb>(TextAttribute::UnderlineColor),
              PreviewColors::reminderAnchorOrange);
    // The second "Anna" starts at 21 and must stay plain, even though it reads the same as the
    // anchored one.
    EXPECT_FALSE(underlined->attributesAt(21).contains(TextAttribute::UnderlineStyle));
    // A phrase the body no longer holds (cut off) underlines nothing.
    EXPECT_FALSE(PreviewReminderAnchors::underliningReminderAnchors(record, std::nullopt,
                                                                    u"Call An\u2026"_s));
}

TEST(PreviewReminderAnchors, PositionsOutsideTheTextAreSkippedWithoutOverflow)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    struct Case
    {
        qint64 location;
        // A length of 0 is refused too, and 30 + 2 = 32 lies just one unit past the end.
        qint64 length;
    };
    // Sums that wrap around in 64 bits would pass a "location + length <= size" test.
    for (const Case &c : {Case{2, most}, Case{most, most}, Case{most, 1}, Case{-1, 3},
                          Case{30, 2}, Case{0, 0}}) {
        EXPECT_TRUE(PreviewReminderAnchors::anchoredPhrases(anchoredNote(c.location, c.length))
                        .isEmpty())
            << c.location << " " << c.length;
    }
    // 27 + 4 = 31 is exactly the size of the text, so a range that touches the end is still valid.
    EXPECT_EQ(PreviewReminderAnchors::anchoredPhrases(anchoredNote(27, 4)), QStringList{u"gain"_s});
}
