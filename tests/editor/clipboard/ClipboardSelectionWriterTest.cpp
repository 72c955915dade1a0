/*
 * Checks what SelectionClipboardWriter::write puts on offer for a range of a note: text, RTF, HTML
 * and flat RTFD for other programs, plus further formats that keep what the ordinary ones drop.
 * The helpers build a note from pieces, run one copy into a fresh QMimeData and read an RTFD
 * flavour back into attributed text, so that attributes and attachments can be checked and not
 * just bytes. Records such as ratings, footnotes, code blocks and files reach the writer through a
 * sources value. Much of the file concerns redacted text, which must not show in the ordinary
 * flavours.
 */
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/SelectionClipboardWriter.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfdCodec.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace {

// Builds note text from pieces; a piece with `redacted` carries mirvoBlackout.
struct SelectionWriterPiece
{
    QString text;
    bool redacted = false;
    bool bold = false;
};

AttributedText selectionWriterText(std::initializer_list<SelectionWriterPiece> pieces)
{
    AttributedText text;
    for (const SelectionWriterPiece &piece : pieces) {
        TextAttributes attributes;
        // An attribute is set only when its flag is, so an ordinary piece has no redaction key at
        // all, rather than one with the value 0.
        if (piece.redacted)
            attributes.set(TextAttribute::Blackout, qint64(1));
        if (piece.bold)
            attributes.set(TextAttribute::FontWeight, qint64(700));
        text.append(piece.text, attributes);
    }
    return text;
}

// With an empty JSON object the contents stay unset, which stands for a marker that carries no
// record of its own.
TextAttachment selectionWriterMarker(AttachmentKind kind, const QString &fileName,
                                     const QJsonObject &json = {})
{
    TextAttachment attachment;
    attachment.kind = kind;
    attachment.fileName = fileName;
    if (!json.isEmpty())
        attachment.contents = QJsonDocument(json).toJson(QJsonDocument::Compact);
    return attachment;
}

// Returns an object even when nothing was written, so tests for an empty result look at formats()
// and not for a null pointer.
std::unique_ptr<QMimeData> selectionWriterCopy(const AttributedText &note, qsizetype location,
                                               qsizetype length,
                                               ClipboardAudience audience = ClipboardAudience::Clipboard,
                                               const SelectionClipboardSources &sources = {})
{
    auto data = std::make_unique<QMimeData>();
    SelectionClipboardWriter::write(*data, note, location, length, sources, audience);
    return data;
}

// Unpacks the serialized package and reads its document, which gives tests the attributes and
// attachments that a search through the bytes could not.
AttributedText selectionWriterRtfd(const QMimeData &data, QLatin1StringView format)
{
    const auto package = RtfdPackage::fromSerialized(data.data(format));
    EXPECT_TRUE(package.has_value());
    const auto document = RtfdCodec::read(*package);
    EXPECT_TRUE(document.has_value());
    return document ? document->text : AttributedText();
}

// Six blocks, one for each letter of "secret", so the mask keeps the length of what it covers.
const QString selectionWriterMaskedPin = QStringLiteral("my \u2588\u2588\u2588\u2588\u2588\u2588 pin");

} // namespace

