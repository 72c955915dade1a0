/*
 * Lays out fixed-size chips with FlowLayout, with gaps of 5 both ways, and compares their frames,
 * the height for a width and the size hint with sums worked out by hand. Most tests set the
 * layout's geometry directly, without showing a window.
 */
#include "widgets/layout/FlowLayout.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// The container is the parent of the layout and the chips and deletes them; the list merely keeps
// the chips in order for the checks.
struct Chips
{
    QWidget container;
    FlowLayout *layout;
    QList<QWidget *> chips;

    Chips(FlowRows::Alignment alignment, const QList<QSize> &sizes)
        : layout(new FlowLayout(5, 5, alignment, &container))
    {
        for (const QSize size : sizes) {
            auto *chip = new QWidget(&container);
            chip->setFixedSize(size);
            layout->addWidget(chip);
            chips.append(chip);
        }
    }

    // Asks for the height first, so that the rectangle is just as tall as the rows need at this
    // width.
    QList<QRect> placedAt(int width)
    {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        QList<QRect> frames;
        for (const QWidget *chip : chips)
            frames.append(chip->geometry());
        return frames;
    }
};

} // namespace

TEST(FlowLayoutTest, TrailingRowsEndAtTheRightEdgeAndShareTheirTopEdge)
{
    Chips chips(FlowRows::Alignment::trailing, {{40, 20}, {50, 30}, {60, 20}, {30, 10}});
    // 40 + 5 + 50 = 95 fits into 120, but another 5 + 60 does not. Both rows are 95 wide and so
    // start at 120 - 95 = 25; the second lies at 30 + 5 = 35.
    EXPECT_EQ(chips.layout->heightForWidth(120), 30 + 5 + 20);
    EXPECT_EQ(chips.placedAt(120),
              (QList<QRect>{QRect(25, 0, 40, 20), QRect(70, 0, 50, 30), QRect(25, 35, 60, 20),
                            QRect(90, 35, 30, 10)}));
}

TEST(FlowLayoutTest, CentredAndLeadingRows)
{
    Chips centred(FlowRows::Alignment::center, {{40, 20}, {40, 20}, {100, 20}});
    // The first row is 85 wide, leaving 12.5 on each side: its chips start at 12.5 and 57.5,
    // rounded to 13 and 58.
    EXPECT_EQ(centred.placedAt(110),
              (QList<QRect>{QRect(13, 0, 40, 20), QRect(58, 0, 40, 20), QRect(5, 25, 100, 20)}))
        << "half points round away from zero";
    Chips leading(FlowRows::Alignment::leading, {{40, 20}, {40, 20}, {100, 20}});
    EXPECT_EQ(leading.placedAt(110),
              (QList<QRect>{QRect(0, 0, 40, 20), QRect(45, 0, 40, 20), QRect(0, 25, 100, 20)}));
}

TEST(FlowLayoutTest, AWideChipOverflowsAtTheLeftEdgeUnshrunk)
{
    Chips chips(FlowRows::Alignment::trailing, {{20, 20}, {150, 20}, {20, 20}});
    // Right alignment would put the wide chip at 100 - 150 = -50; it starts at 0 instead, in a row
    // of its own.
    EXPECT_EQ(chips.placedAt(100),
              (QList<QRect>{QRect(80, 0, 20, 20), QRect(0, 25, 150, 20), QRect(80, 50, 20, 20)}));
    EXPECT_EQ(chips.layout->sizeThatFits(100.0), QSizeF(100, 70));
}

TEST(FlowLayoutTest, TheHintIsOneRowAndHiddenOrNoChipsTakeNoPlace)
{
    Chips chips(FlowRows::Alignment::leading, {{40, 20}, {50, 30}, {60, 20}});
    EXPECT_EQ(chips.layout->sizeHint(), QSize(160, 30));
    chips.chips[1]->hide();
    // The hidden chip gives up its gap and its height as well: 40 + 5 + 60 = 105, and 20 high.
    EXPECT_EQ(chips.layout->sizeHint(), QSize(105, 20));
    EXPECT_EQ(chips.placedAt(200)[2], QRect(45, 0, 60, 20));

    Chips none(FlowRows::Alignment::trailing, {});
    EXPECT_EQ(none.layout->sizeHint(), QSize(0, 0));
    EXPECT_EQ(none.layout->heightForWidth(300), 0);
}

TEST(FlowLayoutTest, AWidgetTakesItsHeightForItsWidth)
{
    Chips chips(FlowRows::Alignment::leading, {{100, 20}, {100, 20}, {100, 20}});
    chips.container.resize(220, 10);
    chips.container.show();
    // At 220 two chips fit (205) and the third wraps, so 20 + 5 + 20 = 45; at 400 the three need
    // 310 and share a row.
    EXPECT_EQ(chips.container.heightForWidth(220), 45);
    EXPECT_EQ(chips.container.heightForWidth(400), 20);
}
