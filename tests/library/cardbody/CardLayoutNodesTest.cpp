/*
 * Tests the nodes that lay out a card, how they find the node under a point, and the ledger that
 * pairs hover reports. Sizes go up and widths go down: a parent offers each child a width, gets a
 * size back and sets the child's frame from it. Leaves of a fixed size stand in for the content,
 * so every expected number follows from margins, spacing and alignment alone.
 */
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardLayoutNodes.h"

#include <gtest/gtest.h>

namespace {

// A leaf of a fixed size that may take the pointer.
class Leaf final : public CardNode
{
public:
    Leaf(QSizeF size, bool interactive = false) : m_size(size), m_interactive(interactive) {}
    QSizeF layout(double offeredWidth) override
    {
        // Kept so a test can see what the parent offered, even when the leaf takes less; it is -1
        // until the first layout.
        offered = offeredWidth;
        return {std::min(m_size.width(), offeredWidth), m_size.height()};
    }
    bool isInteractive() const override { return m_interactive; }
    double offered = -1;

private:
    QSizeF m_size;
    bool m_interactive;
};

Leaf &leafOf(CardNode &node)
{
    // Unchecked cast: the node must really be a Leaf.
    return static_cast<Leaf &>(node);
}

} // namespace

TEST(CardLayoutNodesTest, StacksPlaceTheirChildrenAndShareWhatIsLeft)
{
    CardStackNode down(CardStackNode::Axis::vertical, 8, CardStackNode::Alignment::center);
    down.add(std::make_unique<Leaf>(QSizeF(100, 20)));
    down.add(std::make_unique<Leaf>(QSizeF(50, 10)));
    // The height is 20 + 8 + 10 = 38 and the width that of the widest child. The narrower child is
    // centred at (100 - 50) / 2 = 25 and starts below the first and the gap, at 28.
    EXPECT_EQ(down.layout(300), QSizeF(100, 38));
    EXPECT_EQ(down.children()[1]->frame, QRectF(25, 28, 50, 10));
    down.fillingWidth();
    EXPECT_EQ(down.layout(300), QSizeF(300, 38));

    // The fixed mini first, the flexible text gets what it leaves.
    CardStackNode across(CardStackNode::Axis::horizontal, 8);
    // The flag makes this child flexible: it is offered 300 - 120 - 8 = 172, and the next one
    // starts at 172 + 8 = 180.
    across.add(std::make_unique<Leaf>(QSizeF(500, 30)), true);
    across.add(std::make_unique<Leaf>(QSizeF(120, 60)));
    EXPECT_EQ(across.layout(300), QSizeF(300, 60));
    EXPECT_EQ(leafOf(*across.children()[0]).offered, 172);
    EXPECT_EQ(across.children()[1]->frame, QRectF(180, 0, 120, 60));
}

TEST(CardLayoutNodesTest, WidthsInsetsAndOverlays)
{
    CardWidthNode exactly(std::make_unique<Leaf>(QSizeF(60, 10)), 100);
    EXPECT_EQ(exactly.layout(300), QSizeF(100, 10));
    // The 60 wide leaf is centred in the 100: (100 - 60) / 2 = 20.
    EXPECT_EQ(exactly.children()[0]->frame.x(), 20);
    CardWidthNode atMost(std::make_unique<Leaf>(QSizeF(400, 10)), 230, CardWidthNode::Rule::atMost);
    EXPECT_EQ(atMost.layout(300), QSizeF(230, 10));

    CardInsetNode inset(std::make_unique<Leaf>(QSizeF(400, 10)), {3, 3, 3, 3});
    // The leaf is offered 100 - 6 = 94 and takes it all; the margins then bring the size back to
    // 100 by 10 + 6.
    EXPECT_EQ(inset.layout(100), QSizeF(100, 16));

    // The badge row sits 2 points inside the top-trailing corner and does not grow the mini.
    CardOverlayNode overlay(std::make_unique<Leaf>(QSizeF(200, 40)),
                            std::make_unique<Leaf>(QSizeF(30, 60)), 2);
    EXPECT_EQ(overlay.layout(300), QSizeF(200, 40));
    // The left edge is 200 - 30 - 2 = 168. The row is taller than the mini and hangs out below it.
    EXPECT_EQ(overlay.children()[1]->frame, QRectF(168, 2, 30, 60));
}

TEST(CardLayoutNodesTest, TheFrontmostInteractiveNodeTakesThePointer)
{
    CardStackNode root(CardStackNode::Axis::vertical, 0);
    auto &row = static_cast<CardStackNode &>(
        root.add(std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, 10)));
    CardNode &first = row.add(std::make_unique<Leaf>(QSizeF(50, 20), true));
    row.add(std::make_unique<Leaf>(QSizeF(50, 20)));
    CardNode &below = root.add(std::make_unique<Leaf>(QSizeF(50, 20), true));
    root.layout(200);

    EXPECT_EQ(root.interactiveNodeAt({10, 10}), &first);
    EXPECT_EQ(root.interactiveNodeAt({70, 10}), nullptr) << "not interactive";
    EXPECT_EQ(root.interactiveNodeAt({10, 30}), &below);
    EXPECT_EQ(below.rootFrame(), QRectF(0, 20, 50, 20));
    // Front to back, so the child added last comes first; the leaf that takes no pointer is left
    // out.
    EXPECT_EQ(interactiveNodes(root), (std::vector<CardNode *>{&below, &first}));
}

TEST(CardLayoutNodesTest, HoverReportsComeInPairsPerIdentity)
{
    CardHoverLedger ledger;
    QList<std::pair<QUuid, bool>> reports;
    ledger.setReport(
        [&](const QUuid &identity, bool inside) { reports.append({identity, inside}); });
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    ledger.enter(a);
    ledger.enter(a);
    // One of the two entries of a is still open, so nothing is reported until leaveAll. The second
    // leave of b below has no entry to match and is dropped.
    ledger.leave(a);
    ledger.enter(b);
    ledger.leave(b);
    ledger.leave(b);
    ledger.leaveAll();
    EXPECT_EQ(reports,
              (QList<std::pair<QUuid, bool>>{{a, true}, {b, true}, {b, false}, {a, false}}));
}
