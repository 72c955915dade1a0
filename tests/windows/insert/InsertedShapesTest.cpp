/*
 * Checks the default records that InsertedShapes makes for figures and stickers, and that unusable
 * sizes and positions are turned into usable ones. figure and sticker each build a record, and
 * place then sets its x and y.
 */
#include "windows/insert/InsertedShapes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(InsertedShapesTest, FiguresAreFilledFollowTheNoteAndOnlyTheArrowIsWide)
{
    // Walking the enum's table holds a newly added kind to the same defaults. Emoji is skipped
    // because sticker makes those records.
    for (const auto &entry : EnumTable<FloatingShapeKind>::cases) {
        if (entry.value == FloatingShapeKind::emoji)
            continue;
        SCOPED_TRACE(entry.raw);
        const FloatingShape figure = InsertedShapes::figure(entry.value);
        const bool arrow = entry.value == FloatingShapeKind::arrow;
        EXPECT_EQ(figure.kind, entry.value);
        EXPECT_EQ(figure.width, arrow ? 150 : 120);
        EXPECT_EQ(figure.height, arrow ? 64 : 90);
        EXPECT_TRUE(figure.filled);
        EXPECT_EQ(figure.lineWidth, 2);
        EXPECT_TRUE(figure.stickerBorderEnabled);
        EXPECT_FALSE(figure.isBehindText);
        EXPECT_EQ(figure.colorTheme, FloatingObjectColorTheme::followNote);
        EXPECT_TRUE(figure.text.isEmpty());
        EXPECT_FALSE(figure.id.isNull());
    }
    EXPECT_NE(InsertedShapes::figure(FloatingShapeKind::ellipse).id,
              InsertedShapes::figure(FloatingShapeKind::ellipse).id);
}

TEST(InsertedShapesTest, StickerSizesAndOriginsFromOutsideAreKeptInRange)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        Size fitted;
        Size expected;
    };
    // A side that is NaN, infinite, zero or negative falls back to its default, 120 wide or 90
    // high. Other sides are held between 1 and 100,000, so 0.5 becomes 1 and 2e6 becomes 100,000.
    for (const Case &c : {Case{{84, 100}, {84, 100}}, Case{{nan, inf}, {120, 90}},
                          Case{{-5, 0}, {120, 90}}, Case{{0.5, 2e6}, {1, 100'000}}}) {
        const FloatingShape sticker =
            InsertedShapes::sticker(QStringLiteral("\U0001F44D"), c.fitted, false, true);
        EXPECT_EQ(sticker.width, c.expected.width);
        EXPECT_EQ(sticker.height, c.expected.height);
        EXPECT_EQ(sticker.kind, FloatingShapeKind::emoji);
        EXPECT_FALSE(sticker.stickerBorderEnabled);
        EXPECT_TRUE(sticker.isBehindText);
    }

    FloatingShape record = InsertedShapes::figure(FloatingShapeKind::rectangle);
    // NaN and minus infinity become 0, while the finite 2e6 is cut to 1,000,000.
    InsertedShapes::place(record, {nan, 2e6});
    EXPECT_EQ(record.x, 0);
    EXPECT_EQ(record.y, 1'000'000);
    InsertedShapes::place(record, {-inf, 12.5});
    EXPECT_EQ(record.x, 0);
    EXPECT_EQ(record.y, 12.5);
}
