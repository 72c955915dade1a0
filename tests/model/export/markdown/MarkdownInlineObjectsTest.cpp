/*
 * Tests how the objects inside a note's text are turned into the entries that later replace their
 * characters in the Markdown. Images get a file name and are handed to a writer, while tallies and
 * ratings become short texts. Objects with nothing to show still get an entry, because entries and
 * characters are matched by position. Blacked-out objects get none, since their characters are
 * masked. A recording folder stands in for the disk and can refuse chosen names.
 */
#include "GeneratedMedia.h"
#include "model/export/markdown/MarkdownBlackout.h"
#include "model/export/markdown/MarkdownInlineObjects.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Entry = MarkdownBodyORC;

namespace {

// The uneven size of 3 by 2 lets a test recognise the picture after it has been converted.
QByteArray pictureBytes(const char *format)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return GeneratedMedia::encodedImage(picture, format);
}

// A 1 × 1 GIF.
const QByteArray gifBytes =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// No bytes at all and an empty byte array are different inputs, and both are used below.
TextAttachment inlineImage(const QString &name, std::optional<QByteArray> bytes)
{
    return {AttachmentKind::Image, name, std::move(bytes), std::nullopt};
}

AttributedText textWith(const QList<TextAttachment> &attachments)
{
    AttributedText text(u"Look: "_s);
    for (const TextAttachment &attachment : attachments) {
        text.appendAttachment(attachment, {});
        text.append(u" "_s, {});
    }
    return text;
}

// Files written into the attachments folder, by name.
struct RecordingFolder
{
    QHash<QString, QByteArray> files;
    QSet<QString> refused;

    // The returned function holds a pointer to this folder, so the folder must outlive it.
    MarkdownAttachmentWriter writer()
    {
        return [this](const QString &name, const QByteArray &bytes) {
            // Returning false reports a failed write and leaves nothing recorded.
            if (refused.contains(name))
                return false;
            files.insert(name, bytes);
            return true;
        };
    }
};

} // namespace

TEST(MarkdownInlineObjectsTest, ImagesAreNumberedConvertedOrKeptAndWritten)
{
    // BMP is the format that gets converted to PNG here; the GIF and the unreadable file keep
    // their bytes.
    const QByteArray bmp = pictureBytes("BMP");
    const AttributedText text =
        textWith({inlineImage({}, bmp), inlineImage(u"anim.gif"_s, gifBytes), inlineImage({}, bmp),
                  inlineImage(u"notes.txt"_s, QByteArray("not a picture"))});
    RecordingFolder folder;
    const MarkdownInlineObjects objects =
        markdownInlineObjects(NoteRecord{}, text, markdownBlackoutRanges(text), folder.writer(), {});

    // The counter counts every inline image, named or not.
    EXPECT_EQ(objects.entries,
              (QList<Entry>{Entry::image(u"image-1.png"_s), Entry::image(u"anim.gif"_s),
                            Entry::image(u"image-3.png"_s), Entry::file(u"notes.txt"_s)}));
    EXPECT_EQ(objects.failures, 0);
    EXPECT_EQ(folder.files.size(), 4);
    EXPECT_TRUE(folder.files.value(u"image-1.png"_s).startsWith("\x89PNG"));
    // Decoding the written file shows that the conversion kept the picture's size, not just that a
    // PNG signature was put in front.
    EXPECT_EQ(QImage::fromData(folder.files.value(u"image-1.png"_s)).size(), QSize(3, 2));
    EXPECT_EQ(folder.files.value(u"anim.gif"_s), gifBytes);
    EXPECT_EQ(folder.files.value(u"notes.txt"_s), QByteArray("not a picture"));
    EXPECT_EQ(markdownInlineNames(objects.entries),
              (QStringList{u"image-1.png"_s, u"anim.gif"_s, u"image-3.png"_s, u"notes.txt"_s}));
}

// A name from the text never leaves the attachments folder.
TEST(MarkdownInlineObjectsTest, NamesAvoidWrittenAttachmentsAndEachOther)
{
    const QByteArray png = pictureBytes("PNG");
    const AttributedText text = textWith(
        {inlineImage(u"Photo.png"_s, png), inlineImage(u"photo.PNG"_s, png),
         inlineImage(u"scan.bmp"_s, pictureBytes("BMP")), inlineImage(u"../../up.png"_s, png)});
    // Without a folder nothing is written, and the names are planned all the same.
    const MarkdownInlineObjects objects =
        markdownInlineObjects(NoteRecord{}, text, markdownBlackoutRanges(text), {}, {u"photo.png"_s, u"scan.png"_s});
    // Names are compared without regard to case: "Photo.png" meets the reserved "photo.png" and
    // gets (2), then "photo.PNG" meets both and gets (3). "scan.bmp" collides only through its
    // converted name, "scan.png". Of "../../up.png" just the last part is kept.
    EXPECT_EQ(objects.entries,
              (QList<Entry>{Entry::image(u"Photo (2).png"_s), Entry::image(u"photo (3).PNG"_s),
                            Entry::image(u"scan (2).png"_s), Entry::image(u"up.png"_s)}));
    EXPECT_EQ(objects.failures, 0);
}

