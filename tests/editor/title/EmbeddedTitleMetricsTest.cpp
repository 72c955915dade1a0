#include "editor/title/EmbeddedTitleMetrics.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>
#include <limits>

using namespace EmbeddedTitleMetrics;

TEST(EmbeddedTitleMetricsTest, TheClickZoneIsAtLeast132PointsAroundTheTitleText)
{
    struct Case
    {
        QRectF strip;
        std::optional<QRectF> text;
        Qt::Alignment alignment;
        QRectF zone;
    };
    const Case cases[] = {
        // Without text the zone keeps to the alignment's edge, never wider than the strip.
        {{0, 0, 100, 30}, std::nullopt, Qt::AlignHCenter, {0, 0, 100, 30}},
        {{0, 0, 300, 30}, std::nullopt, Qt::AlignLeft, {0, 0, 132, 30}},
        {{0, 0, 300, 30}, std::nullopt, Qt::AlignRight, {168, 0, 132, 30}},
        {{0, 0, 300, 30}, std::nullopt, Qt::AlignHCenter, {84, 0, 132, 30}},
        // A short text gets the minimum, a long one 28 points more than its width.
        {{0, 0, 300, 30}, QRectF(140, 5, 20, 18), Qt::AlignHCenter, {84, 0, 132, 30}},
        {{0, 0, 300, 30}, QRectF(50, 5, 200, 18), Qt::AlignHCenter, {36, 0, 228, 30}},
        // A zone centred past the edge stays inside the strip.
        {{10, 4, 300, 30}, QRectF(12, 5, 20, 18), Qt::AlignLeft, {10, 4, 132, 30}},
        // A text without width counts as none.
        {{0, 0, 300, 30}, QRectF(140, 5, 0, 18), Qt::AlignLeft, {0, 0, 132, 30}},
    };
    for (const Case &c : cases) {
        const std::optional<QRectF> zone = titleClickZone(c.strip, c.text, c.alignment);
        ASSERT_TRUE(zone);
        EXPECT_EQ(*zone, c.zone) << "strip " << c.strip.width();
    }
}

TEST(EmbeddedTitleMetricsTest, AnEmptyOrUnboundedStripHasNoClickZone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QRectF &strip : {QRectF(0, 0, 0, 30), QRectF(0, 0, 100, 0),
                                QRectF(0, 0, -5, 30), QRectF(nan, 0, 100, 30)})
        EXPECT_FALSE(titleClickZone(strip, std::nullopt, Qt::AlignHCenter));
}

TEST(EmbeddedTitleMetricsTest, TheStripIsTheTitleLinePlusItsSpacing)
{
    EXPECT_GE(titleLineHeight(), 24);
    EXPECT_DOUBLE_EQ(stripHeight(), titleLineHeight() + 20.75);
}

TEST(EmbeddedTitleMetricsTest, IdleAndEditingTitlesShareOneBaseline)
{
    const QFont font = Fonts::system(18, QFont::DemiBold);
    // The idle field is centred in the strip and 3 points lower; the editing field spans the
    // strip with its text 3 points down: the line lands in the same place.
    const double strip = 40;
    const double idleHeight = 24;
    const double idleTop = (strip - idleHeight) / 2 + 3;
    EXPECT_DOUBLE_EQ(idleTop + titleLineTop(font, 0, idleHeight), titleLineTop(font, 0, strip) + 3);
    EXPECT_GT(titleBaselineOffset(font), 0);
}

TEST(EmbeddedTitleMetricsTest, RainbowColoursAdvanceOnlyPastVisibleCharacters)
{
    const QList<QColor> palette{Qt::red, Qt::blue};
    const StyledTitle title =
        makeRainbowTitle(QStringLiteral("ab c"), Fonts::system(18), Qt::AlignLeft, palette);
    ASSERT_EQ(title.runs.size(), 4);
    const QList<QColor> expected{Qt::red, Qt::blue, Qt::red, Qt::red};
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(title.runs.at(i).format.foreground().color(), expected.at(i)) << i;
    // A character of several code units is one step.
    const QList<QTextLayout::FormatRange> emoji =
        rainbowRuns(QStringLiteral("\U0001F600x"), palette);
    ASSERT_EQ(emoji.size(), 2);
    EXPECT_EQ(emoji.at(0).length, 2);
    EXPECT_EQ(emoji.at(1).format.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(makeRainbowTitle(QStringLiteral("a"), {}, {}, std::nullopt).runs.size(), 1);
    EXPECT_TRUE(rainbowRuns(QStringLiteral("a"), {}).isEmpty());
}

TEST(EmbeddedTitleMetricsTest, GlyphsBelowTheAscenderRiseNothing)
{
    EXPECT_EQ(glyphRiseAboveAscender(Fonts::system(18), QStringLiteral("ace")), 0);
}