TEST(ClipboardSelectionWriterTest, RedactedTextIsMaskedInEveryPublicFlavourAndKeptForOurPaste)
{
    const AttributedText note = selectionWriterText({{"my "}, {"secret", true}, {" pin"}});
    const auto data = selectionWriterCopy(note, 0, note.length());

    EXPECT_EQ(data->text(), selectionWriterMaskedPin);
    // RTF escapes characters beyond ASCII, so the blocks are checked after reading it back. The
    // search through the raw bytes below also covers places the reader would skip.
    const auto rtf = RtfReader::read(data->data(ClipboardFormats::rtf));
    ASSERT_TRUE(rtf.has_value());
    EXPECT_EQ(rtf->text.text(), selectionWriterMaskedPin);
    EXPECT_FALSE(data->data(ClipboardFormats::rtf).contains("secret"));
    EXPECT_FALSE(data->html().contains(QLatin1StringView("secret")));
    EXPECT_TRUE(data->html().contains(QStringLiteral("\u2588\u2588\u2588\u2588\u2588\u2588")));
    EXPECT_EQ(selectionWriterRtfd(*data, ClipboardFormats::flatRTFD).text(), selectionWriterMaskedPin);

    const AttributedText unmasked = selectionWriterRtfd(*data, ClipboardFormats::redactedRichText);
    // This format keeps the letters for a paste within the program. Offset 5 lies inside "secret",
    // which covers 3 to 8, and is marked by a black background; offset 0 lies in "my " and has
    // none.
    EXPECT_EQ(unmasked.text(), QStringLiteral("my secret pin"));
    EXPECT_EQ(unmasked.attributesAt(5).get<Rgb>(TextAttribute::BackgroundColor),
              Rgb::fromBytes(0, 0, 0));
    EXPECT_FALSE(unmasked.attributesAt(0).contains(TextAttribute::BackgroundColor));
    // These two formats work by being there: they are expected to be present with no bytes in
    // them.
    for (QLatin1StringView marker : {ClipboardFormats::concealed, ClipboardFormats::transient}) {
        EXPECT_TRUE(data->hasFormat(marker));
        EXPECT_TRUE(data->data(marker).isEmpty());
    }
}

