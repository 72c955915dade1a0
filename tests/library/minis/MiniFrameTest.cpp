/*
 * Checks what surrounds the drawing of a mini, for several kinds: title line, caption, badges,
 * activation and size limits. miniOf() fills a mini, and laidOut() sends it through
 * MiniNodes::make and lays the result out. The tests then look nodes up by type in the tree and
 * compare their frames, or send pointer events to the node found at a point. The checklist frame's
 * painting is tested on its own, with the frame node made directly.
 */
#include "MiniTestSupport.h"
#include "cardbody/FakeCardBodyContext.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/ChecklistFrameNode.h"
#include "library/minis/MiniKindDispatch.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/links/LinkMini.h"
#include "library/minis/media/InlineVideoNode.h"
#include "library/minis/media/VideoMini.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using PreviewKind = StructuredCardPreview::Kind;

// The title is optional: nullopt means that none was given, and a blank one is a case of its own.
// The reference width of 300 differs from the default card width of 224, so a size taken from one
// can be told from a size taken from the other.
StructuredCardMiniView miniOf(PreviewKind kind, std::optional<QString> title = std::nullopt)
{
    StructuredCardMiniView mini;
    mini.preview.kind = kind;
    mini.preview.objectID = QUuid::createUuid();
    mini.preview.title = std::move(title);
    mini.textColor = QColor(40, 40, 40);
    mini.referenceWidth = 300;
    return mini;
}

// The mini's own stack: the title line, the drawing and the caption.
CardStackNode &stackOf(CardNode &mini)
{
    // Takes the first stack found in the tree, so the mini's own stack has to come before any
    // inside its drawing.
    return *nodesOfType<CardStackNode>(mini).front();
}

} // namespace

class MiniFrameTest : public ::testing::Test
{
protected:
    // The returned node owns the tree, so callers keep it for as long as they use nodes found in
    // it.
    std::unique_ptr<CardNode> laidOut(const StructuredCardMiniView &mini, double width = 224)
    {
        std::unique_ptr<CardNode> node = MiniNodes::make(mini, context);
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }

    FakeCardBodyContext context;
};

TEST_F(MiniFrameTest, TitleLineStandsFourPointsAboveTheDrawingUnlessBlank)
{
    std::unique_ptr<CardNode> titled =
        laidOut(miniOf(PreviewKind::table, QStringLiteral("  Plan \n")));
    // The title is trimmed and stands first, with the drawing second; without a caption there is
    // no third child.
    CardStackNode &stack = stackOf(*titled);
    ASSERT_EQ(stack.children().size(), 2u);
    auto *line = dynamic_cast<MiniTextLineNode *>(stack.children()[0].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->shownText(), QStringLiteral("Plan"));
    EXPECT_DOUBLE_EQ(stack.children()[1]->frame.top(), line->frame.bottom() + 4);
    // The stack takes the whole width, its content at the leading edge.
    EXPECT_DOUBLE_EQ(titled->frame.width(), 224);
    EXPECT_DOUBLE_EQ(line->frame.left(), 0);

    // A title of nothing but white space counts as none: there is no line and no gap of 4 pt, and
    // the drawing starts at 0.
    std::unique_ptr<CardNode> blank = laidOut(miniOf(PreviewKind::table, QStringLiteral(" \n\t ")));
    CardStackNode &bare = stackOf(*blank);
    ASSERT_EQ(bare.children().size(), 1u);
    EXPECT_FALSE(dynamic_cast<MiniTextLineNode *>(bare.children()[0].get()));
    EXPECT_DOUBLE_EQ(bare.children()[0]->frame.top(), 0);
}

