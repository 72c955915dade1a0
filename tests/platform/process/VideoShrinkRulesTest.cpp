/*
 * Pins the arithmetic for shrinking a video: how long an attempt may run, whether an output's size
 * and length are acceptable, and which bit rates follow from a target size and a rung of the
 * ladder. The rules are plain functions over numbers, so edge values such as NaN, infinity and a
 * missing length are passed in directly, without any video.
 */
#include "TestSupport.h"
#include "platform/process/VideoShrinkRules.h"

#include <gtest/gtest.h>
#include <limits>

using namespace VideoShrinkRules;

TEST(VideoShrinkRules, AttemptsGetHalfTheLengthWithinTwoAndThirtyMinutes)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinite = std::numeric_limits<double>::infinity();
    // Half the length is rounded up and held between 120 and 1800: 241 gives 120.5 and so 121, and
    // 4000 gives 1800 instead of 2000. A length above 43200 is treated like one that is zero,
    // negative or not finite and gets the minimum.
    for (const auto &[seconds, limit] : {std::pair{100.0, 120},
                                         {3000.0, 1500},
                                         {4000.0, 1800},
                                         {241.0, 121},
                                         {43200.0, 1800},
                                         {43201.0, 120},
                                         {0.0, 120},
                                         {-5.0, 120},
                                         {nan, 120},
                                         {infinite, 120}}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(attemptTimeoutSeconds(seconds), limit);
    }
    // Each attempt gets what is left of the budget rounded up, at least a second, at most its
    // limit.
    for (const auto &[left, limit] : {std::pair{500.0, 120},
                                      {30.2, 31},
                                      {1.9, 2},
                                      {1.01, 2},
                                      {1.0, 1},
                                      {0.2, 1},
                                      {-3.0, 1},
                                      {nan, 1},
                                      {infinite, 120}}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(attemptLimitSeconds(left, 120), limit);
    }
}

TEST(VideoShrinkRules, AnOutputMustBeSmallEnoughSmallerThanItsSourceAndWhole)
{
    const Limits limits{.sourceBytes = 5'000'000, .maxBytes = 3'000'000, .sourceSeconds = 20.0};
    EXPECT_TRUE(isAcceptableSize(3'000'000, limits));
    EXPECT_FALSE(isAcceptableSize(3'000'001, limits));
    // The lower bound is exclusive and the upper one inclusive: 1000 bytes is refused and 1001
    // passes, while exactly 3,000,000 still passes.
    EXPECT_FALSE(isAcceptableSize(1000, limits));
    EXPECT_TRUE(isAcceptableSize(1001, limits));
    // The maximum would allow this size, but an output as large as its source is refused too.
    EXPECT_FALSE(isAcceptableSize(5'000'000, {.sourceBytes = 5'000'000, .maxBytes = 9'000'000}));

    // Short by half a second at most, or by one percent of a long one.
    EXPECT_TRUE(isAcceptableLength(19.5, limits));
    EXPECT_FALSE(isAcceptableLength(19.49, limits));
    EXPECT_FALSE(isAcceptableLength(6.78, limits)) << "an export its size guard cut short";
    EXPECT_FALSE(isAcceptableLength(std::nullopt, limits));
    // One percent of 100 seconds is a whole second, more than the half second, so 99.0 is the
    // edge. For the 20 seconds above, one percent is only 0.2, so the half second decides and the
    // edge is 19.5.
    EXPECT_TRUE(isAcceptableLength(99.0, {.sourceSeconds = 100.0}));
    EXPECT_FALSE(isAcceptableLength(98.9, {.sourceSeconds = 100.0}));
    // Without the source's length there is nothing to hold it to.
    EXPECT_TRUE(isAcceptableLength(std::nullopt, {}));
}

TEST(VideoShrinkRules, RatesFillTheTargetAndDropDownTheLadder)
{
    // A target of 150,000,000 bytes over 600 seconds leaves 2,000,000 bits a second for picture
    // and sound together. The checks below want the sum under that but above 1,600,000, so that
    // the target is not wasted.
    const BitRates first = bitRates(150'000'000, 600, true, 0);
    EXPECT_EQ(first.audio, 128'000);
    // The whole file, sound included, stays under the target.
    EXPECT_LT((first.video + first.audio) * 600 / 8, 150'000'000);
    EXPECT_GT((first.video + first.audio) * 600 / 8, 120'000'000);
    qint64 previous = first.video;
    for (int rung = 1; rung < ladder().size(); ++rung) {
        const qint64 video = bitRates(150'000'000, 600, true, rung).video;
        // Each rung must be strictly lower than the one before, or a further attempt could repeat
        // the same result.
        EXPECT_LT(video, previous);
        previous = video;
    }
    EXPECT_EQ(bitRates(150'000'000, 600, false, 0).audio, 0);
    // No length: a plain rate, never a division by it.
    EXPECT_EQ(bitRates(150'000'000, std::numeric_limits<double>::quiet_NaN(), true, 0).video,
              1'000'000);
    EXPECT_EQ(ladder().size(), 5);
    EXPECT_EQ(ladder().first().box, (Size{1280, 720}));
    EXPECT_EQ(ladder().last().box, (Size{480, 270}));
}
