/*
 * Replaces a phrase in a stored note with a short marker and checks that everything tied to text
 * positions still fits. The edit changes the record in place and returns the marker's range, or
 * returns nothing and leaves the record alone. Rich notes must keep text and rich text in step,
 * and plain notes must not turn rich.
 */
#include "model/appearance/AppearanceEnums.h"
#include "model/inline/InlineKeyword.h"
#include "model/note/FontRun.h"
#include "model/note/HeadingRun.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/StoredReminderTextEdit.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString phrase = u"call mom tomorrow at 5pm"_s;
// The phrase has 24 characters and takes positions 5 to 28. A line break follows at 29 and "end"
// at 30, 33 in all.
const QString body = u"Shop\n"_s + phrase + u"\nend"_s;
// Lengths count UTF-16 units, so the bell takes two and the marker has 10.
const QString marker = u"🔔 5:00 PM"_s;

NoteRecord richNote()
{
    NoteRecord record;
    record.fontSize = 16;
    TextAttributes look;
    look.set(TextAttribute::FontSize, 16.0);
    const AttributedText text(body, look);
    record.text = body;
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    // One run lies before the phrase and one after it, so a test can see that the first stays put
    // and the second moves.
    record.headingRuns = QList<HeadingRun>{HeadingRun{0, 4, 1, u"Shop"_s, {}}};
    record.fontRuns = {FontRun{30, 3, NoteFontChoice::forPreset(NoteFontStyle::Monospaced), u"end"_s}};
    return record;
}

} // namespace

TEST(StoredReminderTextEdit, ARichNoteKeepsItsLooksAroundTheMarker)
{
    NoteRecord record = richNote();
    ASSERT_TRUE(record.richTextDataV2);
    const QUuid anchor = QUuid::createUuid();
    const auto edited =
        StoredReminderTextEdit::replace(record, {5, phrase.size()}, phrase, marker, anchor);
    // Checked with ASSERT because the later positions all build on this range.
    ASSERT_EQ(edited, (TextRange{5, marker.size()}));
    const QString expected = u"Shop\n"_s + marker + u"\nend"_s;
    EXPECT_EQ(record.text, expected);
    const auto stored = StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2,
                                                                         record.richTextData);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(), expected);
    // Position 6 lies inside the marker, where an anchor attribute would show up if there were
    // one.
    EXPECT_FALSE(stored->attributesAt(6).value(TextAttribute::ReminderAnchor))
        << "the anchor lives in the positions";
    EXPECT_EQ(record.headingRuns, (QList<HeadingRun>{HeadingRun{0, 4, 1, u"Shop"_s, {}}}));
    ASSERT_EQ(record.fontRuns.size(), 1);
    // The run moves by the difference in length: 30 less 24 plus 10 is 16. Its text is unchanged.
    EXPECT_EQ(record.fontRuns.first().location, 5 + marker.size() + 1);
    EXPECT_EQ(record.fontRuns.first().text, u"end"_s);
    EXPECT_EQ(record.textReminderAnchorPositions,
              (QList<TextReminderAnchorPosition>{{anchor, 5, marker.size(), {}}}));
}

TEST(StoredReminderTextEdit, APlainNoteStaysPlain)
{
    NoteRecord record;
    record.text = body;
    InlineKeyword keyword;
    keyword.location = 30;
    keyword.length = 3;
    record.inlineKeywords = {keyword};
    // Without an expected text the range is replaced whatever it holds, and without an anchor no
    // position is recorded.
    const auto edited =
        StoredReminderTextEdit::replace(record, {5, phrase.size()}, std::nullopt, marker, std::nullopt);
    ASSERT_EQ(edited, (TextRange{5, marker.size()}));
    EXPECT_EQ(record.text, u"Shop\n"_s + marker + u"\nend"_s);
    // An edit must not create rich data or heading runs that the note did not have.
    EXPECT_FALSE(record.richTextDataV2);
    EXPECT_FALSE(record.headingRuns);
    EXPECT_EQ(record.inlineKeywords.first().location, 5 + marker.size() + 1);
    EXPECT_TRUE(record.textReminderAnchorPositions.isEmpty());
}

TEST(StoredReminderTextEdit, AnEditThatCannotBeMadeLeavesTheRecordAsItWas)
{
    NoteRecord unreadable = richNote();
    // These bytes cannot be read as rich text. Changing only the plain text would leave the two
    // out of step, so the edit is refused.
    unreadable.richTextDataV2 = "not a package"_ba;
    struct Case
    {
        const char *what;
        NoteRecord record;
        TextRange range;
        std::optional<QString> expected;
        QString replacement;
    };
    // Each row fails for one reason. The range from 30 with length 4 ends at 34, one past the
    // text. The last row would remove all text from a rich note.
    const Case cases[] = {
        {"rich text that does not read", unreadable, {5, 3}, std::nullopt, marker},
        {"text other than expected", richNote(), {5, phrase.size()}, u"call dad"_s, marker},
        {"a range past the end", richNote(), {30, 4}, std::nullopt, marker},
        {"an empty range", richNote(), {5, 0}, std::nullopt, marker},
        {"a rich note left empty", richNote(), {0, body.size()}, std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        // The edit works on a copy, so the untouched row can be compared with it afterwards. A
        // false result alone would not show that nothing was changed halfway.
        NoteRecord record = c.record;
        EXPECT_FALSE(StoredReminderTextEdit::replace(record, c.range, c.expected, c.replacement,
                                                     QUuid::createUuid()))
            << c.what;
        EXPECT_EQ(record, c.record) << c.what;
    }
}
