/*
 * Checks how a note's rich text is turned into the smaller attributed text of a preview. A test
 * fills Lists with the items a note owns, builds text whose attachments stand for those items, and
 * calls convert, which returns the new text and a stylingKept flag. The expectations cover font
 * scaling, labels that replace attachments, gold stars, blacked-out text and foreign font
 * families. The last test goes through the builder instead and compares its plain and attributed
 * results.
 */
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreviewBuilder.h"
#include "model/previews/PreviewConversion.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Passed to the conversion as the text colour. Its odd components make it easy to tell from a
// default colour when the redaction test looks for it.
const Rgb textColour{0.1, 0.2, 0.3, 1};

// Holds the inputs of one conversion with defaults that suit most tests, so a test sets just the
// lists it needs.
struct Lists
{
    QList<CodeSnippet> codeBlocks;
    QList<FileAttachment> files;
    QList<InlineTally> tallies;
    QList<InlineRating> ratings;
    NoteFontChoice choice = NoteFontChoice::systemDefault();
    std::optional<QString> placeholder;

    // Copies the lists into the plain text sources and always asks for code blocks as labels. The
    // note's own family is "Sans" here, which the font family test relies on.
    PreviewConversion::Result convert(const AttributedText &text, double noteFontSize = 14) const
    {
        PlainTextSources items;
        items.codeBlocks = codeBlocks;
        items.fileAttachments = files;
        items.tallies = tallies;
        items.ratings = ratings;
        items.codeBlockForm = CodeBlockPlainForm::label;
        items.placeholder = placeholder;
        const PreviewConversion::Inputs inputs{items, noteFontSize, choice, u"Sans"_s, textColour};
        return PreviewConversion::previewAttributedText(text, inputs);
    }
};

// Attributes with a font size and nothing else, so a test can vary the size alone.
TextAttributes sized(double points)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontSize, points);
    return attributes;
}

AttributedText withAttachment(const QString &before, const TextAttachment &attachment)
{
    AttributedText text(before);
    text.appendAttachment(attachment, {});
    return text;
}

} // namespace

TEST(PreviewConversion, RunSizesBecomeScalesOfTheBaseSize)
{
    struct Case
    {
        double points;
        double noteSize;
        // The base size is 13.5. The ratio 28 / 14 = 2 yields 25.65 / 13.5 = 1.9, and 7 / 14 = 0.5
        // yields 10.125 / 13.5 = 0.75, so extreme ratios are drawn in towards 1. A ratio of 1
        // stores no scale.
        double previewPoints;
        bool scaled;
    };
    for (const Case &c : {Case{28, 14, 25.65, true}, Case{7, 14, 10.125, true},
                          Case{14, 14, 13.5, false}, Case{28, 0, 13.5, false}}) {
        // A note size of 0 allows no ratio; that case must fall back to the base size without a
        // scale.
        const auto result = Lists().convert(AttributedText(u"Run"_s, sized(c.points)), c.noteSize);
        const TextAttributes &out = result.text.attributesAt(0);
        EXPECT_DOUBLE_EQ(out.get<double>(TextAttribute::FontSize).value(), c.previewPoints)
            << c.points;
        EXPECT_EQ(out.contains(TextAttribute::PreviewFontScale), c.scaled) << c.points;
        EXPECT_EQ(result.stylingKept, c.scaled) << c.points;
    }
}

TEST(PreviewConversion, ChipsAloneKeepNoStyling)
{
    Lists lists;
    CodeSnippet snippet;
    snippet.language = u"JSON"_s;
    snippet.code = u"{}"_s;
    lists.codeBlocks = {snippet};
    InlineTally tally;
    tally.id = QUuid::createUuid();
    tally.count = 7;
    lists.tallies = {tally};
    TextAttachment code;
    code.kind = AttachmentKind::CodeBlock;
    AttributedText text = withAttachment(u"A"_s, code);
    text.appendAttachment(code, {}); // a second block with no snippet left shows nothing
    text.appendAttachment(InlineItemMarkers::tallyMarker(tally), {});
    TextAttachment file;
    file.kind = AttachmentKind::File;
    // No entry in the files list has this ID, so the label shows the plain word "file" instead of
    // a name.
    file.fileName = StoredRichText::fileMarkerName(QUuid::createUuid());
    text.appendAttachment(file, {});
    TextAttachment picture;
    picture.kind = AttachmentKind::Image;
    text.appendAttachment(picture, {});

    const auto result = lists.convert(text);
    // The language is lower-cased, and the code, file and image labels stand on lines of their
    // own. The empty line before the image comes from two labels that each bring their own line
    // break.
    EXPECT_EQ(result.text.text(), u"A\n[Code \u00B7 json]\n\u2212 7 +\n[Attachment: file]\n\n[Image]\n"_s);
    EXPECT_FALSE(result.stylingKept);
}

