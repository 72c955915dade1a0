/*
 * Checks how note objects become card previews. A test fills in an object record, passes it with
 * the note's inputs (body rectangles by object id, ids with reminders, column width and inset) to
 * the builder for its kind, and reads the resulting card fields. Horizontal places are shares of
 * the column, taken from a body rectangle or from the object's own x less the inset. The last
 * tests cover the choice of a thumbnail source and the sorting and cutting of preview entries,
 * whose cards are built on demand.
 */
#include "NoteRecordTestSupport.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/previews/kinds/ImageThumbnailSource.h"
#include "model/previews/kinds/ObjectPreviews.h"
#include "model/previews/kinds/PreviewEntries.h"

#include <limits>

using namespace NoteTesting;
using namespace ObjectPreviews;

namespace {

// Object x values count from the note's edge, so an object with x equal to this starts at the
// column's left edge.
constexpr double inset = 21;

// A note whose objects have no body rectangles, with the given column width and reminder marks.
NoteInputs column(double contentWidth, QSet<QUuid> reminderObjects = {})
{
    // The fields are filled by position: body rectangles, reminder ids, content width, inset.
    return {{}, std::move(reminderObjects), contentWidth, inset};
}

// Without a body the map has no entry for the clicker's id, which is how a test asks for the
// fallback of zeros.
StructuredCardPreview clickerOver(const std::optional<Rect> &body, double contentWidth)
{
    FloatingClicker clicker;
    clicker.id = uuid(1);
    NoteInputs note = column(contentWidth);
    if (body)
        note.bodyRects.insert(clicker.id, *body);
    return previewOfClicker(clicker, note);
}

} // namespace

TEST(ObjectPreviewsTest, BodyRectangleGivesTheColumnFractions)
{
    // The fractions divide by the column width of 400, and sourceX is the left fraction plus half
    // the width fraction. Rectangles already count from the column's edge, so no inset comes off:
    // 300 / 400 = 0.75 and 0.75 + 0.2 / 2 = 0.85. At x 350 the left fraction would be 0.875, but
    // it stops at 1 - 0.2 = 0.8 so that the object ends inside the column. A rectangle wider than
    // the column becomes full width from the left edge.
    struct Case
    {
        std::optional<Rect> body;
        double width, left, height, sourceX;
    } cases[] = {
        {std::nullopt, 0, 0, 0, 0},
        {Rect(300, 0, 500, 40), 1, 0, 40, 0.5},
        {Rect(300, 0, 80, 30), 0.2, 0.75, 30, 0.85},
        {Rect(350, 0, 80, 30), 0.2, 0.8, 30, 0.9},
        {Rect(200, 0, 200, 10), 0.5, 0.5, 10, 0.75},
    };
    for (const Case &c : cases) {
        const StructuredCardPreview preview = clickerOver(c.body, 400);
        EXPECT_DOUBLE_EQ(preview.sourceWidthFraction, c.width);
        EXPECT_DOUBLE_EQ(preview.sourceLeftFraction, c.left);
        EXPECT_DOUBLE_EQ(preview.sourceHeight, c.height);
        EXPECT_DOUBLE_EQ(preview.sourceX, c.sourceX);
    }
}

TEST(ObjectPreviewsTest, HorizontalPlaceOfEachKind)
{
    FloatingImage image;
    image.x = 21;
    // With the inset removed the image starts at 0, so its centre is 150 / 400 = 0.375.
    EXPECT_DOUBLE_EQ(previewOfImage(image, column(400), 300, {}, {}, {}, {}).sourceX, 0.375);
    image.x = 300;
    // The left edge would be 279 / 400, but a 300 wide image can start no further than 100 / 400,
    // so the centre stops at 0.25 + 0.375 = 0.625.
    EXPECT_DOUBLE_EQ(previewOfImage(image, column(400), 300, {}, {}, {}, {}).sourceX, 0.625);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    FloatingFocusTimer timer;
    timer.x = inset;
    // The scale is held within limits: going from 0.5 to 2.0 widens the card by a factor of 1.25,
    // not 4. NaN gives the same width as 2.0 instead of spreading into sourceX.
    for (auto [scale, halfWidth] : {std::pair{0.5, 81.396}, {2.0, 101.745}, {nan, 101.745}}) {
        timer.scale = scale;
        EXPECT_DOUBLE_EQ(previewOfFocusTimer(timer, column(400)).sourceX, halfWidth / 400);
    }

    FloatingShortcut shortcut;
    shortcut.x = 21;
    // The card starts at the column's left edge, so a centre of 0.5 means that it fills the whole
    // 208 points.
    EXPECT_DOUBLE_EQ(previewOfShortcut(shortcut, column(208)).sourceX, 0.5);
    FloatingFileAttachment file;
    file.x = 0;
    // The centre lies 9 points into the column, 9 / 400 = 0.0225, although x 0 is left of the
    // inset.
    EXPECT_DOUBLE_EQ(previewOfFileEmbed(file, column(400)).sourceX, 0.0225);
    // Far right is held to the column's edge.
    FloatingCodeBlock code;
    code.x = 900;
    // Here the centre itself is clamped, so it can reach 1; the image above keeps its full width
    // inside and stops earlier.
    EXPECT_EQ(previewOfCode(code, column(400), {}, {}, 0).sourceX, 1);
}