TEST(ClipboardSelectionWriterTest, MaskingKeepsLineBreaksAndBlankEdgesAndHidesWordBreaks)
{
    struct Case
    {
        const char *name;
        AttributedText note;
        qsizetype location;
        qsizetype length;
        QString plain;
        // Says whether anything was really masked. The concealed marker and the format with the
        // letters kept both follow it, so redacted blanks alone bring neither.
        bool concealed;
    };
    // Blanks at the edges of the selected redacted part stay, those inside it are masked. From "x"
    // and " ab cd " the first five positions are "x ab ", so the blank after "ab" is now an edge
    // and the result is x, blank, two blocks, blank. A change of formatting does not end a
    // redacted part: " my", two blanks and "pin " lie in three pieces, yet the blanks between the
    // words are masked too, giving 2 + 2 + 3 = 7 blocks between two blanks.
    const Case cases[] = {
        {"line feed kept", selectionWriterText({{"ab\ncd", true}}), 0, 5,
         QStringLiteral("\u2588\u2588\n\u2588\u2588"), true},
        {"blanks only", selectionWriterText({{"x"}, {"   ", true}, {"y"}}), 0, 5,
         QStringLiteral("x   y"), false},
        {"blank edges of the selected part", selectionWriterText({{"x"}, {" ab cd ", true}}), 0,
         5, QStringLiteral("x \u2588\u2588 "), true},
        {"run beyond the selection", selectionWriterText({{"secret", true}, {" pin"}}), 3, 7,
         QStringLiteral("\u2588\u2588\u2588 pin"), true},
        {"one formatting", selectionWriterText({{"my pin", true}}), 0, 6,
         QString(6, QChar(0x2588)), true},
        {"a word of it bold", selectionWriterText({{"my ", true, true}, {"pin", true}}), 0, 6,
         QString(6, QChar(0x2588)), true},
        {"blanks between two formattings",
         selectionWriterText({{"x"}, {" my", true, true}, {"  ", true}, {"pin ", true}}), 0, 10,
         QStringLiteral("x \u2588\u2588\u2588\u2588\u2588\u2588\u2588 "), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = selectionWriterCopy(c.note, c.location, c.length);
        EXPECT_EQ(data->text(), c.plain);
        EXPECT_EQ(data->hasFormat(ClipboardFormats::concealed), c.concealed);
        EXPECT_EQ(data->hasFormat(ClipboardFormats::redactedRichText), c.concealed);
    }
}

TEST(ClipboardSelectionWriterTest, LinksAndInlineItemsInsideRedactedTextDoNotLeave)
{
    AttributedText note;
    TextAttributes secret;
    secret.set(TextAttribute::Blackout, qint64(1));
    secret.set(TextAttribute::Link, QStringLiteral("https://example.com/secret"));
    note.append(u"see ", {});
    note.append(u"here", secret);
    // The same attribute set is used again for the marker: the link goes, the footnote id comes,
    // and the redaction stays in force.
    secret.remove(TextAttribute::Link);
    secret.set(TextAttribute::FootnoteId, QStringLiteral("9F0B8F5C-3B5E-4B63-8E36-0D7C39E1F7A1"));
    note.appendAttachment(selectionWriterMarker(AttachmentKind::Footnote, QStringLiteral("fn")),
                          secret);

    const auto data = selectionWriterCopy(note, 0, note.length());
    // Four letters and the marker's single position make five blocks, so a redacted item is masked
    // like a letter.
    EXPECT_EQ(data->text(), QStringLiteral("see \u2588\u2588\u2588\u2588\u2588"));
    // The link's address would tell as much as the hidden word, so it is looked for in the raw
    // bytes and not only in the visible text.
    EXPECT_FALSE(data->data(ClipboardFormats::rtf).contains("example.com"));
    EXPECT_FALSE(data->html().contains(QLatin1StringView("example.com")));
    const AttributedText shared = selectionWriterRtfd(*data, ClipboardFormats::flatRTFD);
    EXPECT_TRUE(shared.attachments().isEmpty());
    // Offset 8 is where the marker stood: 4 positions of "see " and 4 of "here" come before it.
    // Its footnote id has to go along with the attachment.
    EXPECT_FALSE(shared.attributesAt(8).contains(TextAttribute::FootnoteId));
    // The marker inside redacted text carries no footnote either.
    EXPECT_FALSE(data->hasFormat(ClipboardFormats::footnoteBundle));
}

TEST(ClipboardSelectionWriterTest, InlineItemsBecomePlainTextForOtherPrograms)
{
    const QUuid ratingId = QUuid::createUuid();
    // Three full stars, a half and a maximum of five give three filled stars, one half sign and 5
    // - 3 - 1 = 1 empty star.
    const QJsonObject ratingJson{{"id", ratingId.toString(QUuid::WithoutBraces).toUpper()},
                                 {"value", 3},
                                 {"hasHalfStar", true},
                                 {"maximum", 5},
                                 {"isGold", false}};
    const QJsonObject snippetJson{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                  {"code", "let x = 1"}};
    struct Case
    {
        const char *name;
        TextAttachment attachment;
        QString plain;
        // Whether the copy also offers the format that keeps inline items as attachments. The
        // tally has it although it adds no text here, and the plain image does not.
        bool inlineObjects;
    };
    // The second rating and the tally have the Base kind, so they can be told from an ordinary
    // attachment only by their file names. A rating with no record is written as five empty stars,
    // while a tally with none adds nothing.
    const Case cases[] = {
        {"rating from its marker JSON",
         selectionWriterMarker(AttachmentKind::Rating, "mirvo-rating-1.mirvomarker", ratingJson),
         QStringLiteral("a\u2605\u2605\u2605\u00BD\u2606b"), true},
        {"rating without a record", selectionWriterMarker(AttachmentKind::Base, "mirvo-rating-2.mirvomarker"),
         QStringLiteral("a\u2606\u2606\u2606\u2606\u2606b"), true},
        {"tally", selectionWriterMarker(AttachmentKind::Base, "mirvo-tally-3.mirvomarker"), "ab", true},
        {"image", selectionWriterMarker(AttachmentKind::Image, "photo.png"), "ab", false},
        {"code block", selectionWriterMarker(AttachmentKind::CodeBlock, "code", snippetJson),
         "alet x = 1b", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A letter on each side of the item shows text that is lost, added or put in the wrong
        // place.
        AttributedText note(u"a");
        note.appendAttachment(c.attachment, {});
        note.append(u"b", {});
        const auto data = selectionWriterCopy(note, 0, note.length());
        EXPECT_EQ(data->text(), c.plain);
        const auto rtf = RtfReader::read(data->data(ClipboardFormats::rtf));
        ASSERT_TRUE(rtf.has_value());
        // The RTF must say the same as the plain text, so the item is turned into text before
        // either is written.
        EXPECT_EQ(rtf->text.text(), c.plain);
        EXPECT_EQ(data->hasFormat(ClipboardFormats::inlineObjectsRichText), c.inlineObjects);
        if (c.inlineObjects) {
            EXPECT_EQ(selectionWriterRtfd(*data, ClipboardFormats::inlineObjectsRichText).attachments().size(),
                      1);
        }
    }
}

TEST(ClipboardSelectionWriterTest, TheNotesOwnRatingWinsOverItsMarker)
{
    InlineRating rating;
    rating.id = QUuid::createUuid();
    // Two of four differs from the five empty stars that a marker without a record gives, so the
    // result shows which source was used.
    rating.value = 2;
    rating.maximum = 4;
    AttributedText note;
    TextAttributes marked;
    // The id attribute is what leads from the marker to the record in the sources. It is written
    // in upper case without braces, as elsewhere in these notes.
    marked.set(TextAttribute::RatingId, rating.id.toString(QUuid::WithoutBraces).toUpper());
    note.appendAttachment(selectionWriterMarker(AttachmentKind::Rating, "mirvo-rating-x.mirvomarker"),
                          marked);
    const auto data =
        selectionWriterCopy(note, 0, 1, ClipboardAudience::Clipboard, {{rating}, nullptr});
    EXPECT_EQ(data->text(), QStringLiteral("\u2605\u2605\u2606\u2606"));
}

TEST(ClipboardSelectionWriterTest, PrimarySelectionGetsNoPrivateFormat)
{
    AttributedText note = selectionWriterText({{"my "}, {"secret", true}, {" pin"}});
    // The heading and the redacted word would each bring a format of their own in a clipboard
    // copy, so the check below has something to rule out.
    note.setAttribute(TextAttribute::HeadingLevel, qint64(1), 0, 2);
    const auto data = selectionWriterCopy(note, 0, note.length(), ClipboardAudience::Primary);
    EXPECT_EQ(data->text(), selectionWriterMaskedPin);
    // Testing the prefix and not a list of names means that a format added later under it is
    // covered as well.
    for (const QString &format : data->formats())
        EXPECT_FALSE(format.startsWith(QLatin1StringView("com.mirvo."))) << format.toStdString();
}

TEST(ClipboardSelectionWriterTest, HeadingRunsAreLocatedFromTheSelection)
{
    AttributedText note(u"Intro\nHeading two\n");
    note.setAttribute(TextAttribute::HeadingLevel, qint64(2), 6, 11);
    // Level 7 gives no heading run: the last check copies just these five positions and finds no
    // such format.
    note.setAttribute(TextAttribute::HeadingLevel, qint64(7), 0, 5);
    // Takes positions 8 to 17. The heading covers 6 to 16, so the selection cuts off its first two
    // letters and leaves 8 to 16, which is nine positions.
    const auto data = selectionWriterCopy(note, 8, 10);
    const auto runs = ClipboardFormats::decodeJson<CopiedHeadingRuns>(
        data->data(ClipboardFormats::headingRuns));
    ASSERT_TRUE(runs.has_value());
    EXPECT_EQ(runs->length, 10);
    ASSERT_EQ(runs->runs.size(), 1);
    // Counted from the start of the selection and not of the note, where the same run would begin
    // at 8.
    EXPECT_EQ(runs->runs[0].location, 0);
    EXPECT_EQ(runs->runs[0].length, 9);
    EXPECT_EQ(runs->runs[0].level, 2);
    EXPECT_FALSE(runs->runs[0].text.has_value());
    EXPECT_FALSE(selectionWriterCopy(note, 0, 5)->hasFormat(ClipboardFormats::headingRuns));
}

TEST(ClipboardSelectionWriterTest, FootnotesAndWholeKeywordPillsTravelWithTheText)
{
    const QString keywordId = QStringLiteral("6B1B6F57-8A0C-4D5C-9E55-3A3C2F0C4B10");
    const QUuid footnoteId = QUuid::createUuid();
    const QString footnoteText = footnoteId.toString(QUuid::WithoutBraces).toUpper();
    AttributedText note(u"buy milk now");
    // Covers "milk", positions 4 to 7, so a copy has to take in all four for the keyword to count
    // as whole.
    note.setAttribute(TextAttribute::Keyword, keywordId, 4, 4);

    const auto whole = selectionWriterCopy(note, 0, note.length());
    const auto bundle = ClipboardFormats::decodeJson<FootnotePasteBundle>(
        whole->data(ClipboardFormats::footnoteBundle));
    ASSERT_TRUE(bundle.has_value());
    // A whole keyword is enough for the bundle to be written, even with no footnotes in it. Its
    // presence therefore does not mean that there are footnotes to paste.
    EXPECT_TRUE(bundle->footnotesByOldID.isEmpty());
    // Offset 5 is the second letter of "milk", and the whole note was copied, so offsets are the
    // same as in the source.
    EXPECT_EQ(selectionWriterRtfd(*whole, ClipboardFormats::footnoteBearingRichText)
                  .attributesAt(5)
                  .get<QString>(TextAttribute::Keyword),
              keywordId);

    // Half a pill is no pill; with a footnote the bundle is written all the same.
    TextAttributes marker;
    marker.set(TextAttribute::FootnoteId, footnoteText);
    note.appendAttachment(selectionWriterMarker(AttachmentKind::Footnote, "fn"), marker);
    InlineFootnote footnote;
    footnote.id = footnoteId;
    footnote.text = QStringLiteral("from the shop");
    // The lookup holds references to the footnote and its id, so both have to live until the copy
    // is done.
    const SelectionClipboardSources sources{{}, [&](const QUuid &id) {
                                                return id == footnoteId
                                                           ? std::optional(footnote)
                                                           : std::nullopt;
                                            }};
    // Starts at the "l" of "milk" and runs to the footnote marker at position 12, so the keyword
    // loses its first half and the footnote comes along whole.
    const auto half = selectionWriterCopy(note, 6, 7, ClipboardAudience::Clipboard, sources);
    const auto halfBundle = ClipboardFormats::decodeJson<FootnotePasteBundle>(
        half->data(ClipboardFormats::footnoteBundle));
    ASSERT_TRUE(halfBundle.has_value());
    // Footnotes are filed under the id the text used when it was copied, in the same upper-case
    // form as the attribute.
    EXPECT_EQ(halfBundle->footnotesByOldID.value(footnoteText).text, footnote.text);
    EXPECT_FALSE(selectionWriterRtfd(*half, ClipboardFormats::footnoteBearingRichText)
                     .attributesAt(0)
                     .contains(TextAttribute::Keyword));
}

TEST(ClipboardSelectionWriterTest, PlainSelectionsWriteOnlyTheOrdinaryFlavours)
{
    const AttributedText note(u"hello world");
    const auto data = selectionWriterCopy(note, 6, 5);
    EXPECT_EQ(data->text(), QStringLiteral("world"));
    const QStringList expected{ClipboardFormats::plainText, ClipboardFormats::rtf,
                               ClipboardFormats::html, ClipboardFormats::flatRTFD};
    QStringList formats = data->formats();
    // Both lists are sorted first, since the test is about which formats are there and not about
    // their order.
    formats.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(formats, sorted);
    EXPECT_TRUE(selectionWriterCopy(note, 3, 0)->formats().isEmpty());
    // Position 8 plus 5 reaches 13 in a text of 11. Such a range writes nothing; it is not cut
    // down to the three letters that exist. A zero length, tested above, writes nothing either.
    EXPECT_TRUE(selectionWriterCopy(note, 8, 5)->formats().isEmpty());
}

TEST(ClipboardSelectionWriterTest, CodeBlocksAndChipsCarryTheirRecordsAndChipsTheirFiles)
{
    QTemporaryDir folder;
    CodeSnippet block;
    block.id = QUuid::createUuid();
    block.code = QStringLiteral("print(1)");
    FileAttachment shown;
    shown.id = QUuid::createUuid();
    shown.filename = QStringLiteral("Plan.pdf");
    shown.fileExtension = QStringLiteral("pdf");
    // Both records share the name Plan.pdf and differ only in their id, so a lookup or path that
    // went by name could not keep them apart.
    FileAttachment hidden = shown;
    hidden.id = QUuid::createUuid();
    // The path is built from the record's id and not from its file name.
    const auto storedPath = [&folder](const FileAttachment &record) {
        return folder.filePath(Identifier::text(record.id) + u".pdf");
    };
    // Both files really exist on disk, so when the hidden one is absent from the copy the cause is
    // the redaction and not a missing file.
    for (const FileAttachment &record : {shown, hidden}) {
        QFile file(storedPath(record));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-");
    }
    SelectionClipboardSources sources;
    // The lookups answer by id and return a copy of the record, or an empty optional for an id
    // they do not know.
    sources.objects.codeBlock = [&block](const QUuid &id) {
        return id == block.id ? std::optional(block) : std::nullopt;
    };
    sources.objects.fileAttachment = [&](const QUuid &id) {
        return id == shown.id ? std::optional(shown)
                              : id == hidden.id ? std::optional(hidden) : std::nullopt;
    };
    sources.storedFilePath = storedPath;

    // "a", the card, the chip, then a chip inside redacted text: the note names records by id.
    AttributedText note(u"a");
    TextAttributes card;
    // The card is found through this attribute, while a file chip has its id in its marker's file
    // name.
    card.set(TextAttribute::CodeBlockId, Identifier::text(block.id));
    note.appendAttachment(TextAttachment{.kind = AttachmentKind::CodeBlock}, card);
    // The content is a single zero byte, so the record can be reached only through the id in the
    // file name and the lookup above.
    const auto chip = [](const QUuid &id) {
        return TextAttachment{AttachmentKind::File, StoredRichText::fileMarkerName(id),
                              QByteArray(1, '\0'), std::nullopt};
    };
    note.appendAttachment(chip(shown.id), {});
    TextAttributes redacted;
    redacted.set(TextAttribute::Blackout, qint64(1));
    note.appendAttachment(chip(hidden.id), redacted);

    const auto data = selectionWriterCopy(note, 0, note.length(), ClipboardAudience::Clipboard,
                                          sources);
    // The visible chip adds nothing to the text, the card gives its code and the redacted chip
    // becomes one block.
    EXPECT_EQ(data->text(), QStringLiteral("aprint(1)\u2588"));
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(storedPath(shown))})
        << "a redacted chip's file stays behind";
    const AttributedText ours = selectionWriterRtfd(*data, ClipboardFormats::inlineObjectsRichText);
    // The card and the visible chip remain as attachments; the redacted chip does not, as it would
    // bring its record along.
    ASSERT_EQ(ours.attachments().size(), 2);
    // The record is read from the copied attachment itself, without the sources, so a paste
    // elsewhere can rebuild the item with no access to this note.
    EXPECT_EQ(CopiedInlineObjects::carriedCodeBlock(ours.attachments()[0].attachment), block);
    EXPECT_EQ(CopiedInlineObjects::carriedFileAttachment(ours.attachments()[1].attachment), shown);

    // Another program reading the mouse selection gets the code, and no file.
    const auto primary = selectionWriterCopy(note, 0, note.length(), ClipboardAudience::Primary,
                                             sources);
    // The audience changes which formats are offered, not the wording: the text is the same and
    // only the file links are left out.
    EXPECT_EQ(primary->text(), data->text());
    EXPECT_FALSE(primary->hasUrls());
}
