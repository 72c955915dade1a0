/*
 * Follows a note with an inline tally from its stored record to the full fan preview. The tally
 * appears in the text as plain characters and in the record as an object; the preview must split
 * the text into paragraphs, keep the attributes, and plan a capsule where the characters stood.
 */
#include "../WindowsFixture.h"
#include "model/inline/InlineTally.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/richtext/StoredRichText.h"
#include "windows/previews/NotePreviews.h"

using namespace Qt::StringLiterals;

class FanFullPreviewLines : public WindowsFixture
{
protected:
    static NoteRecord talliedNote(const AttributedText &text, const InlineTally &tally)
    {
        NoteRecord record = note(text.text(), Rect(40, 40, 330, 480), false);
        record.richTextDataV2 = StoredRichText::richTextDataV2(text);
        record.inlineTallies = {tally};
        return record;
    }
};

TEST_F(FanFullPreviewLines, ANoteWithATallyGetsAttributedLinesAndCapsulePlans)
{
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    bold.set(TextAttribute::FontSize, 18.0);
    AttributedText text(u"Count \u2212 2 + "_s);
    text.append(u"now"_s, bold);
    text.append(u"\nnext"_s, {});
    InlineTally tally;
    tally.id = QUuid::createUuid();
    tally.count = 2;
    const NoteRecord record = talliedNote(text, tally);
    seedNotes({record});
    startDesktop();

    const std::optional<FanFullPreview> full =
        desktop->room<NotePreviews>().fanFullPreview(record.id);
    ASSERT_TRUE(full && full->textLayout);
    const FanCardTextLayout &layout = *full->textLayout;
    ASSERT_EQ(layout.paragraphs, (QStringList{u"Count \u2212 2 + now"_s, u"next"_s}));
    ASSERT_TRUE(full->attributed);
    ASSERT_TRUE(layout.attributedParagraphs);
    ASSERT_EQ(layout.attributedParagraphs->size(), 2);
    EXPECT_EQ(layout.attributedParagraphs->at(0).text(), layout.paragraphs.at(0));
    // The bold word keeps its weight in its own line.
    EXPECT_EQ(
        layout.attributedParagraphs->at(0).attributesAt(12).get<qint64>(TextAttribute::FontWeight),
        700);

    // The capsule replaces the minus, number and plus, while the spaces around them stay with the
    // neighbouring text. The id comes from the record, as the text holds none.
    const FanInlineTallyPreview capsule{tally.id, 2};
    const QList<FanInlineReminderLinePlan> expected = {
        {0, {u"Count "_s, capsule, u" now"_s}},
        {1, {u"next"_s}},
    };
    EXPECT_EQ(layout.inlinePlans, expected);
}
