#include "TestGif.h"
#include "objects/media/images/GIFAnimator.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

QColor colorOf(const GIFAnimator &player)
{
    const QImage &frame = player.frame();
    return frame.isNull() ? QColor() : QColor(frame.pixel(0, 0));
}

} // namespace

TEST(GIFAnimatorTest, OnlyGIFsOfTwoTo3000FramesPlay)
{
    ManualScheduler scheduler;
    EXPECT_FALSE(GIFAnimator::make(TestGif::animated(2, 2, {10}), 768, scheduler));
    EXPECT_TRUE(GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler));
    EXPECT_TRUE(GIFAnimator::make(TestGif::animated(1, 1, QList<int>(3000, 10)), 768, scheduler));
    EXPECT_FALSE(GIFAnimator::make(TestGif::animated(1, 1, QList<int>(3001, 10)), 768, scheduler));
    EXPECT_FALSE(GIFAnimator::make(QByteArray("not a gif"), 768, scheduler));
}

TEST(GIFAnimatorTest, DelaysOfAHundredthOrLessPlayAsATenth)
{
    ManualScheduler scheduler;
    const auto player =
        GIFAnimator::make(TestGif::animated(2, 2, {0, 1, 2, 5, 100}), 768, scheduler);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->delays(), (QList<double>{0.1, 0.1, 0.02, 0.05, 1.0}));
    EXPECT_FALSE(player->repeatCount()) << "no loop block: for ever";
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
    EXPECT_EQ(colorOf(*player), TestGif::firstColor);
    EXPECT_FALSE(player->isPaused());
    scheduler.advanceSeconds(0.099);
    EXPECT_EQ(player->currentIndex(), 0);
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(player->currentIndex(), 1);
    EXPECT_EQ(colorOf(*player), TestGif::secondColor);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_EQ(player->completedRepeats(), 1);
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(player->didFinishPlayback());
    EXPECT_EQ(player->currentIndex(), 1) << "stays on the last frame";
    EXPECT_EQ(frames, 4);

    player->resume();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(player->currentIndex(), 1) << "a finished player does not resume";
    player->start();
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_FALSE(player->didFinishPlayback());
}

TEST(GIFAnimatorTest, AResumedFrameGetsItsFullDelayAgain)
{
    ManualScheduler scheduler;
    const auto player = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    player->start();
    scheduler.advanceSeconds(0.08);
    player->pause();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(player->currentIndex(), 0);
    player->resume();
    scheduler.advanceSeconds(0.099);
    EXPECT_EQ(player->currentIndex(), 0);
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(player->currentIndex(), 1);
}

TEST(GIFAnimatorTest, SuspensionsNestAndAPlayerMadeMeanwhileWaitsOnItsFirstFrame)
{
    ManualScheduler scheduler;
    const auto running = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    running->start();
    GIFAnimator::resumeAll();
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0) << "a resume without a suspension";

    GIFAnimator::suspendAll();
    GIFAnimator::suspendAll();
    const auto added = GIFAnimator::make(TestGif::animated(2, 2, {10, 10}), 768, scheduler);
    added->start();
    EXPECT_EQ(colorOf(*added), TestGif::firstColor);
    GIFAnimator::resumeAll();
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(running->isPaused());
    EXPECT_TRUE(added->isPaused());
    EXPECT_EQ(running->currentIndex(), 0);

    GIFAnimator::resumeAll();
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
    EXPECT_FALSE(running->isPaused());
    EXPECT_FALSE(added->isPaused());
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(running->currentIndex(), 1);
    EXPECT_EQ(added->currentIndex(), 1);
}

TEST(GIFAnimatorTest, FramesAreScaledDownToTheMaximum)
{
    ManualScheduler scheduler;
    const auto large = GIFAnimator::make(TestGif::animated(1000, 500, {10, 10}), 768, scheduler);
    large->start();
    EXPECT_EQ(large->frame().size(), QSize(768, 384));
    const auto small = GIFAnimator::make(TestGif::animated(100, 50, {10, 10}), 768, scheduler);
    small->start();
    EXPECT_EQ(small->frame().size(), QSize(100, 50));
}
