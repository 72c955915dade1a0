/*
 * Exercises the stored form of rich text and the helpers that work on it. Most cases build an
 * AttributedText or raw bytes, pass them through StoredRichText and compare what is read back:
 * which of the two stored forms is used, how file markers get new identifiers, and how redaction
 * is kept apart from a black highlight. The later cases cover AttachmentPlaceholders, which finds
 * object characters with nothing behind them and puts missing ones back by comparing with a plain
 * text, and the reading of a font choice from an attribute value.
 */
#include "RichTextGenerator.h"
#include "model/note/AttachmentPlaceholders.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

using StoredRichText::attributedTextFromStoredRichText;
using StoredRichText::remapFileAttachmentMarkers;

// The identifiers contain hexadecimal letters, so the lower-case marker name used below really
// differs from the upper-case one.
const QUuid idA = *Identifier::parse(u"0A0A0A0A-0000-4000-8000-00000000000A");
const QUuid idB = *Identifier::parse(u"0B0B0B0B-0000-4000-8000-00000000000B");

// The default contents are a single zero byte, the same value that remapping gives a marker stored
// without contents.
TextAttachment marker(const QString &name, std::optional<QByteArray> contents = QByteArray(1, '\0'))
{
    return TextAttachment{AttachmentKind::File, name, std::move(contents), Rect(0, 0, 120, 24)};
}

// "Note <marker> end" with an image after it, stored in the V2 form.
QByteArray noteWith(const TextAttachment &fileMarker)
{
    // The marker lands at position 5, right after "Note ", and the image at 6. The image's name
    // shares the marker prefix but has no identifier after it, so remapping must pass it by.
    AttributedText text(u"Note ");
    text.appendAttachment(fileMarker, {});
    text.appendAttachment(TextAttachment{AttachmentKind::Image, QStringLiteral("mirvo-file-x.png"),
                                         QByteArray("img"), std::nullopt},
                          {});
    text.append(u" end", {});
    return *StoredRichText::richTextDataV2(text);
}

TEST(StoredRichText, ReaderFallsBackToTheOlderFormAndNeverFails)
{
    // The first argument is the V2 form and the second the older RTF. The garbage begins with the
    // right four letters, so the fallback has to work for data that is broken further in, not just
    // for a wrong signature.
    const auto hello =
        attributedTextFromStoredRichText(QByteArray("rtfdgarbage"), QByteArray("{\\rtf1 Hello}"));
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), QStringLiteral("Hello"));
    EXPECT_FALSE(attributedTextFromStoredRichText(std::nullopt, std::nullopt));
    EXPECT_FALSE(
        attributedTextFromStoredRichText(QByteArray("rtfdgarbage"), QByteArray("not rtf")));
    // An empty text gives no data at all rather than an empty package.
    EXPECT_FALSE(StoredRichText::richTextDataV2(AttributedText()));

    const AttributedText text(u"V2 wins");
    const auto both = attributedTextFromStoredRichText(StoredRichText::richTextDataV2(text),
                                                       QByteArray("{\\rtf1 old}"));
    EXPECT_EQ(both, text);
    EXPECT_TRUE(StoredRichText::richTextDataV2(text)->startsWith("rtfd"));
}

