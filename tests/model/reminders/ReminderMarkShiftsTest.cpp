/*
 * Checks the position arithmetic for replacing a piece of note text with a reminder marker. One
 * function moves the stored anchor positions, one moves the inline keywords, and a third tells
 * whether a stored marker range still reads as its expected label. Locations and lengths count
 * UTF-16 units, as QString does.
 */
#include "model/inline/InlineKeyword.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/reminders/ReminderMarkShifts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TextReminderAnchorPosition positionAt(const QUuid &anchor, qint64 location, qint64 length)
{
    return TextReminderAnchorPosition{anchor, location, length, {}};
}

// Each keyword gets its own id, so a test can tell which ones were kept.
InlineKeyword keywordAt(qint64 location, qint64 length)
{
    InlineKeyword keyword;
    keyword.id = QUuid::createUuid();
    keyword.location = location;
    keyword.length = length;
    return keyword;
}

} // namespace

// A phrase of 12 characters at 10 replaced by a 5-character marker.
TEST(ReminderMarkShifts, PositionsAfterTheReplacementMoveAndTheAnchorTakesItsPlace)
{
    const QUuid anchor = QUuid::createUuid();
    const QUuid later = QUuid::createUuid();
    const QUuid inside = QUuid::createUuid();
    const QUuid before = QUuid::createUuid();
    // The text shrinks by 12 - 5 = 7, so the anchor at 30 moves to 23. The one inside the phrase
    // keeps its place, the marker's own anchor takes the new length of 5, and the result is sorted
    // by location although the input is not.
    const QList<TextReminderAnchorPosition> shifted = ReminderMarks::shiftedAnchorPositions(
        {positionAt(later, 30, 4), positionAt(inside, 12, 3), positionAt(anchor, 10, 12),
         positionAt(before, 8, 1)},
        10, 12, 10, 5, anchor);
    EXPECT_EQ(shifted, (QList<TextReminderAnchorPosition>{
                           positionAt(before, 8, 1), positionAt(anchor, 10, 5),
                           positionAt(inside, 12, 3), positionAt(later, 23, 4)}));

    // An anchor not there yet is added, in order.
    const QList<TextReminderAnchorPosition> added = ReminderMarks::shiftedAnchorPositions(
        {positionAt(later, 12, 2)}, 0, 12, 0, 1, anchor);
    // An anchor that starts exactly at the end of the replaced range counts as after it: 12 - 11 =
    // 1.
    EXPECT_EQ(added, (QList<TextReminderAnchorPosition>{positionAt(anchor, 0, 1),
                                                        positionAt(later, 1, 2)}));
}

TEST(ReminderMarkShifts, KeywordsOverlappingTheReplacementAreDropped)
{
    const InlineKeyword after = keywordAt(40, 4);
    const InlineKeyword inside = keywordAt(20, 3);
    const InlineKeyword endingAtTheStart = keywordAt(2, 8);
    const InlineKeyword acrossTheStart = keywordAt(8, 4);
    // The replaced range runs from 10 to 22. The keyword from 2 to 10 only touches it and stays,
    // while those from 20 to 23 and from 8 to 12 overlap it and go. Here the input order is kept,
    // with no sorting.
    const QList<InlineKeyword> shifted = ReminderMarks::shiftedInlineKeywords(
        {after, inside, endingAtTheStart, acrossTheStart}, 10, 12, 5);
    ASSERT_EQ(shifted.size(), 2);
    EXPECT_EQ(shifted.at(0).id, after.id);
    EXPECT_EQ(shifted.at(0).location, 33);
    EXPECT_EQ(shifted.at(1), endingAtTheStart);
}

TEST(ReminderMarkShifts, AMarkerIsCurrentOnlyAnchoredInsideTheTextAndReadingAsItsLabel)
{
    const QUuid anchor = QUuid::createUuid();
    // The bell takes two UTF-16 units, so the marker starts at 2 and is 7 long, and the whole text
    // has 11.
    const QString text = u"ab🔔 9:00cd"_s;
    struct Case
    {
        qint64 location;
        qint64 length;
        std::optional<QUuid> anchor;
        QString label;
        bool current;
    };
    // In the last row the label and length are both empty and would match, but location 12 is past
    // the end of the text. A range from 8 to 15 also runs over the end, and negative values are
    // refused.
    const Case cases[] = {
        {2, 7, anchor, u"🔔 9:00"_s, true},
        {2, 7, std::nullopt, u"🔔 9:00"_s, false},
        {2, 7, anchor, u"🔔 9:05"_s, false},
        {-1, 7, anchor, u"🔔 9:00"_s, false},
        {2, -1, anchor, u""_s, false},
        {8, 7, anchor, u"🔔 9:00"_s, false},
        {12, 0, anchor, u""_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReminderMarks::markerIsCurrent(text, c.location, c.length, c.anchor, c.label),
                  c.current)
            << c.location << " " << c.length;
}
