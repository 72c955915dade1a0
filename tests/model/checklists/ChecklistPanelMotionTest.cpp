/*
 * Samples the panel's animation curves at chosen times and counts how often a caching measurer
 * asks the one it wraps. The curve functions get the time or progress as an argument, so no clock
 * or event loop is involved. CountingMeasurer raises its counters on every call, and the caching
 * test reads them after each step to tell a hit from a miss.
 */
#include "model/checklists/CachingTextMeasurer.h"
#include "model/checklists/ChecklistPanelMotion.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>

namespace Motion = ChecklistPanelMotion;

TEST(ChecklistPanelMotionTest, TheWaveStaggersItsRowsAndPulsesWithinItsTime)
{
    // A single row has no gap to share out, and dividing by rows − 1 would divide by zero.
    EXPECT_EQ(Motion::waveStagger(1), 0);
    EXPECT_DOUBLE_EQ(Motion::waveStagger(10), 0.08);
    // Thirty rows have 29 gaps, which share 1.68 s at about 0.058 each. For ten rows the same
    // share would be 0.187, so the 0.08 cap applies instead.
    EXPECT_DOUBLE_EQ(Motion::waveStagger(30), 1.68 / 29);

    EXPECT_DOUBLE_EQ(Motion::waveScale(0.21, 0, 0.08), 1.14) << "the middle of the first pulse";
    EXPECT_EQ(Motion::waveScale(2.05, 0, 0.08), 1) << "exactly at rest when it ends";
    EXPECT_EQ(Motion::waveScale(0.04, 0, 0.08), 1) << "the lead-in";
    EXPECT_EQ(Motion::waveScale(0.12, 1, 0.08), 1) << "the second row waits its stagger";
    EXPECT_GT(Motion::waveScale(0.21, 1, 0.08), 1);
    double highest = 0;
    // Steps of a millisecond over all 30 rows look for a peak above 1.14 anywhere; the 1e-12 below
    // only absorbs rounding.
    for (double t = 0; t < 2.2; t += 0.001)
        for (int row = 0; row < 30; ++row)
            highest = std::max(highest, Motion::waveScale(t, row, 1.68 / 29));
    EXPECT_LE(highest, 1.14 + 1e-12);
}

TEST(ChecklistPanelMotionTest, FillsFlashesMorphsAndRevealsFollowTheirCurves)
{
    EXPECT_EQ(Motion::fillFraction(0.2, 0.8, 0), 0.2);
    // Half of the 0.28 s has passed, and 1 − 0.5³ = 0.875 of the way is done: fast at first, slow
    // at the end.
    EXPECT_DOUBLE_EQ(Motion::fillFraction(0.2, 0.8, 0.14), 0.2 + 0.6 * 0.875);
    EXPECT_EQ(Motion::fillFraction(0.2, 0.8, 0.28), 0.8);

    EXPECT_DOUBLE_EQ(Motion::stepperPressFactor(0.11), 0.9);
    EXPECT_EQ(Motion::stepperPressFactor(0.22), 1);

    EXPECT_DOUBLE_EQ(Motion::morphOutgoing(1).scale, 0.88);
    EXPECT_DOUBLE_EQ(Motion::morphIncoming(0).scale, 0.7);
    EXPECT_DOUBLE_EQ(Motion::morphIncoming(1).scale, 1);
    EXPECT_GT(Motion::morphIncoming(0.8).scale, 1) << "a slight overshoot";

    double reveal = 0;
    int frames = 0;
    // This loop ends only because revealStep stops at exactly 1. A step is (1/60) / 0.14 = 5/42,
    // so eight steps reach 0.952 and the ninth is cut short.
    while (reveal < 1) {
        reveal = Motion::revealStep(reveal, 1);
        ++frames;
    }
    EXPECT_EQ(frames, 9) << "0.14 s at 60 frames a second, the last one short";
    EXPECT_EQ(Motion::revealStep(0.5, 0), 0.5 - 5.0 / 42)
        << "a half reveal falls back from where it is";

    EXPECT_EQ(Motion::footerPressOpacity(0.04), 1);
    EXPECT_DOUBLE_EQ(Motion::footerPressOpacity(0.125), 0.5);
    EXPECT_EQ(Motion::footerPressOpacity(0.2), 0);
}

namespace {

class CountingMeasurer final : public TextMeasurer
{
public:
    Metrics metrics(const QFont &) const override
    {
        ++metricsCalls;
        return {12, 4, 0, 10};
    }
    double wrappedHeight(const QString &text, const QFont &, double width) const override
    {
        ++heightCalls;
        return text.size() * 100 / width;
    }
    // Mutable because the measuring methods are const and still have to count.
    mutable int metricsCalls = 0;
    mutable int heightCalls = 0;
};

} // namespace

TEST(ChecklistPanelMotionTest, TheCachingMeasurerAsksOncePerTextFontAndWidth)
{
    const CountingMeasurer inner;
    // The cache keeps asking this very inner object, as the counters show, so inner is declared
    // first and destroyed last.
    const CachingTextMeasurer cache(inner, 3);
    const QFont small = Fonts::system(12);
    const QFont large = Fonts::system(20);
    EXPECT_EQ(cache.wrappedHeight(u"ab"_qs, small, 100), 2);
    EXPECT_EQ(cache.wrappedHeight(u"ab"_qs, small, 100), 2);
    EXPECT_EQ(inner.heightCalls, 1);
    cache.wrappedHeight(u"ab"_qs, large, 100);
    cache.wrappedHeight(u"ab"_qs, small, 50);
    EXPECT_EQ(inner.heightCalls, 3) << "another font or width is another answer";
    // The three entries so far fill the cache. This fourth one empties it, so the "ab" asked for
    // next is measured again although it was known before.
    cache.wrappedHeight(u"cd"_qs, small, 100);
    cache.wrappedHeight(u"ab"_qs, small, 100);
    EXPECT_EQ(inner.heightCalls, 5) << "past its capacity it starts afresh";
    cache.metrics(small);
    cache.metrics(small);
    EXPECT_EQ(inner.metricsCalls, 1);
}
