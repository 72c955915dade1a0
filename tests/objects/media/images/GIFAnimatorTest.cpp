/*
 * Plays small generated GIFs on a hand-driven clock and checks which frame shows when. Time passes
 * only when a test advances the ManualScheduler. A due frame is then decoded on another thread and
 * appears once the test delivers it, so most checks go through step, which does both. Tests that
 * need the moment in between advance the clock alone. The suspension count is shared by all
 * players, so a test that suspends must resume as often.
 */
#include "TestGif.h"
#include "objects/media/images/GIFAnimator.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

// Samples the top-left pixel; a player without a frame gives an invalid colour, which equals
// neither test colour.
QColor colorOf(const GIFAnimator &player)
{
    const QImage &frame = player.frame();
    return frame.isNull() ? QColor() : QColor(frame.pixel(0, 0));
}

// Moves the clock on, then lets the frames it asked for come back from the decode thread.
void step(ManualScheduler &scheduler, double seconds)
{
    scheduler.advanceSeconds(seconds);
    TestGif::deliverDecodedFrames();
}

} // namespace

TEST(GIFAnimatorTest, OnlyGIFsOfTwoTo3000FramesPlay)
{
    ManualScheduler scheduler;
    // The bounds are tested on both sides: 1 frame is refused and 2 play, 3000 play and 3001 are
    // refused.
    EXPECT_FALSE(GIFAnimator::make(TestGif::animated(2, 2, {10}), 768, scheduler));
    EXPECT_TRUE(GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler));
    EXPECT_TRUE(GIFAnimator::make(TestGif::animated(1, 1, QList<int>(3000, 10)), 768, scheduler));
    EXPECT_FALSE(GIFAnimator::make(TestGif::animated(1, 1, QList<int>(3001, 10)), 768, scheduler));
    EXPECT_FALSE(GIFAnimator::make(QByteArray("not a gif"), 768, scheduler));
}

TEST(GIFAnimatorTest, DelaysOfAHundredthOrLessPlayAsATenth)
{
    ManualScheduler scheduler;
    // Delays are given in hundredths of a second: 0 and 1 become 0.1 s, while 2 stays 0.02 s and
    // 100 becomes 1 s.
    const auto player =
        GIFAnimator::make(TestGif::animated(2, 2, {0, 1, 2, 5, 100}), 768, scheduler);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->delays(), (QList<double>{0.1, 0.1, 0.02, 0.05, 1.0}));
    EXPECT_FALSE(player->repeatCount()) << "no loop block: for ever";
    // A maximum size of 0 is raised to 1, so scaling never aims at an empty picture.
    const auto small = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 0, scheduler);
    EXPECT_EQ(small->maxPixelSize(), 1);
}

TEST(GIFAnimatorTest, FramesAdvanceOnTheirOwnDelaysAndALoopCountEndsOnTheLastFrame)
{
    ManualScheduler scheduler;
    // Loop count 1: two plays in all.
    const auto player = GIFAnimator::make(TestGif::animated(4, 4, {10, 20}, 1), 768, scheduler);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->repeatCount(), 1);
    int frames = 0;
    QObject::connect(player.get(), &GIFAnimator::frameChanged, [&] { ++frames; });
    player->start();
    // The first frame is there straight after start, with no step of the clock or delivery.
    EXPECT_EQ(colorOf(*player), TestGif::firstColor);
    EXPECT_FALSE(player->isPaused());
    // Stops a thousandth short of the first frame's 0.1 s; the next step completes it.
    step(scheduler, 0.099);
    EXPECT_EQ(player->currentIndex(), 0);
    step(scheduler, 0.001);
    EXPECT_EQ(player->currentIndex(), 1);
    EXPECT_EQ(colorOf(*player), TestGif::secondColor);
    // The second frame's 0.2 s are over, so playback wraps to frame 0 and counts one repeat.
    step(scheduler, 0.2);
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_EQ(player->completedRepeats(), 1);
    step(scheduler, 0.1);
    EXPECT_EQ(player->currentIndex(), 1);
    step(scheduler, 0.2);
    EXPECT_TRUE(player->didFinishPlayback());
    EXPECT_EQ(player->currentIndex(), 1) << "stays on the last frame";
    // The frames shown were 0, 1, 0 and 1, hence four signals; reaching the end adds none.
    EXPECT_EQ(frames, 4);

    player->resume();
    step(scheduler, 1);
    EXPECT_EQ(player->currentIndex(), 1) << "a finished player does not resume";
    // Unlike resume, start begins a finished player afresh and clears its finished state.
    player->start();
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_FALSE(player->didFinishPlayback());
}

TEST(GIFAnimatorTest, AResumedFrameGetsItsFullDelayAgain)
{
    ManualScheduler scheduler;
    const auto player = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    player->start();
    // 0.08 s of the 0.1 s have passed. If the pause kept the remaining 0.02 s, the frame would
    // change too early in the 0.099 s step below.
    scheduler.advanceSeconds(0.08);
    player->pause();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(player->currentIndex(), 0);
    player->resume();
    step(scheduler, 0.099);
    EXPECT_EQ(player->currentIndex(), 0);
    step(scheduler, 0.001);
    EXPECT_EQ(player->currentIndex(), 1);
}

