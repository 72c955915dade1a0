/*
 * Checks how rich text turns into plain text when attachments such as code blocks, files, tallies,
 * ratings and pictures sit inside it. Each attachment occupies one placeholder character, and the
 * conversion replaces it with text taken from the attachment itself or from the sources passed
 * along. Code blocks and picture names are handed out in order, while tallies and file names are
 * looked up by id. The chip tests cover the step beneath this, which recognises a chip by its file
 * name.
 */
#include "model/inline/InlineItemMarkers.h"
#include "model/plaintext/CodeBlockPlainText.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/plaintext/RichTextChips.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar placeholder = AttributedText::attachmentCharacter;

CodeSnippet plainTextSnippet(const QString &code, std::optional<QString> language)
{
    CodeSnippet block;
    block.code = code;
    block.language = std::move(language);
    return block;
}

// Text on both sides of the attachment shows exactly which line breaks its replacement brings
// along.
AttributedText plainTextAround(const QString &before, const TextAttachment &attachment,
                              const QString &after)
{
    AttributedText text(before);
    text.appendAttachment(attachment, {});
    text.append(after, {});
    return text;
}

TextAttachment plainTextCodeBlock()
{
    TextAttachment attachment;
    attachment.kind = AttachmentKind::CodeBlock;
    return attachment;
}

// The id travels only in the marker file name, so a display name has to come from the sources.
TextAttachment plainTextFileChip(const QUuid &id)
{
    TextAttachment attachment;
    attachment.kind = AttachmentKind::File;
    attachment.fileName = StoredRichText::fileMarkerName(id);
    attachment.contents = QByteArray();
    return attachment;
}

} // namespace

TEST(CodeBlockPlaceholdersTest, BlocksReplacePlaceholdersInOrder)
{
    // Blank lines around the code are dropped, but the space after the closing brace survives in
    // the fenced form.
    const CodeSnippet json = plainTextSnippet(u"\n\n{\"a\": 1} \n"_s, u"JSON"_s);
    const QString text = u"Before"_s + placeholder + u"After"_s;
    // True asks for the short label and false for the fenced code.
    EXPECT_EQ(replacingCodeBlockPlaceholders(text, {json}, true), u"Before\n[Code · json]\nAfter");
    EXPECT_EQ(replacingCodeBlockPlaceholders(text, {json}, false),
              u"Before\n```json\n{\"a\": 1} \n```\nAfter");

    // Each block brings its own line breaks, so two neighbours have an empty line between them.
    const QString three = QString(3, placeholder);
    const CodeSnippet plain = plainTextSnippet(u"x"_s, u"Plain Code"_s);
    EXPECT_EQ(replacingCodeBlockPlaceholders(three, {plain, plain}, true),
              u"\n[Code]\n\n[Code]\n") << "the third placeholder is dropped";
    // With more blocks than placeholders, the third block goes unused.
    EXPECT_EQ(replacingCodeBlockPlaceholders(QString(2, placeholder), {json, plain, json}, true),
              u"\n[Code · json]\n\n[Code]\n");
    EXPECT_EQ(replacingCodeBlockPlaceholders(u"plain"_s, {json}, true), u"plain");
    // With no blocks at all the placeholder stays in the text, unlike the surplus placeholder
    // above, which is dropped.
    EXPECT_EQ(replacingCodeBlockPlaceholders(text, {}, true), text);
}

TEST(CodeBlockPlaceholdersTest, LanguageLabels)
{
    const struct
    {
        std::optional<QString> language;
        QString label;
    } cases[] = {
        {u"My-Lang"_s, u"my-lang"_s},
        {u"`Foo`\nBar"_s, u"foo bar"_s},
        {u"Text"_s, {}},
        {u"Plain Code"_s, {}},
        {u"Code"_s, {}}, // nothing detected in "zzz"
    };
    for (const auto &[language, label] : cases)
        EXPECT_EQ(codeBlockLanguageLabel(plainTextSnippet(u"zzz"_s, language)), label)
            << language.value_or(u"-"_s).toStdString();
    // An empty label leaves a bare fence with no language after it.
    EXPECT_EQ(codeBlockPlainText(plainTextSnippet(u"zzz"_s, u"Code"_s), CodeBlockPlainForm::fenced),
              u"\n```\nzzz\n```\n");
}

TEST(PlainTextOfRichTextTest, InlineItemsReadAsText)
{
    PlainTextSources sources;
    sources.codeBlocks = {plainTextSnippet(u"{}"_s, u"json"_s)};
    const QUuid unknownFile = QUuid::createUuid();
    const QUuid namedFile = QUuid::createUuid();
    sources.fileChipNames.insert(namedFile, u"Plan.pdf"_s);
    InlineTally tally{QUuid::createUuid(), 3};
    // The copy shares the marker's id but holds 7 instead of 3. The expected text shows 7, so a
    // stored tally wins over the count in its marker.
    InlineTally stored = tally;
    stored.count = 7;
    sources.tallies = {stored};
    InlineRating rating = InlineRating::make();
    rating.value = 3;
    rating.hasHalfStar = true;
    // Five full stars already fill the maximum, so the half star has no place left and is not
    // written.
    InlineRating full = InlineRating::make();
    full.value = 5;
    full.hasHalfStar = true;
    TextAttachment picture;
    picture.kind = AttachmentKind::Image;
    picture.fileName = u"photo.png"_s;
    picture.contents = QByteArray("png");

    const struct
    {
        TextAttachment attachment;
        QString expected;
    } cases[] = {
        {plainTextCodeBlock(), u"a\n```json\n{}\n```\nb"_s},
        {plainTextFileChip(unknownFile), u"a\n[Attachment: file]\nb"_s},
        {plainTextFileChip(namedFile), u"a\n[Attachment: Plan.pdf]\nb"_s},
        {InlineItemMarkers::tallyMarker(tally), u"a− 7 +b"_s},
        {InlineItemMarkers::ratingMarker(rating), u"a★★★½☆b"_s},
        {InlineItemMarkers::ratingMarker(full), u"a★★★★★b"_s},
        {picture, u"a\n[Image: photo.png]\nb"_s},
        {TextAttachment{}, u"a\n```json\n{}\n```\nb"_s}, // a bare placeholder takes a block
    };
    // Each case is converted by a separate call, so the single code block is available again every
    // time.
    for (const auto &[attachment, expected] : cases)
        EXPECT_EQ(plainTextOfRichText(plainTextAround(u"a"_s, attachment, u"b"_s), sources),
                  expected)
            << expected.toStdString();
}

