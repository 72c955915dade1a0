/*
 * Checks how a flow layout breaks children into rows with gaps of 16, and how tall it says the
 * result is. A Flow builds the layout from a list of sizes, a test places the children in a width
 * and compares their corners, and sizeThatFits() has to agree with that placing.
 */
#include "capture/keywords/KeywordShelfFlow.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// A child of a fixed ideal size.
class Block final : public QWidget
{
public:
    Block(QSize size, QWidget *parent) : QWidget(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// The host owns the layout and the blocks as their parent, so the raw pointers hold only as long
// as it lives.
struct Flow
{
    explicit Flow(const QList<QSize> &sizes)
    {
        layout = new KeywordShelfFlow(16, 16, &host);
        for (const QSize &size : sizes) {
            auto *block = new Block(size, &host);
            blocks.append(block);
            layout->addWidget(block);
        }
    }

    // Each child's top-left corner once placed in a width.
    QList<QPoint> placedIn(int width)
    {
        layout->setGeometry(QRect(0, 0, width, 1000));
        QList<QPoint> corners;
        for (const QWidget *block : std::as_const(blocks))
            corners.append(block->geometry().topLeft());
        return corners;
    }

    QWidget host;
    KeywordShelfFlow *layout;
    QList<QWidget *> blocks;
};

const QSize tile(132, 92);

TEST(KeywordShelfFlowTest, RowsBreakWhenTheNextTileWouldPassTheWidth)
{
    struct Case
    {
        int width;
        QList<QPoint> corners;
    };
    // Two tiles and a gap need 132 + 16 + 132 = 280, so at 279 each tile gets its own row. The
    // next row starts at 92 + 16 = 108.
    const QList<Case> cases{
        {300, {{0, 0}, {148, 0}, {0, 108}}},
        {280, {{0, 0}, {148, 0}, {0, 108}}}, // exactly filled: no wrap
        {279, {{0, 0}, {0, 108}, {0, 216}}},
        {0, {{0, 0}, {0, 108}, {0, 216}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        Flow flow({tile, tile, tile});
        EXPECT_EQ(flow.placedIn(c.width), c.corners);
        const QSizeF measured = flow.layout->sizeThatFits(c.width);
        EXPECT_EQ(measured.width(), std::max(1, c.width)) << "the whole width";
        EXPECT_EQ(measured.height(), c.corners.last().y() + 92);
    }
}

TEST(KeywordShelfFlowTest, MeasuresTheOfferedWidthOr600AndTopAlignsShorterChildren)
{
    Flow empty({});
    EXPECT_EQ(empty.layout->sizeThatFits(300), QSizeF(300, 0));
    EXPECT_EQ(empty.layout->sizeThatFits(std::nullopt), QSizeF(600, 0));

    // The first row ends at 132 + 16 + 100 = 248, so the 700 wide child drops to 108. The last
    // child starts at 108 + 40 + 16 = 164 and ends at 214.
    Flow mixed({QSize(132, 92), QSize(100, 60), QSize(700, 40), QSize(50, 50)});
    EXPECT_EQ(mixed.placedIn(600),
              (QList<QPoint>{{0, 0}, {148, 0}, {0, 108}, {0, 164}}))
        << "the row is as tall as its tallest; the wide child stands alone";
    EXPECT_EQ(mixed.blocks[2]->width(), 700) << "it overflows, never shrunk";
    EXPECT_EQ(mixed.layout->sizeThatFits(std::nullopt), QSizeF(600, 214));
}

} // namespace