TEST(ObjectPreviewsTest, FootnoteAndReminderMarks)
{
    FloatingImage image;
    image.id = uuid(2);
    image.footnoteID = uuid(9);
    const StructuredCardPreview marked =
        previewOfImage(image, column(400, {image.id}), 100, {}, {}, {}, {});
    EXPECT_TRUE(marked.hasFootnote);
    EXPECT_EQ(marked.footnoteID, uuid(9));
    EXPECT_TRUE(marked.hasObjectReminder);

    // A folder card never shows a footnote mark, whatever its record holds.
    FloatingFolderShortcut folder;
    folder.id = uuid(3);
    folder.footnoteID = uuid(9);
    const StructuredCardPreview folderPreview = previewOfFolderShortcut(folder, column(400), 100);
    EXPECT_FALSE(folderPreview.hasFootnote);
    EXPECT_FALSE(folderPreview.footnoteID);
    // This note was built with no reminder ids, so the mark stays off.
    EXPECT_FALSE(folderPreview.hasObjectReminder);
}

TEST(ObjectPreviewsTest, BlankCaptionsAndTitles)
{
    FloatingFolderShortcut folder;
    folder.caption = QStringLiteral("   ");
    // The caption is present but empty: comparing with QString() would fail for a missing value.
    // Blank text and no caption thus stay distinct, as the reset below shows.
    EXPECT_EQ(previewOfFolderShortcut(folder, column(400), 100).caption, QString());
    folder.caption.reset();
    EXPECT_FALSE(previewOfFolderShortcut(folder, column(400), 100).caption);

    // Callers trim these; an empty one is none.
    FloatingLinkPreview link;
    const StructuredCardPreview linkPreview =
        previewOfLink(link, column(400), QString(), QString());
    // Unlike the folder caption, an empty string here becomes a missing value, so the card has no
    // caption or title at all.
    EXPECT_FALSE(linkPreview.caption);
    EXPECT_FALSE(linkPreview.linkTitle);
    EXPECT_EQ(previewOfLink(link, column(400), QStringLiteral("Read"), {}).caption,
              QStringLiteral("Read"));
}

TEST(ObjectPreviewsTest, ContactCardDetails)
{
    // The card's kind supplies one contact method and the extra field can add the other. A phone
    // card with an extra email therefore reports both, and a plain email card reports no phone.
    struct Case
    {
        FloatingContactCardKind kind;
        bool extraPhone, extraEmail;
        bool hasPhone, hasEmail;
    } cases[] = {
        {FloatingContactCardKind::phone, false, false, true, false},
        {FloatingContactCardKind::phone, false, true, true, true},
        {FloatingContactCardKind::email, true, false, true, true},
        {FloatingContactCardKind::email, false, false, false, true},
    };
    for (const Case &c : cases) {
        FloatingContactCard card;
        card.kind = c.kind;
        if (c.extraPhone)
            card.extraPhone = QStringLiteral("+1 555 0100");
        if (c.extraEmail)
            card.extraEmail = QStringLiteral("a@example.com");
        const StructuredCardPreview preview =
            previewOfContact(card, column(400), {}, QStringLiteral(" 555 \n"));
        EXPECT_EQ(preview.contactHasPhone, c.hasPhone);
        EXPECT_EQ(preview.contactHasEmail, c.hasEmail);
        // Surrounding spaces and the line break are trimmed from the value passed in.
        EXPECT_EQ(preview.contactValue, QStringLiteral("555"));
        EXPECT_FALSE(preview.contactHasAddress);
    }
}

