/*
 * Drives the window glide on a manual clock and records each frame it applies, so no window
 * actually moves. One glide is active at a time: starting another or cancelling stops the old
 * frames and drops the pending completion. A glide that reaches its end applies the exact target
 * first and runs its completion on a later scheduler turn.
 */
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/ManualScheduler.h"
#include "settings/window/PrefsWindowGlide.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

class PrefsWindowGlideTest : public ::testing::Test
{
protected:
    // The frame setter only appends to frames, which makes the last entry the glide's current
    // position. Each test calls start itself.
    PrefsWindowGlide *glide(std::function<void()> completion)
    {
        return new PrefsWindowGlide(
            scheduler,
            [this](QWidget &, const Rect &frame) { frames.append(frame); }, std::move(completion));
    }

    ManualScheduler scheduler{Date(700000000)};
    QWidget window;
    QList<Rect> frames;
    // Both frames have their top at 700 (100 + 600 and 300 + 400), so only the height and the
    // bottom edge move.
    const Rect from{100, 100, 700, 600};
    const Rect to{100, 300, 700, 400};
};

TEST_F(PrefsWindowGlideTest, EasesToTheTargetAndCompletesOnTheNextTurn)
{
    int completed = 0;
    glide([&] { ++completed; })->start(window, from, to, 0.22);
    ASSERT_TRUE(PrefsWindowGlide::active());
    EXPECT_EQ(PrefsWindowGlide::activeTargetSize(), to.size);
    scheduler.advanceSeconds(0.11);
    ASSERT_FALSE(frames.isEmpty());
    // Halfway through an ease in and out is halfway there.
    EXPECT_NEAR(frames.last().height(), 500, 30);
    // The tick past the duration lands exactly.
    scheduler.advanceSeconds(0.13);
    // 0.11 + 0.13 is 0.24, past the 0.22 duration.
    EXPECT_EQ(frames.last(), to);
    EXPECT_EQ(PrefsWindowGlide::activeTargetSize(), std::nullopt);
    scheduler.runDue();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PrefsWindowGlide::active(), nullptr);
}

TEST_F(PrefsWindowGlideTest, ANewGlideCancelsTheOldOneWhoseCompletionNeverRuns)
{
    int first = 0, second = 0;
    glide([&] { ++first; })->start(window, from, to, 0.22);
    scheduler.advanceSeconds(0.05);
    const Rect midway = frames.last();
    glide([&] { ++second; })->start(window, midway, from, 0.22);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(frames.last(), from);
}

TEST_F(PrefsWindowGlideTest, AZeroDurationJumpsAndCompletesOnTheNextTurn)
{
    int completed = 0;
    glide([&] { ++completed; })->start(window, from, to, 0);
    EXPECT_EQ(frames, QList<Rect>{to});
    EXPECT_EQ(completed, 0);
    scheduler.runDue();
    EXPECT_EQ(completed, 1);
}

TEST_F(PrefsWindowGlideTest, CancellingLeavesTheWindowWhereItStands)
{
    int completed = 0;
    glide([&] { ++completed; })->start(window, from, to, 0.22);
    scheduler.advanceSeconds(0.05);
    const qsizetype shown = frames.size();
    PrefsWindowGlide::cancelActive();
    // 0.5 s is well past the duration, so a glide still alive would have added frames.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(frames.size(), shown);
    EXPECT_EQ(completed, 0);
}