TEST_F(MiniFrameTest, ChecklistShowsNoTitleLineAndItsCaptionBelowTheFrame)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::checklist, QStringLiteral("Groceries"));
    std::unique_ptr<CardNode> plain = laidOut(mini);
    // The stack holds the frame alone, since the checklist writes its title inside it. Counting
    // the title across the whole tree below would catch a second copy.
    ASSERT_EQ(stackOf(*plain).children().size(), 1u);
    EXPECT_TRUE(dynamic_cast<ChecklistFrameNode *>(stackOf(*plain).children()[0].get()));
    // The title is the checklist's own strip, once.
    int titles = 0;
    for (MiniTextLineNode *line : nodesOfType<MiniTextLineNode>(*plain))
        titles += line->shownText() == QStringLiteral("Groceries") ? 1 : 0;
    EXPECT_EQ(titles, 1);

    // The caption is trimmed like a title and becomes a second child, 4 pt below the frame.
    mini.preview.caption = QStringLiteral(" For Saturday ");
    std::unique_ptr<CardNode> captioned = laidOut(mini);
    CardStackNode &stack = stackOf(*captioned);
    ASSERT_EQ(stack.children().size(), 2u);
    EXPECT_DOUBLE_EQ(stack.children()[1]->frame.top(), stack.children()[0]->frame.bottom() + 4);
    const auto lines = nodesOfType<MiniTextLineNode>(*stack.children()[1]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->shownText(), QStringLiteral("For Saturday"));
}

TEST_F(MiniFrameTest, VideoTakesSixteenNinthsWithoutAnAspectAndNeverBelowOneTwentieth)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::video);
    // Half of the reference width of 300 is 150, whatever the card's 224, and 150 × 9 / 16 gives
    // the height of 84.375.
    mini.preview.mediaWidthFraction = 0.5;
    EXPECT_DOUBLE_EQ(VideoMini::aspect(mini), 16.0 / 9.0);
    std::unique_ptr<CardNode> wide = laidOut(mini);
    const QSizeF size = nodesOfType<InlineVideoNode>(*wide).front()->frame.size();
    EXPECT_DOUBLE_EQ(size.width(), 150);
    EXPECT_DOUBLE_EQ(size.height(), 84.375);

    const auto boxSize = [&](double aspect) {
        mini.preview.mediaAspect = aspect;
        std::unique_ptr<CardNode> node = laidOut(mini);
        return nodesOfType<InlineVideoNode>(*node).front()->frame.size();
    };
    // An aspect of 0.01 is raised to the floor of 0.05, so both boxes come out alike.
    EXPECT_EQ(boxSize(0.01), boxSize(0.05));
    // Ordered comparisons with NaN are false, so a limit with its operands the other way round
    // could let it through. It must end at the floor too.
    mini.preview.mediaAspect = std::nan("");
    EXPECT_DOUBLE_EQ(VideoMini::aspect(mini), 0.05);
}

TEST_F(MiniFrameTest, BadgesOverlapTheTopTrailingCornerWithoutMovingTheContent)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::table, QStringLiteral("Plan"));
    // An empty handler is enough to turn the badges into buttons, which interactiveNodes() can
    // then find.
    mini.onObjectControlTap = [](const QUuid &, const FanObjectControl &) {};
    std::unique_ptr<CardNode> bare = laidOut(mini);
    EXPECT_TRUE(nodesOfType<CardOverlayNode>(*bare).empty());

    // One pass with just the bell and one with just the footnote: a lone badge sits in the corner
    // whichever it is.
    for (const bool reminder : {true, false}) {
        mini.preview.hasObjectReminder = reminder;
        mini.preview.hasFootnote = !reminder;
        mini.preview.footnoteID = QUuid::createUuid();
        std::unique_ptr<CardNode> badged = laidOut(mini);
        // The same outer size and the same stack frame as without badges show that the row lies
        // over the content and takes no room from it.
        EXPECT_EQ(badged->frame.size(), bare->frame.size());
        EXPECT_EQ(stackOf(*badged).frame, stackOf(*bare).frame);
        const std::vector<CardNode *> buttons = interactiveNodes(*badged);
        ASSERT_EQ(buttons.size(), 1u);
        const QRectF badge = buttons.front()->rootFrame();
        EXPECT_DOUBLE_EQ(badge.right(), 224 - 2);
        EXPECT_DOUBLE_EQ(badge.top(), 2);
    }
}