TEST(MarkdownInlineObjectsTest, AnImageWithoutBytesOrThatCouldNotBeWrittenIsMissing)
{
    const QByteArray png = pictureBytes("PNG");
    // Three ways to fail, no bytes, empty bytes and a refused write, followed by one image that
    // works.
    const AttributedText text =
        textWith({inlineImage(u"gone.png"_s, std::nullopt), inlineImage({}, QByteArray()),
                  inlineImage(u"refused.png"_s, png), inlineImage({}, png)});
    RecordingFolder folder;
    folder.refused.insert(u"refused.png"_s);
    const MarkdownInlineObjects objects =
        markdownInlineObjects(NoteRecord{}, text, markdownBlackoutRanges(text), folder.writer(), {});
    // A failed image keeps its entry without a name, so the entries after it still match their
    // characters. It also uses up a number, hence image-4.
    EXPECT_EQ(objects.entries,
              (QList<Entry>{Entry::image(std::nullopt), Entry::image(std::nullopt),
                            Entry::image(std::nullopt), Entry::image(u"image-4.png"_s)}));
    EXPECT_EQ(objects.failures, 3);
    EXPECT_EQ(folder.files.keys(), QStringList{u"image-4.png"_s});
    // Nameless entries are left out of the list of names.
    EXPECT_TRUE(markdownInlineNames(objects.entries) == QStringList{u"image-4.png"_s});
}

TEST(MarkdownInlineObjectsTest, TalliesAndRatingsReadTheNotesRecordsFirst)
{
    InlineTally tally = InlineTally::make();
    tally.count = 1;
    InlineTally unknownTally = InlineTally::make();
    unknownTally.count = 7;
    // Value 3 with the half flag set, out of 5, makes 3.5 stars.
    const InlineRating halfOfFive{Identifier::make(), 3, true, 5, false};
    // The half flag on a full value must not lead to 5.5; the expected text shows 5 of 5.
    const InlineRating full{Identifier::make(), 5, true, 5, false};
    NoteRecord note;
    // The copy shares its id with the marker but counts 3 instead of 1, which shows which of the
    // two is read.
    InlineTally counted = tally;
    counted.count = 3;
    note.inlineTallies = {counted};
    note.inlineRatings = {halfOfFive};

    InlineRating staleMarker = halfOfFive;
    // The marker now says 1 while the note's record still says 3; the record wins.
    staleMarker.value = 1;
    const AttributedText text = textWith(
        {InlineItemMarkers::tallyMarker(tally), InlineItemMarkers::tallyMarker(unknownTally),
         InlineItemMarkers::ratingMarker(staleMarker), InlineItemMarkers::ratingMarker(full)});
    const MarkdownInlineObjects objects = markdownInlineObjects(note, text, markdownBlackoutRanges(text), {}, {});
    // The second tally and the full rating have no record in the note, so their markers' own
    // values are used.
    EXPECT_EQ(objects.entries,
              (QList<Entry>{Entry::tally(u"\u2212 3 +"_s), Entry::tally(u"\u2212 7 +"_s),
                            Entry::rating(InlineRating::starText(5, 3.5)),
                            Entry::rating(InlineRating::starText(5, 5))}));
}

TEST(MarkdownInlineObjectsTest, CodeChecklistsFootnotesChipsAndPlaceholdersLeaveNoTrace)
{
    TextAttributes footnote;
    // The footnote id makes the image below a footnote mark, so it is not exported as a picture
    // even though it has bytes.
    footnote.set(TextAttribute::FootnoteId, Identifier::text(Identifier::make()));
    AttributedText text;
    text.appendAttachment({AttachmentKind::CodeBlock, {}, QByteArray("{}"), std::nullopt}, {});
    text.appendAttachment({AttachmentKind::Checklist, {}, std::nullopt, std::nullopt}, {});
    text.appendAttachment(inlineImage({}, pictureBytes("PNG")), footnote);
    text.appendAttachment({AttachmentKind::Base, StoredRichText::fileMarkerName(Identifier::make()),
                           QByteArray(), std::nullopt},
                          {});
    // A bare attachment character with no attachment behind it must get an entry too, or the
    // counts would differ.
    text.append(QString(AttributedText::attachmentCharacter), {});
    const MarkdownInlineObjects objects = markdownInlineObjects(NoteRecord{}, text, markdownBlackoutRanges(text), {}, {});
    // Five characters give five other() entries, which keeps the matching by position intact.
    EXPECT_EQ(objects.entries, QList<Entry>(5, Entry::other()));
    EXPECT_EQ(objects.failures, 0);
}

TEST(MarkdownInlineObjectsTest, ObjectsInBlackedOutTextGetNoEntryAndNoFile)
{
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"a "_s);
    text.append(u"secret "_s, blackout);
    text.appendAttachment(inlineImage(u"hidden.png"_s, pictureBytes("PNG")), blackout);
    text.appendAttachment(InlineItemMarkers::ratingMarker(InlineRating::make()), blackout);
    text.append(u" b "_s, {});
    text.appendAttachment(InlineItemMarkers::tallyMarker(InlineTally::make()), {});
    RecordingFolder folder;
    const MarkdownInlineObjects objects =
        markdownInlineObjects(NoteRecord{}, text, markdownBlackoutRanges(text), folder.writer(), {});
    // Only the tally outside the blackout has an entry, matching the one object character that is
    // left after masking.
    EXPECT_EQ(objects.entries, QList<Entry>{Entry::tally(u"\u2212 0 +"_s)});
    // The hidden picture must not reach the folder either, where its file would reveal it.
    EXPECT_TRUE(folder.files.isEmpty());
}