TEST(GIFAnimatorTest, SuspensionsNestAndAPlayerMadeMeanwhileWaitsOnItsFirstFrame)
{
    ManualScheduler scheduler;
    const auto running = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    running->start();
    // The count must stay at 0. If it fell to -1, a later suspension would only bring it back to 0
    // and hold nothing.
    GIFAnimator::resumeAll();
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0) << "a resume without a suspension";

    GIFAnimator::suspendAll();
    GIFAnimator::suspendAll();
    const auto added = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    added->start();
    EXPECT_EQ(colorOf(*added), TestGif::firstColor);
    GIFAnimator::resumeAll();
    // One of two suspensions is lifted, so both players still wait although five frame delays go
    // by.
    step(scheduler, 0.5);
    EXPECT_TRUE(running->isPaused());
    EXPECT_TRUE(added->isPaused());
    EXPECT_EQ(running->currentIndex(), 0);

    GIFAnimator::resumeAll();
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
    EXPECT_FALSE(running->isPaused());
    EXPECT_FALSE(added->isPaused());
    step(scheduler, 0.1);
    EXPECT_EQ(running->currentIndex(), 1);
    EXPECT_EQ(added->currentIndex(), 1);
}

TEST(GIFAnimatorTest, FramesAreScaledDownToTheMaximum)
{
    ManualScheduler scheduler;
    const auto large = GIFAnimator::make(TestGif::animated(1000, 500, {10, 10}), 768, scheduler);
    large->start();
    // The longer side sets the scale: 1000 to 768 is 0.768, and 500 × 0.768 = 384.
    EXPECT_EQ(large->frame().size(), QSize(768, 384));
    const auto small = GIFAnimator::make(TestGif::animated(100, 50, {10, 10}), 768, scheduler);
    small->start();
    EXPECT_EQ(small->frame().size(), QSize(100, 50));
}

TEST(GIFAnimatorTest, TheNextFrameIsDecodedOffTheMainThreadAndAPauseThrowsItAway)
{
    ManualScheduler scheduler;
    const auto player = GIFAnimator::make(TestGif::animated(4, 4, {10, 20}, 1), 768, scheduler);
    player->start();
    scheduler.advanceSeconds(0.1);
    // Waits until the decoding is done without delivering the result, which leaves the frame
    // between the two threads.
    GIFAnimator::decodeQueue().drain();
    EXPECT_EQ(player->currentIndex(), 0) << "shown when it comes back to the main thread";
    EXPECT_EQ(colorOf(*player), TestGif::firstColor);

    // Paused while the frame is on its way: it is dropped, and the frame on screen gets its
    // whole delay again before the same next frame is decoded.
    player->pause();
    player->resume();
    TestGif::deliverDecodedFrames();
    EXPECT_EQ(player->currentIndex(), 0);
    step(scheduler, 0.099);
    EXPECT_EQ(player->currentIndex(), 0);
    step(scheduler, 0.001);
    EXPECT_EQ(player->currentIndex(), 1);
    EXPECT_EQ(colorOf(*player), TestGif::secondColor);

    // A pause at the wrap does not count the second play twice: it still plays in full.
    scheduler.advanceSeconds(0.2);
    // Frame 0 of the second play is in flight. Were the wrap counted now and again after the
    // resume, the loop count of 1 would be used up and playback would end early.
    player->pause();
    TestGif::deliverDecodedFrames();
    player->resume();
    step(scheduler, 0.2);
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_EQ(player->completedRepeats(), 1);
    step(scheduler, 0.1);
    EXPECT_EQ(player->currentIndex(), 1);
    EXPECT_FALSE(player->didFinishPlayback());
    step(scheduler, 0.2);
    EXPECT_TRUE(player->didFinishPlayback());
}

TEST(GIFAnimatorTest, AFrameThatCannotBeReadHaltsPlaybackAndAResumeTriesItAgain)
{
    ManualScheduler scheduler;
    // Frames of 100 × 100 pixels, so the frames after the damaged one outrun Qt's read chunk.
    const auto player = GIFAnimator::make(
        TestGif::withDamagedFrame(100, 100, {10, 10, 10, 10, 10}, 2), 768, scheduler);
    // The damaged frame has index 2, so frames 0 and 1 play normally and the halt comes at the
    // second change.
    ASSERT_TRUE(player);
    player->start();
    step(scheduler, 0.1);
    ASSERT_EQ(player->currentIndex(), 1);
    step(scheduler, 0.1);
    EXPECT_TRUE(player->isPaused()) << "halted on the frame before";
    EXPECT_EQ(player->currentIndex(), 1);
    EXPECT_EQ(colorOf(*player), TestGif::secondColor);
    EXPECT_FALSE(player->didFinishPlayback());
    // A halted player keeps no timer, so it does not retry the bad frame by itself.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    player->resume();
    EXPECT_FALSE(player->isPaused());
    // The resumed frame runs its full delay first, and then the same decode fails again.
    step(scheduler, 0.1);
    EXPECT_TRUE(player->isPaused()) << "the same frame, tried again";
    EXPECT_EQ(player->currentIndex(), 1);
}

TEST(GIFAnimatorTest, AReleasedPlayerLeavesNoTimerAndNoFrameBehind)
{
    ManualScheduler scheduler;
    auto player = GIFAnimator::make(TestGif::animated(4, 4, {10, 10}), 768, scheduler);
    player->start();
    ASSERT_EQ(scheduler.pendingCount(), 1);
    // Destroying the player must cancel its timer, since the scheduler outlives it.
    player.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Released while its next frame is being decoded: the frame finds no player.
    player = GIFAnimator::make(TestGif::animated(4, 4, {10, 10}), 768, scheduler);
    player->start();
    scheduler.advanceSeconds(0.1);
    player.reset();
    // The decoded frame arrives after its player is gone and must neither touch it nor set a new
    // timer.
    TestGif::deliverDecodedFrames();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}