TEST_F(MiniFrameTest, ActivationCoversTheWholeMiniOnlyWhenGiven)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::code, QStringLiteral("Script"));
    std::unique_ptr<CardNode> inert = laidOut(mini);
    // The point lies near the top trailing corner, far from the leading edge where the title
    // starts, so a hit there shows that the area reaches beyond the text.
    EXPECT_EQ(inert->interactiveNodeAt({200, 2}), nullptr);
    EXPECT_TRUE(inert->accessibleHint().isEmpty());
    EXPECT_TRUE(interactiveNodes(*inert).empty());

    int activations = 0;
    mini.onActivate = [&] { ++activations; };
    std::unique_ptr<CardNode> active = laidOut(mini);
    CardNode *hit = active->interactiveNodeAt({200, 2});
    // The hit is the mini's outermost node itself, not a child inside it.
    ASSERT_EQ(hit, active.get());
    EXPECT_EQ(active->accessibleHint(),
              QStringLiteral("Opens this embedded information in its note"));
    // A release flagged false ends the press without activating. The second press, released with
    // true, counts once and shows that the first left nothing behind.
    hit->pointerPressed({200, 2});
    hit->pointerReleased({200, 2}, false);
    EXPECT_EQ(activations, 0);
    hit->pointerPressed({200, 2});
    hit->pointerReleased({200, 2}, true);
    EXPECT_EQ(activations, 1);
}

TEST_F(MiniFrameTest, LinkNeverGrowsPastItsCapInAWideCard)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::link, QStringLiteral("Docs"));
    for (const double width : {120.0, 600.0}) {
        std::unique_ptr<CardNode> node = laidOut(mini, width);
        // Below the cap the link takes the card's width, and above it stays at maximumWidth, so
        // the smaller of the two is expected.
        const double cardWidth = nodesOfType<MiniRoundedBoxNode>(*node).front()->frame.width();
        EXPECT_DOUBLE_EQ(cardWidth, std::min(width, LinkMini::maximumWidth));
    }
}

TEST_F(MiniFrameTest, ChecklistWithoutBackgroundIsTransparentButStillClipped)
{
    StructuredCardMiniView mini = miniOf(PreviewKind::checklist);
    mini.preview.checklistShowsBackground = false;
    // Puts content of 60 × 40, either empty or solid black, straight into a frame node and paints
    // the result on white.
    const auto framed = [&](bool filled) {
        auto content = std::make_unique<CardPaintNode>(
            QSizeF(60, 40), [filled](QPainter &painter, const QSizeF &size) {
                if (filled)
                    painter.fillRect(QRectF(QPointF(), size), Qt::black);
            });
        auto frame = std::make_unique<ChecklistFrameNode>(std::move(content),
                                                          miniColorInputs(mini));
        frame->frame = QRectF(QPointF(), frame->layout(60));
        return paintedOnWhite(*frame);
    };
    // With empty content the left, top and bottom edges and the middle stay white, so the frame
    // adds neither a fill nor a border at those points.
    const QImage empty = framed(false);
    for (const QPoint point : {QPoint(0, 20), QPoint(30, 0), QPoint(30, 39), QPoint(30, 20)})
        EXPECT_EQ(empty.pixelColor(point), QColor(Qt::white)) << point.x() << "," << point.y();
    // Solid black content makes the clipping visible: two opposite corners are cut back to white
    // while the middle stays black.
    const QImage full = framed(true);
    EXPECT_EQ(full.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(full.pixelColor(59, 39), QColor(Qt::white));
    EXPECT_EQ(full.pixelColor(30, 20), QColor(Qt::black));
}