TEST(StoredRichText, RemappingRewritesOnlyMarkersThatGetANewIdentifier)
{
    // A marker of another extension, in lower case, is still recognised.
    const QString lower =
        QStringLiteral("mirvo-file-") + Identifier::text(idA).toLower() + QStringLiteral(".png");
    const QByteArray stored = noteWith(marker(lower, QByteArray("contents")));

    // The result has two layers: the outer one fails when the stored text cannot be read, and the
    // inner one is empty when nothing had to change. Both must be checked before the bytes are
    // used.
    const auto remapped = remapFileAttachmentMarkers(stored, std::nullopt, {{idA, idB}});
    ASSERT_TRUE(remapped && *remapped);
    const auto text = attributedTextFromStoredRichText(**remapped, std::nullopt);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral(u"Note \uFFFC\uFFFC end"));
    const TextAttachment *rewritten = text->attachmentAt(5);
    ASSERT_NE(rewritten, nullptr);
    // The name is rebuilt in full, with an upper-case identifier and the marker extension in place
    // of .png, while contents and bounds carry over.
    EXPECT_EQ(rewritten->fileName,
              QStringLiteral("mirvo-file-0B0B0B0B-0000-4000-8000-00000000000B.mirvomarker"));
    EXPECT_EQ(rewritten->contents, QByteArray("contents"));
    EXPECT_EQ(rewritten->bounds, Rect(0, 0, 120, 24));
    EXPECT_EQ(text->attachmentAt(6)->fileName, QStringLiteral("mirvo-file-x.png"))
        << "not a marker";

    // Nothing to do: no reading, no writing, the stored bytes stay as they are.
    struct Case
    {
        std::optional<QByteArray> v2;
        QHash<QUuid, QUuid> map;
    };
    // In turn: an identifier mapped to itself, a map for an identifier the note does not use, and
    // an empty map. Unreadable bytes with an empty map still succeed, which shows the map is
    // looked at before the data is read. With no stored text there is nothing to remap.
    const Case unchanged[] = {
        {stored, {{idA, idA}}},         {stored, {{idB, idA}}},       {stored, {}},
        {QByteArray("unreadable"), {}}, {std::nullopt, {{idA, idB}}},
    };
    for (const Case &c : unchanged) {
        const auto result = remapFileAttachmentMarkers(c.v2, std::nullopt, c.map);
        ASSERT_TRUE(result);
        EXPECT_FALSE(*result);
    }
    // The same kind of broken data becomes an error once the map asks for a change and no older
    // form can stand in.
    EXPECT_EQ(
        remapFileAttachmentMarkers(QByteArray("rtfdgarbage"), std::nullopt, {{idA, idB}}).error(),
        RichTextError::UnreadableStoredText);
}

TEST(StoredRichText, RemappingReadsTheOlderFormAndFillsEmptyMarkers)
{
    AttributedText text(u"x");
    // The marker has no contents here, unlike the helper's default, so the zero byte found at the
    // end must come from remapping.
    text.appendAttachment(marker(StoredRichText::fileMarkerName(idA), std::nullopt), {});
    const QByteArray legacy = RtfWriter::write(text);
    const auto remapped = remapFileAttachmentMarkers(std::nullopt, legacy, {{idA, idB}});
    ASSERT_TRUE(remapped && *remapped);
    // Although the source was the older RTF, the remapped bytes are read as V2: remapping also
    // moves the note to the newer form.
    const auto read = attributedTextFromStoredRichText(**remapped, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->attachmentAt(1)->fileName, StoredRichText::fileMarkerName(idB));
    EXPECT_EQ(read->attachmentAt(1)->contents, QByteArray(1, '\0'));
}