TEST(ObjectPreviewsTest, TextBoxShowsItsFirst160CharactersAndTheirLinks)
{
    FloatingTextBox box;
    box.text = QString(200, u'a');
    box.hyperlinks = QList<TextHyperlink>{{150, 20, QStringLiteral("https://example.com/x")}};
    const StructuredCardPreview preview = previewOfTextBox(box, column(400), {});
    EXPECT_EQ(preview.textBoxText, QString(160, u'a'));
    ASSERT_TRUE(preview.textBoxLinks);
    // The link covers 150 to 170 but the text now ends at 160, so its length shrinks from 20 to 10
    // and its range stays inside the shown text.
    EXPECT_EQ(*preview.textBoxLinks,
              (QList<TextHyperlink>{{150, 10, QStringLiteral("https://example.com/x")}}));

    // Characters, not UTF-16 units: 170 emoji keep 160 whole ones.
    box.text = QString::fromUtf8("\U0001F600").repeated(170);
    box.hyperlinks.reset();
    const StructuredCardPreview emoji = previewOfTextBox(box, column(400), {});
    // 160 emoji take 320 UTF-16 units, so a cut by units would have kept only 80 of them.
    EXPECT_EQ(emoji.textBoxText, QString::fromUtf8("\U0001F600").repeated(160));
    // No link list on the box gives no list on the card, rather than an empty one.
    EXPECT_FALSE(emoji.textBoxLinks);
}

TEST(ObjectPreviewsTest, MindMapOutlineIsCutToFiveLines)
{
    FloatingMindMap map;
    MindMapNode root;
    root.id = uuid(100);
    root.text = QStringLiteral("Root");
    map.nodes.append(root);
    // This node has no text but does carry a tint, to test the placeholder title and the pairing
    // of tints with lines.
    MindMapNode blank;
    blank.id = uuid(101);
    blank.parentID = root.id;
    blank.tint = MindMapNodeTint{};
    map.nodes.append(blank);
    for (int i = 0; i < 10; ++i) {
        MindMapNode idea;
        idea.id = uuid(102 + i);
        idea.parentID = root.id;
        idea.text = QString::number(i);
        map.nodes.append(idea);
    }
    const StructuredCardPreview preview = previewOfMindMap(map, column(400));
    // The counts cover the whole map, 1 root + 1 blank + 10 ideas = 12, even though five lines are
    // shown.
    EXPECT_EQ(preview.mindMapIdeaCount, 12);
    EXPECT_EQ(preview.totalCount, 12);
    ASSERT_EQ(preview.mindMapLines.size(), 5);
    EXPECT_EQ(preview.mindMapLines.first(), QStringLiteral("- Root"));
    // A child is indented by two spaces under its parent, and an empty text is replaced by a
    // placeholder.
    EXPECT_EQ(preview.mindMapLines.at(1), QStringLiteral("  - Untitled idea"));
    // Tints run parallel to the lines and are cut to the same length, so index 1 must be the blank
    // node in both lists.
    ASSERT_EQ(preview.mindMapNodeTints.size(), 5);
    EXPECT_EQ(preview.mindMapNodeTints.at(1), MindMapNodeTint{});
    // An untinted node holds an empty place in the list, which differs from the default tint at
    // index 1.
    EXPECT_FALSE(preview.mindMapNodeTints.at(2));

    EXPECT_TRUE(previewOfMindMap(FloatingMindMap(), column(400)).mindMapLines.isEmpty());
}

