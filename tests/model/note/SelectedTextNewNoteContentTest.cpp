/*
 * Checks how selected text becomes the body of a new note. The content is built first from the
 * attributed selection: plain text, list mode, heading and font runs, and a stored rich form. It
 * is then applied to a note, replacing the old body and what was tied to it. Inline objects are
 * left out, so run positions must refer to the shortened text, and a selection with nothing else
 * gives no content at all.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/SelectedTextNewNoteContent.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/StoredRichText.h"

namespace {

TextAttributes selectionAttributes(TextAttribute key, AttributeValue value)
{
    TextAttributes attributes;
    attributes.set(key, std::move(value));
    return attributes;
}

} // namespace

// Blank lines have no say, and each other line must carry the same kind of marker. Both circles,
// U+25EF and U+25C9, count as checklist items, and a tab may precede a bullet. One line that
// differs, plain or with the other marker, turns both modes off.
TEST(SelectedTextNewNoteContentTest, ListModeComesFromEveryNonBlankLine)
{
    struct Case
    {
        QString text;
        bool checklist;
        bool bullets;
    };
    const QList<Case> cases{
        {QStringLiteral(u"\u25EF\u00A0milk\n\n\u25C9\u00A0eggs\n  \n\u25EF\u00A0bread"), true,
         false},
        {QStringLiteral(u"\u2022\u00A0one\n\u25EF\u00A0two"), false, false},
        {QStringLiteral(u"\u2022\u00A0one\nplain"), false, false},
        {QStringLiteral(u"\u2022\u00A0one\n\t\u2022\u00A0indented"), false, true},
        {QStringLiteral("just text"), false, false},
    };
    for (const Case &c : cases) {
        const auto content = SelectedTextNewNoteContent::make(AttributedText(c.text));
        ASSERT_TRUE(content.has_value()) << c.text.toStdString();
        EXPECT_EQ(content->text, c.text);
        EXPECT_EQ(content->isChecklist, c.checklist) << c.text.toStdString();
        EXPECT_EQ(content->isBulletList, c.bullets) << c.text.toStdString();
    }
}

TEST(SelectedTextNewNoteContentTest, InlineItemsStayBehindAndRunsFollowTheShorterText)
{
    // "Title" as a heading, a rating and a tally, then "serif" in another font, a footnote
    // marker and a redacted "pin".
    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    // The rating and the tally stand between the title and the line break, so what follows them
    // must move forward once they are removed.
    AttributedText selection;
    selection.append(u"Title", selectionAttributes(TextAttribute::HeadingLevel, qint64(2)));
    selection.appendAttachment({AttachmentKind::Rating, {}, {}, {}},
                               selectionAttributes(TextAttribute::RatingId, QStringLiteral("R")));
    selection.appendAttachment({AttachmentKind::Tally, {}, {}, {}},
                               selectionAttributes(TextAttribute::TallyId, QStringLiteral("T")));
    selection.append(u"\n", {});
    selection.append(u"serif",
                     selectionAttributes(TextAttribute::FontChoice, FontChoiceAttribute::value(serif)));
    selection.append(u" note", selectionAttributes(TextAttribute::FootnoteId, QStringLiteral("F")));
    selection.append(u" pin", selectionAttributes(TextAttribute::Blackout, qint64(1)));

    const auto content = SelectedTextNewNoteContent::make(selection);
    ASSERT_TRUE(content.has_value());
    // The words that carried the footnote mark stay as ordinary text; the two attachments leave
    // nothing behind.
    EXPECT_EQ(content->text, QStringLiteral("Title\nserif note pin"));
    ASSERT_EQ(content->headingRuns.size(), 1);
    EXPECT_EQ(content->headingRuns[0].location, 0);
    EXPECT_EQ(content->headingRuns[0].length, 5);
    EXPECT_EQ(content->headingRuns[0].level, 2);
    // The run starts at 6, after the five letters of Title and the line break, and covers the five
    // letters of serif. Positions counted in the original selection would come out too high.
    EXPECT_EQ(content->fontRuns,
              (QList<FontRun>{FontRun{6, 5, serif, QStringLiteral("serif")}}));

    ASSERT_TRUE(content->richTextDataV2.has_value());
    // Reading the rich form back shows that it matches the plain text and holds no attachment, nor
    // the ids of the footnote and rating that stayed in the old note.
    const std::optional<AttributedText> stored =
        StoredRichText::attributedTextFromStoredRichText(content->richTextDataV2, std::nullopt);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->text(), content->text);
    EXPECT_TRUE(stored->attachments().isEmpty());
    EXPECT_TRUE(stored->valueRuns(TextAttribute::FootnoteId).isEmpty());
    EXPECT_TRUE(stored->valueRuns(TextAttribute::RatingId).isEmpty());
    // The last character belongs to the word pin, so its attribute shows whether the redaction
    // came along. Losing it would reveal hidden text in the new note.
    EXPECT_TRUE(stored->attributesAt(content->text.size() - 1).contains(TextAttribute::Blackout))
        << "a redacted run stays redacted";
}

TEST(SelectedTextNewNoteContentTest, OnlyObjectsAndWhiteSpaceGiveNothing)
{
    // White space surrounds the checklist object on both sides, including a no-break space, which
    // must count as blank too.
    AttributedText selection(u" \n\t");
    selection.appendAttachment({AttachmentKind::Checklist, {}, {}, {}}, {});
    selection.append(QStringLiteral(u"\u00A0\n"), {});
    EXPECT_FALSE(SelectedTextNewNoteContent::make(selection).has_value());
    EXPECT_FALSE(SelectedTextNewNoteContent::make(AttributedText()).has_value());
}

TEST(SelectedTextNewNoteContentTest, ANoteTakesTheBodyAndLosesTheOldTextsTies)
{
    NoteRecord note;
    note.id = NoteTesting::uuid(1);
    // An old rich text, a reminder and a calculation are set beforehand, so that their removal can
    // be seen after the content is applied.
    note.richTextData = QByteArrayLiteral("{\\rtf1 old}");
    note.reminders.append(NoteReminder{});
    note.liveCalcs.append(LiveCalc{});
    const auto content =
        SelectedTextNewNoteContent::make(AttributedText(QStringLiteral(u"\u2022\u00A0a")));
    ASSERT_TRUE(content.has_value());
    content->applyTo(note);
    EXPECT_EQ(note.text, content->text);
    // The older rich text must go, because it would still describe the previous body beside the
    // new one.
    EXPECT_FALSE(note.richTextData.has_value());
    EXPECT_EQ(note.richTextDataV2, content->richTextDataV2);
    EXPECT_TRUE(note.isBulletList);
    EXPECT_FALSE(note.isChecklist);
    // Reminders and calculations belong to the text that was replaced, so both lists end up empty.
    EXPECT_TRUE(note.reminders.isEmpty());
    EXPECT_TRUE(note.liveCalcs.isEmpty());
    EXPECT_EQ(note.headingRuns, QList<HeadingRun>());
}