TEST(StoredRichText, RedactionIsStoredExplicitlyAndBlackHighlightStaysHighlight)
{
    AttributedText text(u"secret and black highlight");
    // The last two arguments are start and length: "secret" is 0 to 6, and "black highlight"
    // starts at 11 and runs 15 characters to the end.
    text.setAttribute(TextAttribute::Blackout, qint64(1), 0, 6);
    text.setAttribute(TextAttribute::BackgroundColor, Rgb{0, 0, 0, 1}, 11, 15);
    text.setAttribute(TextAttribute::ForegroundColor, Rgb{1, 1, 1, 1}, 11, 15);
    const auto read =
        attributedTextFromStoredRichText(StoredRichText::richTextDataV2(text), std::nullopt);
    EXPECT_EQ(read, text);

    // Data without our mark: the black background is what redaction was.
    const QByteArray legacy =
        "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"
        "{\\cb1\\cf1 hidden}{\\cb2 shown}{\\cb1\\cf2 white}}";
    const auto old = attributedTextFromStoredRichText(std::nullopt, legacy);
    ASSERT_TRUE(old);
    const TextAttributes &hidden = old->attributesAt(0);
    EXPECT_EQ(hidden.get<qint64>(TextAttribute::Blackout), 1);
    EXPECT_FALSE(hidden.contains(TextAttribute::BackgroundColor));
    EXPECT_FALSE(hidden.contains(TextAttribute::ForegroundColor))
        << "black on black loses its black text";
    EXPECT_FALSE(old->attributesAt(6).contains(TextAttribute::Blackout));
    // White text on black becomes redaction as well, but its colour is kept, since only black text
    // is dropped along with the background.
    const TextAttributes &white = old->attributesAt(11);
    EXPECT_EQ(white.get<qint64>(TextAttribute::Blackout), 1);
    EXPECT_EQ(white.get<Rgb>(TextAttribute::ForegroundColor), (Rgb{1, 1, 1, 1}));

    // The call changes its argument in place, hence the copy. It goes the opposite way to the
    // legacy reading above, giving a redacted run a black background.
    AttributedText copy = text;
    RedactionStoredForm::addBlackBackgroundToBlackoutRuns(copy);
    EXPECT_EQ(copy.attributesAt(0).get<Rgb>(TextAttribute::BackgroundColor), (Rgb{0, 0, 0, 1}));
}

TEST(StoredRichText, BlackoutColourLimits)
{
    struct Case
    {
        Rgb colour;
        bool blackout;
    };
    // The cases sit close to both edges: channels of 0.019 still count as black and 0.02 does not,
    // while an alpha of 0.51 is opaque enough and exactly 0.5 is not. One channel over the edge is
    // enough to rule a colour out.
    const Case cases[] = {
        {{0, 0, 0, 1}, true},    {{0.019, 0.019, 0.019, 1}, true}, {{0.02, 0, 0, 1}, false},
        {{0, 0, 0, 0.5}, false}, {{0, 0, 0, 0.51}, true},          {{0, 0.5, 0, 1}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RedactionStoredForm::isBlackoutColor(c.colour), c.blackout)
            << c.colour.red << " " << c.colour.alpha;
}

TEST(AttachmentPlaceholders, ListsOnlyCharactersWithNothingBehindThem)
{
    AttributedText text;
    text.append(u"\uFFFC", {});                  // no attachment
    text.appendAttachment(TextAttachment{}, {}); // empty base
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}},
                          {}); // our own kind
    text.appendAttachment(TextAttachment{AttachmentKind::Image, {}, QByteArray("i"), {}}, {});
    text.appendAttachment(
        TextAttachment{AttachmentKind::Base, QStringLiteral("f.txt"), std::nullopt, {}}, {});
    text.append(u"x", {});
    // Positions 0 and 1 touch but are listed as two ranges of one character, not merged. The
    // attachment at 4 is left out although it has no contents, because its file name is enough to
    // count as something.
    EXPECT_EQ(AttachmentPlaceholders::placeholderAttachmentRanges(text),
              (QList<TextRange>{{0, 1}, {1, 1}}));
    EXPECT_TRUE(AttachmentPlaceholders::placeholderAttachmentRanges(AttributedText()).isEmpty());
}

