/*
 * Checks the layout arithmetic of reference cards: body, badges, caption, corner handles and
 * resizing, together with text widths and the note's accent colour. A ReferenceCardFrame supplies
 * the margins and limits of one kind of card, and ReferenceCardMarks says which badges and caption
 * take room from the body. frameSize goes from body to frame and bodyRect goes back, so their
 * margins must agree. Badge and handle positions are then worked out from the body. Expected
 * rectangles are literal, so changing a margin means reworking the tables.
 */
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/NoteObjectAccent.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/ReferenceCardGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ReferenceCardGeometry, TitleAndNameWidthsStayWithinTheirRanges)
{
    // Text widths are held to 100–520 for titles and 132–320 for names; empty text and 400 wide
    // letters reach the ends in whichever font is used.
    EXPECT_EQ(ReferenceCardGeometry::measuredTitleWidth(QString(), NoteFontStyle::System), 100);
    EXPECT_EQ(ReferenceCardGeometry::measuredTitleWidth(QString(400, u'W'), NoteFontStyle::Serif), 520);
    EXPECT_EQ(ReferenceCardGeometry::preferredNameWidth(QString(), NoteFontStyle::System), 132);
    EXPECT_EQ(ReferenceCardGeometry::preferredNameWidth(QString(400, u'W'), NoteFontStyle::Rounded), 320);

    // Between the limits the width follows the text, whole points for titles.
    const double medium =
        ReferenceCardGeometry::measuredTitleWidth(QStringLiteral("Groceries for Sunday"), NoteFontStyle::System);
    EXPECT_GT(medium, 100);
    EXPECT_LT(medium, 520);
    EXPECT_EQ(medium, std::floor(medium));
    EXPECT_GT(ReferenceCardGeometry::measuredTitleWidth(QStringLiteral("Groceries for Sunday and Monday"),
                                      NoteFontStyle::System),
              medium);
}

TEST(ReferenceCardGeometry, FolderCardSizeFromItsRecord)
{
    FloatingFolderShortcut card;
    card.widthPoints = 200;
    card.heightPoints = 50;
    // The folder's inset is 8 on each side, so 200 × 50 becomes 216 × 66; the caption below adds
    // another 20 in height.
    EXPECT_EQ(ReferenceCardGeometry::folderFrameSize(card, NoteFontStyle::System), (Size{216, 66}));

    card.caption = QStringLiteral("Receipts");
    EXPECT_EQ(ReferenceCardGeometry::folderFrameSize(card, NoteFontStyle::System), (Size{216, 86}));

    // Sizes of zero or less count as absent: fitted to the name, 44 high.
    card.widthPoints = 0;
    card.heightPoints = -3;
    // An empty caption counts as none, which leaves 44 + 16 = 60.
    card.caption = QString();
    EXPECT_EQ(ReferenceCardGeometry::folderFrameSize(card, NoteFontStyle::System),
              (Size{ReferenceCardGeometry::preferredNameWidth(card.displayName, NoteFontStyle::System) + 16, 60}));
}

TEST(ReferenceCardGeometry, TheLinkStripAndFrameSizeFollowBadgesAndCaption)
{
    using namespace ReferenceCardGeometry;
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    // Without badges only the margin of 6 remains. One badge takes a gap of 8, its own 18 and 4 at
    // the edge, 30 in all; a second adds 8 + 18 and makes 56.
    EXPECT_EQ(badgeStripWidth(link, 0), 6);
    EXPECT_EQ(badgeStripWidth(link, 1), 30);
    EXPECT_EQ(badgeStripWidth(link, 2), 56);
    // The margins of 6 turn 300 × 64 into 312 × 76, and a caption adds 20 below.
    EXPECT_EQ(frameSize(link, {300, 64}, false), (Size{312, 76}));
    EXPECT_EQ(frameSize(link, {300, 64}, true), (Size{312, 96}));
    // Held within the card's limits, a value that is not a number at the minimum.
    EXPECT_EQ(frameSize(link, {5000, 10}, false), (Size{632, 60}));
    // Without the margins of 12, the body is held to 180–620 wide and 48–180 high. Not-a-number
    // takes the minimum width, while the huge height stops at its maximum.
    EXPECT_EQ(frameSize(link, {std::nan(""), 1e9}, false), (Size{192, 192}));
}

TEST(ReferenceCardGeometry, BadgesSitRightOfTheBodyReminderFirst)
{
    using namespace ReferenceCardGeometry;
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    // The frame is 306 × 80. The body width is 306 − 6 less the strip: 294 without badges, 270
    // with one, 244 with two. Badges are centred on the body's height, 6 + (68 − 18) / 2 = 31. A
    // caption takes 20 from the body: a gap of 4 and a line of 16.
    const struct
    {
        ReferenceCardMarks marks;
        Rect body;
        std::optional<Rect> reminder;
        std::optional<Rect> footnote;
        std::optional<Rect> caption;
    } cases[] = {
        {{}, {6, 6, 294, 68}, std::nullopt, std::nullopt, std::nullopt},
        {{.footnote = true}, {6, 6, 270, 68}, std::nullopt, Rect{284, 31, 18, 18}, std::nullopt},
        {{.reminder = true, .footnote = true},
         {6, 6, 244, 68},
         Rect{258, 31, 18, 18},
         Rect{284, 31, 18, 18},
         std::nullopt},
        {{.captioned = true}, {6, 6, 294, 48}, std::nullopt, std::nullopt, Rect{6, 58, 294, 16}},
    };
    for (const auto &c : cases) {
        // The badges are placed from the body returned here, so body and marks have to belong
        // together.
        const Rect body = bodyRect(link, {306, 80}, c.marks);
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(reminderBadgeRect(link, body, c.marks), c.reminder);
        EXPECT_EQ(footnoteBadgeRect(link, body, c.marks), c.footnote);
        EXPECT_EQ(captionLineRect(link, {306, 80}, c.marks), c.caption);
    }
    // A frame smaller than its margins leaves an empty body, never a negative one.
    EXPECT_EQ(bodyRect(link, {4, 4}, {}).size, (Size{0, 0}));
    // The embed's and the folder's caption spans the frame between the insets.
    EXPECT_EQ(captionLineRect(ReferenceCardFrame::folderShortcut(), {200, 100}, {.captioned = true}),
              (Rect{8, 76, 184, 16}));
}