TEST(PreviewConversion, GoldStarsAndFootnotePlaceholders)
{
    Lists lists;
    lists.placeholder = u"\u24D8"_s;
    InlineRating rating = InlineRating::make();
    rating.value = 2;
    rating.isGold = true;
    TextAttachment footnote;
    footnote.kind = AttachmentKind::Footnote;
    AttributedText text = withAttachment(u"x"_s, InlineItemMarkers::ratingMarker(rating));
    text.appendAttachment(footnote, {});

    const auto result = lists.convert(text);
    EXPECT_EQ(result.text.text(), u"x\u2605\u2605\u2606\u2606\u2606\u24D8"_s);
    // The "x" is at 0 and the stars are at 1 to 5. With a value of 2, index 2 is the last filled
    // star and index 3 the first hollow one, which must stay uncoloured.
    EXPECT_EQ(result.text.attributesAt(2).get<Rgb>(TextAttribute::ForegroundColor),
              (Rgb{0.98, 0.72, 0.16, 1}));
    EXPECT_FALSE(result.text.attributesAt(3).contains(TextAttribute::ForegroundColor));
    EXPECT_TRUE(result.stylingKept);

    // No star shown, nothing coloured.
    rating.value = 0;
    const auto empty = lists.convert(withAttachment({}, InlineItemMarkers::ratingMarker(rating)));
    EXPECT_FALSE(empty.stylingKept);
}

TEST(PreviewConversion, RedactionBecomesBlocksAndFaintHighlightsVanish)
{
    // The link has to go with the words it belonged to, because its address could give away what
    // was blacked out.
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    blackout.set(TextAttribute::Link, u"https://secret.example"_s);
    TextAttributes faint;
    faint.set(TextAttribute::BackgroundColor, Rgb{1, 1, 0, 0.01});
    AttributedText text(u"\u2588\u2588"_s, blackout);
    text.append(u"faint"_s, faint);

    const auto result = Lists().convert(text);
    const TextAttributes &masked = result.text.attributesAt(0);
    EXPECT_FALSE(masked.contains(TextAttribute::Link));
    // Text and background share one colour, so nothing shows within the bar.
    EXPECT_EQ(masked.get<Rgb>(TextAttribute::ForegroundColor), textColour);
    EXPECT_EQ(masked.get<Rgb>(TextAttribute::BackgroundColor), textColour);
    // Index 2 is the first letter after the two blocks. Its highlight has an alpha of 0.01, too
    // faint to keep.
    EXPECT_FALSE(result.text.attributesAt(2).contains(TextAttribute::BackgroundColor));
}

TEST(PreviewConversion, AnotherFamilyIsKeptAsAnInstalledChoice)
{
    // The size equals the note's size, so the family is the one thing that can count as styling.
    TextAttributes serif = sized(14);
    serif.set(TextAttribute::FontFamily, u"Serif Display"_s);
    const auto result = Lists().convert(AttributedText(u"Other"_s, serif));
    EXPECT_TRUE(result.stylingKept);
    EXPECT_TRUE(result.text.attributesAt(0).get<QString>(TextAttribute::FontChoice)->contains(
        u"installed:Serif Display"_s));
    // The note's own family is no styling.
    TextAttributes own = sized(14);
    own.set(TextAttribute::FontFamily, u"Sans"_s);
    EXPECT_FALSE(Lists().convert(AttributedText(u"Own"_s, own)).stylingKept);
}

TEST(PreviewConversion, AnInlineChecklistTakesNoCodeBlocksPlace)
{
    NoteRecord record;
    CodeSnippet snippet;
    snippet.language = u"python"_s;
    record.codeBlocks = {snippet};
    TextAttributes checklist;
    checklist.set(TextAttribute::ChecklistId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    AttributedText text(u"a"_s);
    // The checklist is an attachment character that carries a ChecklistId. Were it counted as a
    // code block, it would use up the single snippet and the real block after it would show
    // nothing.
    text.append(QStringView(&AttributedText::attachmentCharacter, 1), checklist);
    text.append(u"b"_s, sized(30));
    TextAttachment code;
    code.kind = AttachmentKind::CodeBlock;
    text.appendAttachment(code, {});

    const NotePreviewPair pair =
        NotePreviewBuilder::fromRichText(text, record, {textColour, u"Sans"_s}, 1800);
    const QString expected = u"ab\n[Code \u00B7 python]"_s;
    EXPECT_EQ(pair.body, expected);
    ASSERT_TRUE(pair.attributed);
    // Both versions must read the same, so the checklist has to be skipped on the plain path and
    // on the attributed path alike.
    EXPECT_EQ(pair.attributed->text(), expected);
}
