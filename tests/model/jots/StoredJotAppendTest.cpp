/*
 * Checks what appending a jot does to a stored note record: the resulting text, the range reported
 * for the new part, and the stored rich text, which has to agree with the plain text. The tests
 * build a NoteRecord either as plain text or through a helper that encodes an AttributedText, then
 * call StoredJotAppend::appendJotToStoredRecord, which changes the record in place. On success
 * they decode the stored form again and compare it; on failure they compare the whole record with
 * a copy taken before the call.
 */
#include "model/jots/StoredJotAppend.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A no-break space ends both row markers below, so a marker counts as two characters in the ranges
// these tests expect.
const QString storedNbsp(QChar(0x00A0));
const QString storedBullet = QString(QChar(0x2022)) + storedNbsp;
const QString storedOpen = QString(QChar(0x25EF)) + storedNbsp;

// Fills the plain text and the stored package from the same AttributedText, so the record starts
// out consistent. The heading runs are set to an empty list rather than left without a value.
NoteRecord jotRichNote(const AttributedText &text)
{
    NoteRecord record;
    record.text = text.text();
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    record.headingRuns = QList<HeadingRun>();
    return record;
}

TextAttributes jotSized(double points)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontSize, points);
    return attributes;
}

// Decodes the package to show what was really written, apart from record.text. The record must
// hold richTextDataV2, since the optional is dereferenced unchecked.
AttributedText jotStoredText(const NoteRecord &record)
{
    return StoredRichText::attributedTextFromStoredForm(*record.richTextDataV2,
                                                        StoredRichText::Format::FlatRtfd)
        .value();
}

} // namespace

