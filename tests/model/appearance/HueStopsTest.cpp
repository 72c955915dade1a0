/*
 * Checks the hue sequence as plain numbers, then the colours built from such a sequence.
 */
#include "model/appearance/HueStops.h"

#include <gtest/gtest.h>

TEST(HueStops, HuesComeFromTheIndexAndIncludeTheEndOnlyWhenHitExactly)
{
    struct Case
    {
        double from, through, by;
        QList<double> hues;
    };
    // With a step of 0.3 the fourth hue is 3 * 0.3 = 0.8999999999999999, and the next, 1.2, lies
    // past 1, so the end is left out.
    const Case cases[] = {
        {0, 1, 1.0 / 6, {0, 1.0 / 6, 2.0 / 6, 0.5, 4.0 / 6, 5.0 / 6, 1.0}},
        {0, 1, 0.3, {0, 0.3, 0.6, 0.8999999999999999}},
        {1, 0, -0.5, {1, 0.5, 0}},
        {0.4, 0.4, 0.1, {0.4}},
        {0.6, 0.2, 0.1, {}},
        {0.6, 0.2, 0, {}}, // a step that never arrives
    };
    for (const Case &c : cases) {
        const QList<double> hues = hueSequence(c.from, c.through, c.by);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(hues.size(), c.hues.size()) << c.from << " " << c.through << " " << c.by;
        for (qsizetype i = 0; i < hues.size(); ++i)
            EXPECT_DOUBLE_EQ(hues[i], c.hues[i]);
    }

    // Adding 0.1 ten times misses 1.0; the fused index form lands on it.
    const QList<double> tenths = hueSequence(0, 1, 0.1);
    ASSERT_EQ(tenths.size(), 11);
    EXPECT_EQ(tenths.last(), 1.0);
}

TEST(HueStops, SixthsRunFromRedRoundToRed)
{
    // A sixth of a turn is 60 degrees; hue 1 is red again, so seven stops show six colours.
    const QList<Rgb> stops = hueStops(0, 1, 1.0 / 6);
    ASSERT_EQ(stops.size(), 7);
    const QStringList hexes = {"FF0000", "FFFF00", "00FF00", "00FFFF",
                               "0000FF", "FF00FF", "FF0000"};
    for (qsizetype i = 0; i < stops.size(); ++i)
        EXPECT_EQ(stops[i].hex(), hexes[i]) << i;
}
