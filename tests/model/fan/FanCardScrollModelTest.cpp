/*
 * Checks a scroll model that turns wheel and finger deltas into a body offset and, past either
 * end, a damped stretch. A test sets a known state through the setters, feeds deltas in through
 * applyScrollStep or queueStep, then reads back the offset, the raw pull and the stretch. The raw
 * pull is the undamped distance the fingers went past an end, and it has to be used up before the
 * body scrolls again. Later tests cover queued input, the threshold for change signals, reset, and
 * the motion attached to a published change.
 */
#include "model/fan/FanCardScrollModel.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Rows fill this by position, so the field order matters: {290} changes the offset alone, while
// {0, 0, 0, 0, false} spells out four numbers to reach measured.
struct Start
{
    double offset = 0;
    double maxScroll = 300;
    // A magnitude without a sign. The end it belongs to shows in overscroll, which is positive at
    // the top and negative at the bottom.
    double raw = 0;
    double overscroll = 0;
    bool measured = true;
};

void prepare(FanCardScrollModel &model, const Start &start)
{
    model.setMaxScroll(start.maxScroll);
    model.setHasMeasured(start.measured);
    model.setOffset(start.offset);
    model.setRawOverscroll(start.raw);
    model.setOverscroll(start.overscroll);
}

TEST(FanCardScrollModelTest, ScrollingClampsAtTheEndsAndStretchesOnlyUnderTheFingers)
{
    const double stretchOf10 = FanCardScrollModel::stretch(10);
    // Positive deltas move towards the top, so an offset of 100 with -40 becomes 140. The expected
    // stretches fit 40 * raw / (raw + 130): a raw 50 gives 11.11 and a raw 30 gives 7.5. When a
    // bottom band of 30 meets a delta of 50, 30 releases the band and the other 20 lowers the
    // offset from 300 to 280.
    const struct
    {
        const char *name;
        Start start;
        bool userPhase;
        double delta;
        double offset, raw, overscroll;
    } cases[] = {
        {"pulled past the top", {}, true, 50, 0, 50, 40.0 * 50 / 180},
        {"wheel or momentum stops at the top", {}, false, 50, 0, 0, 0},
        {"pulled past the bottom", {290}, true, -40, 300, 30, -7.5},
        {"momentum stops at the bottom", {290}, false, -40, 300, 0, 0},
        {"inside the body", {100}, true, -40, 140, 0, 0},
        {"unmeasured never stretches", {0, 0, 0, 0, false}, true, 50, 0, 0, 0},
        {"unmeasured clamps to nothing", {0, 0, 0, 0, false}, true, -50, 0, 0, 0},
        {"a body shorter than its view", {0, -20}, false, -50, 0, 0, 0},
        {"pulled further past the top", {0, 300, 50, 40.0 * 50 / 180}, true, 80, 0, 130, 20},
        {"bottom band partly back", {300, 300, 30, -7.5}, true, 20, 300, 10, -stretchOf10},
        {"bottom band given back, then up", {300, 300, 30, -7.5}, true, 50, 280, 0, 0},
        {"a band left by momentum goes", {100, 300, 20, 0}, false, 10, 90, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FanCardScrollModel model;
        prepare(model, c.start);
        model.applyScrollStep(c.userPhase, c.delta);
        EXPECT_NEAR(model.offset(), c.offset, 1e-9);
        EXPECT_NEAR(model.rawOverscroll(), c.raw, 1e-9);
        EXPECT_NEAR(model.overscroll(), c.overscroll, 1e-9);
    }
}

TEST(FanCardScrollModelTest, ABandIsReleasedBeforeTheRestScrollsTheBody)
{
    FanCardScrollModel model;
    prepare(model, {});
    model.applyScrollStep(true, 50);
    EXPECT_NEAR(model.overscroll(), 11.111111, 1e-6);

    model.applyScrollStep(true, -80);
    EXPECT_EQ(model.rawOverscroll(), 0);
    EXPECT_EQ(model.overscroll(), 0);
    EXPECT_NEAR(model.offset(), 30, 1e-9);

    // All of a delta spent on the band leaves the offset where it was.
    model.applyScrollStep(true, 50);
    // The step before took the offset from 30 to 0 and left a raw pull of 20, so 200 - 20 = 180 is
    // what scrolls.
    model.applyScrollStep(true, -200);
    EXPECT_NEAR(model.offset(), 180, 1e-9);
    prepare(model, {0, 300, 50, FanCardScrollModel::stretch(50)});
    model.applyScrollStep(true, -50);
    EXPECT_EQ(model.offset(), 0);
    EXPECT_EQ(model.overscroll(), 0);
}

TEST(FanCardScrollModelTest, TheStretchGrowsTowardsItsMaximum)
{
    EXPECT_EQ(FanCardScrollModel::stretch(0), 0);
    EXPECT_EQ(FanCardScrollModel::stretch(-20), 0);
    EXPECT_NEAR(FanCardScrollModel::stretch(130), 20, 1e-12);
    EXPECT_LT(FanCardScrollModel::stretch(1e9), FanCardScrollModel::maximumStretch);
}

TEST(FanCardScrollModelTest, InputBeforeTheFirstMeasurementIsBuffered)
{
    FanCardScrollModel model;
    EXPECT_FALSE(model.takePendingStep());
    // A delta of 0.001 is too small to queue, so no empty step is left to be taken later.
    model.queueStep(false, true, 0.001);
    EXPECT_FALSE(model.hasPendingStep());

    model.queueStep(false, true, 5);
    // Deltas add up with their signs, 5 - 2 = 3, and this one input without animation is enough to
    // turn it off for the merged step.
    model.queueStep(false, false, -2);
    auto step = model.takePendingStep();
    ASSERT_TRUE(step);
    EXPECT_DOUBLE_EQ(step->delta, 3);
    EXPECT_FALSE(step->userPhase);
    EXPECT_FALSE(step->animate);
    EXPECT_FALSE(model.takePendingStep());

    // Animated when every input asked; under the fingers when any was.
    model.queueStep(true, true, 4);
    model.queueStep(false, true, 6);
    step = model.takePendingStep();
    ASSERT_TRUE(step);
    EXPECT_DOUBLE_EQ(step->delta, 10);
    EXPECT_TRUE(step->userPhase);
    EXPECT_TRUE(step->animate);
}

TEST(FanCardScrollModelTest, OnlyChangesBeyondAThousandthArePublished)
{
    FanCardScrollModel model;
    QSignalSpy offsets(&model, &FanCardScrollModel::offsetChanged);
    QSignalSpy overscrolls(&model, &FanCardScrollModel::overscrollChanged);
    // Exactly 0.001 is still within the threshold, and the value is dropped rather than stored, so
    // the offset reads 0 afterwards.
    model.setOffset(0.001);
    model.setOverscroll(-0.001);
    EXPECT_EQ(offsets.count() + overscrolls.count(), 0);
    EXPECT_EQ(model.offset(), 0);

    model.setOffset(0.0011);
    model.setOverscroll(-0.0011);
    EXPECT_EQ(offsets.count(), 1);
    EXPECT_EQ(overscrolls.count(), 1);
    EXPECT_EQ(offsets.at(0).at(0).toDouble(), 0.0011);

    // A step that clamps where the offset already is wakes nobody.
    model.setMaxScroll(100);
    model.setOffset(100);
    offsets.clear();
    model.applyScrollStep(false, -30);
    EXPECT_EQ(offsets.count(), 0);
}

TEST(FanCardScrollModelTest, ResetReturnsEverythingToTheStart)
{
    FanCardScrollModel model;
    prepare(model, {120, 300, 30, -7.5});
    model.setFollowsBottom(true);
    model.queueStep(true, false, 9);
    QSignalSpy offsets(&model, &FanCardScrollModel::offsetChanged);
    QList<double> rangesWhenAnnounced;
    // The handler reads maxScroll during the signal, which shows that the range is already 0 when
    // wasReset is emitted.
    QObject::connect(&model, &FanCardScrollModel::wasReset,
                     [&] { rangesWhenAnnounced.append(model.maxScroll()); });

    model.reset();
    EXPECT_EQ(offsets.count(), 1);
    EXPECT_EQ(rangesWhenAnnounced, QList<double>{0});
    EXPECT_EQ(model.offset(), 0);
    EXPECT_EQ(model.overscroll(), 0);
    EXPECT_EQ(model.rawOverscroll(), 0);
    EXPECT_EQ(model.maxScroll(), 0);
    EXPECT_FALSE(model.followsBottom());
    EXPECT_FALSE(model.hasMeasured());
    EXPECT_FALSE(model.takePendingStep());

    model.reset();
    EXPECT_EQ(offsets.count(), 1);
    EXPECT_EQ(rangesWhenAnnounced.size(), 2); // every reset is announced
}

TEST(FanCardScrollModelTest, ChangesMadeWithMotionCarryItWhilePublished)
{
    FanCardScrollModel model;
    model.setMaxScroll(300);
    QList<double> seen; // the seconds each published offset was to move over, -1 for at once
    QObject::connect(&model, &FanCardScrollModel::offsetChanged, [&] {
        const auto &motion = model.publishingMotion();
        seen.append(motion ? motion->seconds : -1);
    });

    model.setOffset(10);
    model.withMotion({0.12, QEasingCurve::OutCubic}, [&] {
        model.setOffset(20);
        model.withMotion({0.3, QEasingCurve::InCubic}, [&] { model.setOffset(30); });
        // Leaving the inner scope restores the outer motion, so this move from 30 to 40 carries
        // 0.12 again. The range of 300 set above keeps the step from clamping, which would publish
        // nothing.
        model.applyScrollStep(false, -10);
    });
    model.setOffset(50);
    EXPECT_EQ(seen, (QList<double>{-1, 0.12, 0.3, 0.12, -1}));
    EXPECT_FALSE(model.publishingMotion());
}

} // namespace
