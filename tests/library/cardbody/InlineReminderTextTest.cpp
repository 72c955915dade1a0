/*
 * Checks how card lines holding reminders or tallies become nodes. The fixture's make() plans the
 * given lines against its reminder and tally lists, builds the node and lays it out 300 wide, and
 * each test then walks the children. The lists have to be filled before make(), because the plans
 * are computed inside it.
 */
#include "FakeCardBodyContext.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/CardTextNodes.h"
#include "library/cardbody/FanInlineReminderCapsule.h"
#include "library/cardbody/FanInlineTallyCapsule.h"
#include "library/cardbody/InlineRowNode.h"
#include "model/previews/InlineLinePlans.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class InlineReminderTextTest : public ::testing::Test
{
protected:
    std::unique_ptr<CardNode> make(const QStringList &text,
                                   std::optional<CardBodyLineRange> range = std::nullopt)
    {
        // The inputs carry a pointer to lines, so the text sits in the fixture and outlives this
        // call. A second make() overwrites what an earlier node was built from.
        lines.lines = text;
        lines.inlinePlans = InlineLinePlans::makeInlineLinePlans(text, reminders, tallies);
        FanInlineReminderText inputs;
        inputs.lines = &lines;
        inputs.lineRange = range;
        inputs.reminders = reminders;
        inputs.tallies = tallies;
        inputs.look.textColor = Qt::black;
        inputs.look.bodyFont = QFont(u"DejaVu Sans"_s, 13);
        inputs.linkState = &context.textLinkState(0);
        inputs.onTallyStep = [](const QUuid &, bool) {};
        auto node = CardTextNodes::makeInlineReminderText(inputs, context);
        // layout() gives back a size, which becomes a frame at the origin; the height check below
        // reads it.
        node->frame = QRectF(QPointF(), node->layout(300));
        return node;
    }
    static QString textOf(const CardNode &node)
    {
        // A cast to a reference throws on any other node type, so a wrong node fails the test
        // instead of giving an empty text.
        return dynamic_cast<const CardTextBlockNode &>(node).accessibleName();
    }

    FakeCardBodyContext context;
    CardBodyLines lines;
    QList<FanInlineReminderPreview> reminders;
    QList<FanInlineTallyPreview> tallies;
};

TEST_F(InlineReminderTextTest, ATallyInItsLineIsACapsuleBetweenTheTextPieces)
{
    tallies = {{QUuid::createUuid(), 3}};
    // A hyphen-minus is not the tally's sign: that line stays text.
    const auto node = make({u"before"_s, u"x \u2212 3 + y"_s, u"x - 3 + y"_s});
    ASSERT_EQ(node->children().size(), 3u);
    EXPECT_EQ(textOf(*node->children()[0]), u"before"_s);
    EXPECT_EQ(textOf(*node->children()[2]), u"x - 3 + y"_s);

    const CardNode &row = *node->children()[1];
    ASSERT_TRUE(dynamic_cast<const InlineRowNode *>(&row));
    // The capsule stands for the sign, the 3 and the plus, which leaves "x " before it and " y"
    // after it, spaces kept.
    ASSERT_EQ(row.children().size(), 3u);
    EXPECT_EQ(textOf(*row.children()[0]), u"x "_s);
    const auto *tally = dynamic_cast<const FanInlineTallyCapsule *>(row.children()[1].get());
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->inputs().tally, tallies.first());
    EXPECT_EQ(textOf(*row.children()[2]), u" y"_s);
    // Side by side, first baselines lined up.
    const auto baseline = [&](int k) {
        const auto &piece = static_cast<const BaselineNode &>(*row.children()[k]);
        // firstBaseline() counts from the piece's own top, so the frame's top is added to compare
        // pieces in the row.
        return piece.frame.top() + piece.firstBaseline();
    };
    EXPECT_LT(row.children()[0]->frame.right(), row.children()[2]->frame.left());
    EXPECT_NEAR(baseline(0), baseline(1), 0.01);
    EXPECT_NEAR(baseline(2), baseline(1), 0.01);
}

TEST_F(InlineReminderTextTest, WithoutCapsuleLinesTheRangeIsOneTextBlock)
{
    reminders = {{QUuid::createUuid(), u"Call Mum"_s, true}};
    const QStringList text{u"a"_s, u""_s, u"Call Mum today"_s, u"b"_s};
    {
        const auto node = make(text, CardBodyLineRange{-3, 2});
        EXPECT_EQ(textOf(*node), u"a\n"_s);
    }
    {
        // One empty line keeps one line of height through a space.
        const auto node = make(text, CardBodyLineRange{1, 2});
        EXPECT_EQ(textOf(*node), u" "_s);
        EXPECT_GT(node->frame.height(), 10);
    }
    {
        // A range past the four lines gives empty text, without the space that a single empty line
        // gets.
        const auto node = make(text, CardBodyLineRange{7, 9});
        EXPECT_EQ(textOf(*node), QString());
    }
    {
        // The capsule line alone: a stack of one row, no empty block around it.
        const auto node = make(text, CardBodyLineRange{2, 3});
        ASSERT_EQ(node->children().size(), 1u);
        const CardNode &row = *node->children()[0];
        // The title opens the line, so no empty text piece comes before the capsule.
        ASSERT_EQ(row.children().size(), 2u);
        EXPECT_TRUE(dynamic_cast<const FanInlineReminderCapsule *>(row.children()[0].get()));
        EXPECT_EQ(textOf(*row.children()[1]), u" today"_s);
    }
}