TEST(AttachmentPlaceholders, RestoresWholeMissingRunsOnly)
{
    struct Case
    {
        const char16_t *restored;
        const char16_t *plain;
        const char16_t *repaired; // nullptr: no repair
    };
    // Repair is all or nothing. In the fourth case the last object character is plainly missing,
    // yet the run of three facing a single one makes the whole text unrepairable, so nothing is
    // returned.
    const Case cases[] = {
        {u"ab", u"ab", nullptr},                               // as long
        {u"abc", u"ab", nullptr},                              // longer
        {u"a\uFFFCb", u"a\uFFFCb", nullptr},                   // nothing missing
        {u"a\uFFFCb", u"a\uFFFC\uFFFC\uFFFCb\uFFFC", nullptr}, // a run of three facing one
        {u"ab", u"ax\uFFFC", nullptr},                         // another difference
        {u"abc", u"a\uFFFCb", nullptr},                        // text left over
        {u"ab", u"a\uFFFCb", u"a\uFFFCb"},
        {u"ab", u"\uFFFC\uFFFCab\uFFFC", u"\uFFFC\uFFFCab\uFFFC"},
        {u"", u"\uFFFC", u"\uFFFC"},
    };
    for (const Case &c : cases) {
        const auto repaired = AttachmentPlaceholders::restoreMissingAttachmentCharacters(
            AttributedText(QStringView(c.restored)), QStringView(c.plain));
        ASSERT_EQ(repaired.has_value(), c.repaired != nullptr)
            << QString::fromUtf16(c.plain).toStdString();
        if (!repaired)
            continue;
        // Once the missing characters are back, the result must match the plain text exactly, with
        // no letter moved or lost.
        EXPECT_EQ(repaired->text(), QStringView(c.repaired));
        // Every re-inserted character is a placeholder, and only those are listed.
        QList<TextRange> expected;
        // The texts that get repaired contain no object character beforehand, so each one found
        // here was inserted. It must have an attachment object behind it, and adjacent ones are
        // expected as separate ranges of length 1.
        for (qsizetype i = 0; i < repaired->length(); ++i) {
            if (repaired->text()[i] == AttributedText::attachmentCharacter) {
                ASSERT_NE(repaired->attachmentAt(i), nullptr);
                expected.append(TextRange{i, 1});
            }
        }
        EXPECT_EQ(AttachmentPlaceholders::placeholderAttachmentRanges(*repaired), expected);
    }
}

TEST(AttachmentPlaceholders, InsertedCharactersTakeTheirNeighboursLook)
{
    AttributedText text;
    TextAttributes first;
    first.set(TextAttribute::FontFamily, QStringLiteral("Serif"));
    first.set(TextAttribute::ForegroundColor, Rgb{1, 0, 0, 1});
    first.set(TextAttribute::Alignment, TextAlignment::Center);
    first.set(TextAttribute::Keyword, QStringLiteral("K")); // not inherited
    text.append(u"a", first);
    TextAttributes second;
    second.set(TextAttribute::FontSize, 20.0);
    text.append(u"b", second);

    // Nothing precedes the inserted character, so it takes the look of the "a" after it. Font,
    // colour and alignment are copied, but not the keyword.
    const auto atStart =
        AttachmentPlaceholders::restoreMissingAttachmentCharacters(text, u"\uFFFCab");
    ASSERT_TRUE(atStart);
    TextAttributes inherited = first;
    inherited.remove(TextAttribute::Keyword);
    EXPECT_EQ(atStart->attributesAt(0), inherited);

    // At the end the look comes from the "b" before the gap, and the second inserted character
    // gets the same look as the first.
    const auto twoInARow =
        AttachmentPlaceholders::restoreMissingAttachmentCharacters(text, u"ab\uFFFC\uFFFC");
    ASSERT_TRUE(twoInARow);
    EXPECT_EQ(twoInARow->attributesAt(2), second);
    EXPECT_EQ(twoInARow->attributesAt(3), second);
}

TEST(FontChoiceAttribute, ValuesThatAreNotAChoiceGiveNone)
{
    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    const AttributeValue value = FontChoiceAttribute::value(serif);
    EXPECT_EQ(FontChoiceAttribute::choice(&value), serif);
    const AttributeValue number = qint64(3);
    // The brace is never closed, so the string does not parse as JSON.
    const AttributeValue notJson = QStringLiteral("{serif");
    EXPECT_FALSE(FontChoiceAttribute::choice(&number));
    EXPECT_FALSE(FontChoiceAttribute::choice(&notJson));
    // A null pointer is a permitted argument and reads as no choice, just like a value of the
    // wrong type.
    EXPECT_FALSE(FontChoiceAttribute::choice(nullptr));
}

} // namespace