TEST(StoredJotAppendTest, TextAndRangeOfAppendedJots)
{
    struct Case
    {
        const char *name;
        QString existing;
        bool isChecklist;
        bool isBulletList;
        QString jot;
        QString expected;
        TextRange range;
    };
    // A range starts after the separator and takes in the markers added to the jot. "Hello" is 5
    // long plus two line breaks, so "World" starts at 7. The numbered list is 14 long plus one
    // break, giving 15, and "4. d\n5. e" is 9 long. In the checklist case "Groceries\n" is 10
    // long, and the two rows are 2+4+1 and 2+4, together 13.
    const QList<Case> cases{
        {"plain text gets a blank line", u"Hello"_s, false, false, u"World"_s,
         u"Hello\n\nWorld"_s, {7, 5}},
        {"a numbered list goes on", u"1. a\n2. b\n3. c"_s, false, false, u"d\ne"_s,
         u"1. a\n2. b\n3. c\n4. d\n5. e"_s, {15, 9}},
        {"a storedBullet row at its depth", u"x\n\t"_s + storedBullet + u"a", false, false, u"b"_s,
         u"x\n\t"_s + storedBullet + u"a\n\t" + storedBullet + u"b", {7, 4}},
        {"a checklist note without a row at its end", u"Groceries"_s, true, false,
         u"milk\neggs"_s, u"Groceries\n"_s + storedOpen + u"milk\n" + storedOpen + u"eggs", {10, 13}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Runs each case in both stored forms, because text and range must not depend on whether
        // the note has rich text.
        for (const bool rich : {true, false}) {
            SCOPED_TRACE(rich ? "rich" : "plain");
            NoteRecord record = rich ? jotRichNote(AttributedText(c.existing, jotSized(18)))
                                     : NoteRecord{};
            if (!rich)
                record.text = c.existing;
            record.isChecklist = c.isChecklist;
            record.isBulletList = c.isBulletList;
            const auto result = StoredJotAppend::appendJotToStoredRecord(record, c.jot, false);
            ASSERT_TRUE(result.succeeded);
            EXPECT_EQ(result.range, c.range);
            EXPECT_EQ(record.text, c.expected);
            // The form of the note is kept: a plain note gains no rich package, and a rich one
            // does not lose its own.
            EXPECT_EQ(record.richTextDataV2.has_value(), rich);
            if (rich) {
                EXPECT_EQ(jotStoredText(record).text(), c.expected);
            }
        }
    }
}

TEST(StoredJotAppendTest, AJotAfterAHeadingIsBodyTextAndTheHeadingsAreCollectedAgain)
{
    TextAttributes heading = jotSized(18);
    AttributedText text(u"Title"_s, heading);
    NoteRecord record = jotRichNote(text);
    record.fontSize = 18;
    record.headingRuns = QList<HeadingRun>{HeadingRun{0, 5, 1, u"Title"_s, {}}};
    // Older rich text that no longer matches once the jot is in; it must be gone after the append,
    // or a reader could show the note without the jot.
    record.richTextData = QByteArray("{\\rtf1 stale}");
    const auto result = StoredJotAppend::appendJotToStoredRecord(record, u"1. body"_s, false);
    ASSERT_TRUE(result.succeeded);
    // The jot's own "1." does not make it a list row here: "Title" is no list, so the blank line
    // is still put in. The jot therefore starts at 5 + 2 = 7 and is 7 long.
    EXPECT_EQ(record.text, u"Title\n\n1. body"_s);
    EXPECT_EQ(result.range, (TextRange{7, 7}));
    EXPECT_FALSE(record.richTextData.has_value());
    ASSERT_TRUE(record.headingRuns.has_value());
    // One run, still covering the five characters of the title, shows that the jot was not taken
    // in as a heading.
    ASSERT_EQ(record.headingRuns->size(), 1);
    EXPECT_EQ(record.headingRuns->first().location, 0);
    EXPECT_EQ(record.headingRuns->first().length, 5);
    const AttributedText stored = jotStoredText(record);
    // Position 8 lies inside the jot, which starts at 7, so these are the attributes the new text
    // was given.
    const TextAttributes &body = stored.attributesAt(8);
    EXPECT_FALSE(body.contains(TextAttribute::HeadingLevel));
    EXPECT_FALSE(body.contains(TextAttribute::FontScale));
    EXPECT_EQ(body.get<double>(TextAttribute::FontSize), 18.0);
    EXPECT_TRUE(stored.attributesAt(0).contains(TextAttribute::HeadingLevel));
}

TEST(StoredJotAppendTest, AnEmptyRichNoteTakesTheJotInTheDefaultFontAtTheNotesSize)
{
    NoteRecord record;
    // The size has to come from this field, as the note has no text whose attributes the jot could
    // take over.
    record.fontSize = 24;
    record.richTextData = QByteArray("{\\rtf1\\ansi }");
    const auto result = StoredJotAppend::appendJotToStoredRecord(record, u"first"_s, false);
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(record.text, u"first"_s);
    // Nothing precedes the jot, so no separator is added and the range starts at 0.
    EXPECT_EQ(result.range, (TextRange{0, 5}));
    const TextAttributes attributes = jotStoredText(record).attributesAt(0);
    EXPECT_EQ(attributes.get<double>(TextAttribute::FontSize), 24.0);
    // No family is stored, which leaves the choice of the default font to whoever reads the text.
    EXPECT_FALSE(attributes.contains(TextAttribute::FontFamily));
}

TEST(StoredJotAppendTest, AJotGoesBelowTheObjectsOfTheNote)
{
    NoteRecord record = jotRichNote(AttributedText(u"Hello"_s, jotSized(18)));
    record.frame = Rect(0, 0, 342, 480);
    FloatingDivider divider;
    divider.y = 500;
    // The divider at 500 lies below the 480-point frame, so the position has to be worked out from
    // the objects and not from the frame or the text alone.
    record.floatingDividers.append(divider);
    const auto result = StoredJotAppend::appendJotToStoredRecord(record, u"World"_s, false);
    ASSERT_TRUE(result.succeeded);
    // The range starts right after the line breaks, so taking off the 5 characters of "Hello"
    // leaves their number.
    const qsizetype breaks = result.range->location - 5;
    // Enough lines of an 18-point font to pass 524 points, far more than the blank line.
    EXPECT_GT(breaks, 15);
    // The bounds are loose because line height depends on the font: 15 breaks over 524 points
    // would mean lines of about 35 points, 30 breaks about 17.
    EXPECT_LT(breaks, 30);
    EXPECT_EQ(record.text, u"Hello"_s + QString(breaks, u'\n') + u"World");
}

TEST(StoredJotAppendTest, FailuresLeaveTheRecordAsItWas)
{
    NoteRecord unreadable;
    unreadable.text = u"kept"_s;
    unreadable.richTextDataV2 = QByteArray("not a package");
    // The other field holds well-formed bytes of another text. The call must still fail on the
    // unreadable package instead of carrying on from these.
    unreadable.richTextData = StoredRichText::richTextDataV2(AttributedText(u"legacy"_s));
    NoteRecord before = unreadable;
    auto result = StoredJotAppend::appendJotToStoredRecord(unreadable, u"jot"_s, false);
    EXPECT_FALSE(result.succeeded);
    EXPECT_FALSE(result.range.has_value());
    EXPECT_EQ(unreadable, before);

    // Past the editor's character limit, in either form: the jot goes elsewhere whole.
    const QString full(99990, u'a');
    for (const bool rich : {true, false}) {
        NoteRecord record = rich ? jotRichNote(AttributedText(full)) : NoteRecord{};
        record.text = full;
        // Copied after the text is set, so the comparison covers the record exactly as the call
        // received it.
        before = record;
        result = StoredJotAppend::appendJotToStoredRecord(record, u"0123456789"_s, false);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(record, before);
    }
    NoteRecord fits;
    // The separator counts toward the limit: 99990 + 2 + 8 = 100000 is accepted, while the
    // ten-character jot above would reach 100002.
    fits.text = full;
    EXPECT_TRUE(StoredJotAppend::appendJotToStoredRecord(fits, u"12345678"_s, false).succeeded);
}