TEST(ReferenceCardGeometry, CornersAreFoundByTheirGrownHandles)
{
    using namespace ReferenceCardGeometry;
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    // Handles are 12 square and centred on the corners, and 8 more on each side still counts as a
    // hit. From the corner at 6 that reaches 14 outwards, to −8, so −7.9 hits and −8.1 misses.
    const Rect body{6, 6, 200, 60};
    EXPECT_EQ(cornerAt(link, body, {-7.9, -7.9}), Corner::nw);
    EXPECT_EQ(cornerAt(link, body, {-8.1, 6}), std::nullopt);
    EXPECT_EQ(cornerAt(link, body, {219, 6}), Corner::ne);
    EXPECT_EQ(cornerAt(link, body, {6, 79}), Corner::sw);
    EXPECT_EQ(cornerAt(link, body, {206, 66}), Corner::se);
    EXPECT_EQ(cornerAt(link, body, {100, 36}), std::nullopt);
    // This frame offers no corners, even for a point exactly on one.
    EXPECT_EQ(cornerAt(ReferenceCardFrame::fileAttachment(), body, {6, 6}), std::nullopt);
    // The rectangle is the plain handle without the extra reach: 206 − 6 = 200 and 66 − 6 = 60.
    EXPECT_EQ(handleRect(link, body, Corner::se), (Rect{200, 60, 12, 12}));
}

TEST(ReferenceCardGeometry, AResizeMovesOneCornerAndHoldsTheOpposite)
{
    using namespace ReferenceCardGeometry;
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    // One badge: the body of the frame (100, 100, 330, 112) is (106, 106, 294, 100).
    const Rect start{100, 100, 330, 112};
    // The badge's strip of 30 and the left margin of 6 make the frame 36 wider than the body, so
    // its width is held to 216–656 and its height to 60–192.
    const ReferenceCardMarks marks{.footnote = true};
    // The offset is measured from the start of the drag. Dragging nw by (500, 500) shrinks the
    // frame to 216 × 60 against the fixed right edge 430 and bottom 212, so its origin is (214,
    // 152). An offset that is not a number leaves the frame as it was.
    const struct
    {
        Corner corner;
        Point offset;
        Rect frame;
    } cases[] = {
        {Corner::se, {20, 10}, {100, 100, 350, 122}},
        {Corner::nw, {20, 10}, {120, 110, 310, 102}},
        // Past a limit the dragged edges stop; the opposite corner stays where it was.
        {Corner::nw, {500, 500}, {214, 152, 216, 60}},
        {Corner::ne, {-500, -500}, {100, 20, 216, 192}},
        {Corner::sw, {-1000, 1000}, {-226, 100, 656, 192}},
        {Corner::se, {std::nan(""), 0}, {100, 100, 330, 112}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resizedFrame(link, start, c.corner, c.offset, marks), c.frame)
            << int(c.corner) << " " << c.offset.x;
}

TEST(ReferenceCardGeometry, AContactCardsMinimumGrowsWithItsDetails)
{
    FloatingContactCard card;
    card.kind = FloatingContactCardKind::phone;
    // A bare phone card needs 160 × 48. One more detail adds a line of 17 and widens it to 200;
    // three details give 48 + 3 × 17 = 99 and a width of 240.
    EXPECT_EQ(ReferenceCardGeometry::contactMinimumBody(card), (Size{160, 48}));
    card.extraEmail = QStringLiteral("a@b.c");
    EXPECT_EQ(ReferenceCardGeometry::contactMinimumBody(card), (Size{200, 65}));
    // Empty strings still count, because a detail is present once it has been set.
    card.address = QString();
    card.extraPhone = QString();
    EXPECT_EQ(ReferenceCardGeometry::contactMinimumBody(card), (Size{240, 99}));
}

TEST(NoteObjectAccent, FollowsTheNotesTextColour)
{
    // Fixes the app-wide mode first, so both sides of the comparisons below use the light one.
    setAppIsInDarkMode(false);
    NoteRecord note;
    note.color = StickyColor::Yellow;
    EXPECT_EQ(noteObjectAccentColor(note).hex(), StickyPalette::textHex(StickyColor::Yellow));

    // Compared with the note's own answer rather than a literal, since the text colour is worked
    // out from the custom background.
    note.customColorHex = QStringLiteral("3366CC");
    EXPECT_EQ(noteObjectAccentColor(note).hex(), note.textColorHex());

    // A text colour set on the note goes before the derived one, with its hash removed.
    note.customTextColorHex = QStringLiteral("#12AB34");
    EXPECT_EQ(noteObjectAccentColor(note).hex(), QStringLiteral("12AB34"));
}