TEST(PlainTextOfRichTextTest, CountersAndFallbacks)
{
    // Two code attachments share one source block: the first takes it and the second leaves
    // nothing behind.
    AttributedText twoBlocks(u"x"_s);
    twoBlocks.appendAttachment(plainTextCodeBlock(), {});
    twoBlocks.appendAttachment(plainTextCodeBlock(), {});
    PlainTextSources sources;
    sources.codeBlocks = {plainTextSnippet(u"1"_s, u"Plain Code"_s)};
    sources.codeBlockForm = CodeBlockPlainForm::label;
    EXPECT_EQ(plainTextOfRichText(twoBlocks, sources), u"x\n[Code]\n");

    PlainTextSources footnoted;
    // With no code block to take, a bare attachment becomes this string. By default it disappears.
    footnoted.placeholder = u"ⓘ"_s;
    EXPECT_EQ(plainTextOfRichText(plainTextAround(u"a"_s, {}, u""_s), footnoted), u"aⓘ");
    EXPECT_EQ(plainTextOfRichText(plainTextAround(u"a"_s, {}, u""_s), {}), u"a");
    EXPECT_EQ(plainTextOfRichText(AttributedText(), sources), u"");

    // The kind is not set, so the file name alone marks this as a tally. Contents that cannot be
    // parsed count as 0.
    TextAttachment unreadableTally;
    unreadableTally.fileName = u"mirvo-tally-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                               u".mirvomarker"_s;
    unreadableTally.contents = QByteArray("not json");
    EXPECT_EQ(plainTextOfRichText(plainTextAround({}, unreadableTally, {}), {}), u"− 0 +");

    TextAttachment first;
    first.kind = AttachmentKind::Image;
    TextAttachment second = first;
    second.fileName = u"own.jpg"_s;
    AttributedText pictures;
    // A picture's own file name comes before the list. The first picture uses up the only saved
    // name, so the last one gets the bare label.
    pictures.appendAttachment(first, {});
    pictures.appendAttachment(second, {});
    pictures.appendAttachment(first, {});
    PlainTextSources named;
    named.imageNames = {u"saved.png"_s};
    EXPECT_EQ(plainTextOfRichText(pictures, named),
              u"\n[Image: saved.png]\n\n[Image: own.jpg]\n\n[Image]\n");
}

TEST(PlainTextOfRichTextTest, RedactionWritesOneSpacePerCharacter)
{
    // The emoji is one character to a reader but two UTF-16 units, so its blackout range has
    // length 2 while the output holds a single space for it.
    const QString emoji = u"\U0001F600"_s;
    AttributedText text(QString(u"Hello world "_s + emoji + u" end"_s));
    text.appendAttachment(InlineItemMarkers::tallyMarker({QUuid::createUuid(), 2}), {});
    text.setAttribute(TextAttribute::Blackout, qint64(1), 6, 5);          // "world"
    text.setAttribute(TextAttribute::Blackout, qint64(1), 12, 2);         // the emoji
    // The chip is the last character of the text. Redacted, it also becomes one space, which hides
    // its count.
    text.setAttribute(TextAttribute::Blackout, qint64(1), text.length() - 1, 1); // the chip
    PlainTextSources sources;
    sources.redactBlackout = true;
    EXPECT_EQ(plainTextOfRichText(text, sources),
              u"Hello "_s + QString(5, u' ') + u" "_s + u" "_s + u" end"_s + u" "_s);
    sources.redactBlackout = false;
    // No stored tally is supplied, so the count of 2 comes from the marker itself.
    EXPECT_EQ(plainTextOfRichText(text, sources), u"Hello world "_s + emoji + u" end− 2 +"_s);
}

TEST(RichTextChipsTest, ChipsAreToldByTheirNames)
{
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(fileChipID(plainTextFileChip(id)), id);
    EXPECT_EQ(tallyChipID(plainTextFileChip(id)), std::nullopt);
    TextAttachment badID;
    // The prefix and suffix fit, but the middle is not a UUID, so no id comes back.
    badID.fileName = u"mirvo-file-nope.mirvomarker"_s;
    EXPECT_EQ(fileChipID(badID), std::nullopt);

    // A rating chip without contents and with an invalid id still gives a usable rating: value 0,
    // maximum 5 and an id that is not null.
    TextAttachment emptyRating;
    emptyRating.fileName = u"mirvo-rating-x.mirvomarker"_s;
    const auto rating = ratingFromChip(emptyRating);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->value, 0);
    EXPECT_EQ(rating->maximum, 5);
    EXPECT_FALSE(rating->id.isNull());
    EXPECT_EQ(ratingFromChip(plainTextFileChip(id)), std::nullopt);

    // The count is read from the marker without any sources, and a chip of another type gives no
    // count.
    EXPECT_EQ(archiveTallyCount(InlineItemMarkers::tallyMarker({id, 12})), 12);
    EXPECT_EQ(archiveTallyCount(emptyRating), std::nullopt);
}
