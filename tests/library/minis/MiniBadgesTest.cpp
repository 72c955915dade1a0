/*
 * Checks the row of reminder and footnote badges: when it exists, how its badges are placed, what
 * a click reports and how the glyphs are coloured. row() builds from the flags and the callback
 * the mini has at that moment, so a test sets them first. Clicks go through the press and release
 * handlers and end up in `reported`; the colour test paints lone glyphs and reads pixels.
 */
#include "MiniTestSupport.h"
#include "cardbody/FakeCardBodyContext.h"

#include "library/minis/MiniBadges.h"
#include "library/minis/StructuredCardMiniView.h"

#include <gtest/gtest.h>

class MiniBadgesTest : public ::testing::Test
{
protected:
    MiniBadgesTest()
    {
        mini.preview.objectID = QUuid::createUuid();
        mini.textColor = QColor(30, 60, 200);
    }

    // Gives null when no badge is flagged, so callers check before use. Otherwise the row is laid
    // out at 224 wide, which gives the frames that the tests compare.
    std::unique_ptr<CardNode> row()
    {
        std::unique_ptr<CardNode> node = MiniBadges::objectBadgeRow(mini, context, accent);
        if (node)
            node->frame = QRectF(QPointF(), node->layout(224));
        return node;
    }
    void takeActions()
    {
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            reported.append(control);
        };
    }
    // Press and release at the same point, with the release flagged true so that it counts as a
    // click.
    static void click(CardNode &button)
    {
        button.pointerPressed({1, 1});
        button.pointerReleased({1, 1}, true);
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
    Rgb accent = Rgb::fromBytes(30, 60, 200);
    QList<FanObjectControl> reported;
};

TEST_F(MiniBadgesTest, NoFlagsNoRow)
{
    // Even a card that takes actions gets no row without a flag.
    takeActions();
    EXPECT_EQ(row(), nullptr);
}

TEST_F(MiniBadgesTest, BellLeftOfInfoAndEachReportsItsControl)
{
    takeActions();
    const QUuid footnote = QUuid::createUuid();
    mini.preview.hasObjectReminder = true;
    mini.preview.hasFootnote = true;
    mini.preview.footnoteID = footnote;
    std::unique_ptr<CardNode> badges = row();
    ASSERT_TRUE(badges);
    std::vector<CardNode *> buttons = interactiveNodes(*badges);
    ASSERT_EQ(buttons.size(), 2u);
    // Sorted by left edge, so the checks below do not hang on the order in which the tree is
    // walked.
    std::sort(buttons.begin(), buttons.end(), [](CardNode *a, CardNode *b) {
        return a->rootFrame().left() < b->rootFrame().left();
    });
    EXPECT_DOUBLE_EQ(buttons[1]->rootFrame().left() - buttons[0]->rootFrame().right(), 3);
    EXPECT_DOUBLE_EQ(buttons[0]->rootFrame().top(), 2);
    // 2 pt above the buttons and 2 pt below make the 4.
    EXPECT_DOUBLE_EQ(badges->frame.height(), buttons[0]->frame.height() + 4);
    EXPECT_EQ(buttons[0]->accessibleName(), QStringLiteral("Open Reminder"));
    EXPECT_EQ(buttons[1]->accessibleName(), QStringLiteral("Open Footnote"));

    click(*buttons[0]);
    click(*buttons[1]);
    // The footnote's report carries the footnote's identifier, while the reminder's needs no item.
    const QList<FanObjectControl> expected{
        FanObjectControl::of(FanObjectControl::Kind::openObjectReminder),
        FanObjectControl::withItem(FanObjectControl::Kind::openObjectFootnote, footnote)};
    EXPECT_EQ(reported, expected);
}

TEST_F(MiniBadgesTest, BadgesThatCannotReportAreBareGlyphs)
{
    // A footnote without its identifier, even in a card that takes actions.
    takeActions();
    // footnoteID stays unset, so a click would have no footnote to name; the badge is still shown
    // but takes no clicks.
    mini.preview.hasFootnote = true;
    std::unique_ptr<CardNode> withoutID = row();
    ASSERT_TRUE(withoutID);
    EXPECT_TRUE(interactiveNodes(*withoutID).empty());

    // A card that takes no actions.
    mini.onObjectControlTap = {};
    mini.preview.hasObjectReminder = true;
    mini.preview.footnoteID = QUuid::createUuid();
    // Both badges are flagged and the identifier is set, so the missing callback alone makes them
    // bare.
    std::unique_ptr<CardNode> readOnly = row();
    ASSERT_TRUE(readOnly);
    EXPECT_TRUE(interactiveNodes(*readOnly).empty());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(MiniBadgesTest, BellKeepsItsOrangeAndInfoFollowsTheAccent)
{
    const auto edgeColour = [](std::unique_ptr<CardNode> glyph) {
        glyph->frame = QRectF(QPointF(), glyph->layout(50));
        const QImage image = paintedOnWhite(*glyph);
        // Inside the circle, clear of the symbol and of the ring.
        return image.pixelColor(3, image.height() / 2);
    };
    // The bell is given no accent and must come out near (245, 166, 35). The info glyph is painted
    // once with a blue and once with a red accent, and its stronger channel must follow.
    const QColor bell = edgeColour(MiniBadges::reminderBadgeGlyph());
    EXPECT_NEAR(bell.red(), 245, 2);
    EXPECT_NEAR(bell.green(), 166, 2);
    EXPECT_NEAR(bell.blue(), 35, 2);

    const QColor blueInfo = edgeColour(MiniBadges::footnoteBadgeGlyph(accent));
    const QColor redInfo = edgeColour(MiniBadges::footnoteBadgeGlyph(Rgb::fromBytes(200, 30, 30)));
    EXPECT_GT(blueInfo.blue(), blueInfo.red());
    EXPECT_GT(redInfo.red(), redInfo.blue());
}