TEST(ObjectPreviewsTest, KindFieldsAndTheirDefaults)
{
    FloatingCodeBlock code;
    code.width = 300;
    code.height = 150;
    EXPECT_EQ(previewOfCode(code, column(400), {}, {}, 0).codeHeightRatio, 0.5);
    code.width = 0;
    // A width of 0 is treated as 1, giving 150 / 1 instead of a division by zero.
    EXPECT_EQ(previewOfCode(code, column(400), {}, {}, 0).codeHeightRatio, 150);

    FloatingVideo audio;
    audio.isAudioOnly = true;
    // Audio has no picture, so the fraction is missing even though a width of 200 is passed; the
    // clip below gets 200 / 400.
    EXPECT_FALSE(previewOfVideo(audio, column(400), 200, {}, {}, {}).mediaWidthFraction);
    FloatingVideo clip;
    EXPECT_EQ(previewOfVideo(clip, column(400), 200, {}, {}, {}).mediaWidthFraction, 0.5);

    FloatingDivider divider;
    const StructuredCardPreview across = previewOfDivider(divider, column(400), 0.5, 0.4);
    // Without widthPoints the card holds no width fraction, yet the centre passed in is still
    // kept.
    EXPECT_FALSE(across.dividerWidthFraction);
    EXPECT_EQ(across.dividerCenterFraction, 0.4);
    EXPECT_EQ(across.sourceX, 0);
    divider.widthPoints = 200;
    EXPECT_EQ(previewOfDivider(divider, column(400), 0.5, 0.4).dividerWidthFraction, 0.5);

    FloatingShape shape;
    shape.width = 900;
    shape.colorTheme = FloatingObjectColorTheme::rose;
    const StructuredCardPreview drawn = previewOfShape(shape, column(400), 0.3, 442);
    // The shape's 900 points exceed both widths passed in, so the fraction is capped at 1.
    EXPECT_EQ(drawn.shapeWidthFraction, 1);
    EXPECT_EQ(drawn.sourceX, 0.3);
    EXPECT_EQ(drawn.objectColorTheme, FloatingObjectColorTheme::rose);
    EXPECT_FALSE(drawn.hasObjectReminder);
    // Fields of other kinds keep their defaults.
    EXPECT_EQ(drawn.totalCount, 1);
    EXPECT_TRUE(drawn.textBoxHasBorder);
    EXPECT_FALSE(drawn.measuredInsertionIndex);
}

TEST(ObjectPreviewsTest, ImageThumbnailPrefersTheStoredFile)
{
    FloatingImage image;
    image.id = uuid(7);
    image.data = QByteArray(5, 'x');
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/A.png"));
    const auto fromFile = imageThumbnailSource(image, file);
    ASSERT_TRUE(fromFile);
    // The image also holds bytes, so this shows that the file wins when both are available.
    EXPECT_EQ(std::get<FullPictureThumbnailSource::ImageFile>(fromFile->kind).url, file);
    EXPECT_TRUE(fromFile->key.startsWith(u"image-file-"));
    EXPECT_TRUE(fromFile->key.endsWith(u"-/tmp/A.png"));

    const auto fromBytes = imageThumbnailSource(image, std::nullopt);
    ASSERT_TRUE(fromBytes);
    // The key for stored bytes ends with their count, here 5.
    EXPECT_TRUE(fromBytes->key.endsWith(u"-5"));

    image.data = QByteArray();
    // Empty bytes count as no image, just like missing bytes below.
    EXPECT_FALSE(imageThumbnailSource(image, std::nullopt));
    image.data.reset();
    EXPECT_FALSE(imageThumbnailSource(image, std::nullopt));
}

TEST(ObjectPreviewsTest, CuttingEntriesKeepsTheTopmost)
{
    // totalCount serves as a label here, so the test can tell which entries survived and in what
    // order once their builders run.
    QList<PreviewEntry> entries;
    // Keys 14 down to 0, then a second 3 and a NaN.
    for (int i = 14; i >= 0; --i)
        entries.append({double(i), [i] {
                            StructuredCardPreview preview;
                            preview.totalCount = i;
                            return preview;
                        }});
    // An equal key added last must come after the first 3, which shows that ties keep their
    // original order. The label 103 tells the two apart.
    entries.append({3, [] {
                        StructuredCardPreview preview;
                        preview.totalCount = 103;
                        return preview;
                    }});
    // NaN compares false with every number, which would break an ordinary less-than sort, so it
    // needs a place of its own. Inserting it mid-list proves that it gets moved to the end.
    entries.insert(5, {std::numeric_limits<double>::quiet_NaN(), [] {
                           return StructuredCardPreview();
                       }});

    const QList<PreviewEntry> cut = cutPreviewEntries(entries, 12, false);
    ASSERT_EQ(cut.size(), 12);
    QList<int> built;
    for (const PreviewEntry &entry : cut)
        built.append(entry.builder().totalCount);
    // Twelve places hold the keys 0 to 10, because 3 appears twice; 11 to 14 and the NaN are cut.
    EXPECT_EQ(built, (QList<int>{0, 1, 2, 3, 103, 4, 5, 6, 7, 8, 9, 10}));

    const QList<PreviewEntry> all = cutPreviewEntries(entries, 12, true);
    // With the flag set the limit of 12 is ignored, but the 15 + 1 + 1 entries are still sorted.
    ASSERT_EQ(all.size(), 17);
    EXPECT_EQ(all.at(15).sortKey, 14);
    EXPECT_TRUE(std::isnan(all.last().sortKey));
    // A negative limit keeps nothing.
    EXPECT_TRUE(cutPreviewEntries(entries, -1, false).isEmpty());
}
