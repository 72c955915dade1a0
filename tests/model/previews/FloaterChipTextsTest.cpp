/*
 * Pins the short texts that stand for a floating object on a chip: a title or the kind's name,
 * followed by a count or a percentage. Percentages are checked on their own first, down to
 * infinities and NaN, and then once more inside a summary.
 */
#include "model/objects/FloatingMindMap.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/previews/FloaterChipTexts.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace FloaterChipTexts;

TEST(FloaterChipTextsTest, ProgressPercent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const qint64 top = std::numeric_limits<qint64>::max();
    struct Case
    {
        double current, target;
        // Halves round up: 12.5 gives 13 and 0.5 gives 1. Values above 100 stay, and a target of
        // zero or less, a negative current value or NaN gives 0. Quotients too large for qint64
        // are held at its maximum.
        qint64 percent;
    } cases[] = {
        {5, 0, 0},      {-2, 10, 0},          {2.5, 10, 25}, {1, 8, 13},  {15, 10, 150},
        {1, 200, 1},    {5, -1, 0},           {nan, 10, 0},  {5, nan, 0}, {inf, inf, 0},
        {inf, 10, top}, {1e300, 1e-300, top}, {-inf, 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(progressPercent(c.current, c.target), c.percent)
            << c.current << " / " << c.target;
}

TEST(FloaterChipTextsTest, Summaries)
{
    FloatingClicker clicker;
    clicker.count = -3;
    EXPECT_EQ(clickerSummary(clicker), u"Clicker · -3");
    clicker.title = u"  Laps \n"_s;
    EXPECT_EQ(clickerSummary(clicker), u"Laps · -3");

    FloatingProgress progress;
    progress.current = 1;
    progress.target = 8;
    EXPECT_EQ(progressSummary(progress), u"Progress · 13%");

    FloatingMindMap map;
    map.title = u"   "_s;
    map.nodes.resize(7);
    // A title of nothing but spaces counts as missing, so the kind's name takes its place.
    EXPECT_EQ(mindMapSummary(map), u"Mind Map · 7 ideas");
}
