/*
 * Sends wheel events to a slider watched by a ScrollAdjustCatcher and follows its two outputs: the
 * value written through a getter and setter pair, and the editing callback, true when an
 * adjustment starts and false when it ends. Time comes from a ManualScheduler, so the delayed end
 * happens only when a test advances the clock.
 */
#include "platform/time/ManualScheduler.h"
#include "widgets/ScrollAdjustCatcher.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

namespace {

struct ScrollAdjustFixture : ::testing::Test
{
    // The slider reports the end of an adjustment as it goes: it outlives nothing it reports to.
    ManualScheduler scheduler;
    double value = 0;
    QList<bool> editing;
    QSlider slider{Qt::Horizontal};
    ScrollAdjustCatcher *catcher = new ScrollAdjustCatcher(slider, scheduler);

    void SetUp() override
    {
        slider.resize(120, 24);
        slider.show();
        // The value lives in the fixture and is read through the getter, so a test can set it
        // directly between two scrolls.
        catcher->setValue({[this] { return value; }, [this](double v) { value = v; }});
        catcher->setOnEditingChanged([this](bool on) { editing.append(on); });
    }

    void scroll(QPoint pixels, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        QWheelEvent event(QPointF(10, 10), slider.mapToGlobal(QPointF(10, 10)), pixels, angle,
                          Qt::NoButton, Qt::NoModifier, phase, false);
        QApplication::sendEvent(&slider, &event);
    }
    // 120 is Qt's angle for one standard wheel notch; with no pixel distance the event looks like
    // a plain mouse wheel.
    void notch(int direction) { scroll({}, {0, 120 * direction}); }
};

TEST_F(ScrollAdjustFixture, NotchesMoveByTheStepOrAShareOfTheRangeAndSnapToTheStep)
{
    struct Case
    {
        double lower, upper;
        std::optional<double> step;
        double start;
        double afterOneNotchUp;
    };
    // Without a step a notch is 4% of the range: 0.5 becomes 0.54. With step 0.05, 0.52 goes to
    // 0.57 and snaps to 0.55. For the range of 0.001, 4% would be 0.00004, yet the move is 0.0001,
    // so there is a smallest move. The last case stays at the upper bound.
    const QList<Case> cases{
        {0, 1, std::nullopt, 0.5, 0.54},
        {0, 1, 0.05, 0.52, 0.55},
        {0, 0.001, std::nullopt, 0, 0.0001},
        {0, 1, std::nullopt, 1, 1},
    };
    for (const Case &c : cases) {
        catcher->setRange(c.lower, c.upper);
        catcher->setStep(c.step);
        value = c.start;
        notch(1);
        EXPECT_NEAR(value, c.afterOneNotchUp, 1e-12) << c.start;
    }
    value = 0.5;
    catcher->setStep(std::nullopt);
    catcher->setRange(0, 1);
    notch(-1);
    EXPECT_NEAR(value, 0.46, 1e-12) << "a notch down lowers the value";
}

TEST_F(ScrollAdjustFixture, TrackpadScrollingCoversTheRangeIn220Points)
{
    catcher->setRange(0, 100);
    // 110 of 220 points is half the range, hence 50. The angle alone, less than one notch, would
    // move the value by under 4.
    scroll({0, 110}, {0, 110});
    EXPECT_DOUBLE_EQ(value, 50);
    EXPECT_EQ(slider.value(), 0) << "the slider's own wheel handling never runs";
}

TEST_F(ScrollAdjustFixture, EditingIsReportedOnceAndEnds018SecondsAfterTheLastChange)
{
    catcher->setRange(0, 1);
    value = 1;
    notch(1);
    EXPECT_EQ(value, 1) << "nothing to write at the upper bound";
    EXPECT_EQ(editing, QList<bool>{true});
    scheduler.advanceSeconds(0.1);
    notch(-1);
    // The second notch came at 0.1 s and moved the end to 0.28 s. The clock now reads 0.27 s, past
    // the 0.18 s counted from the first notch.
    scheduler.advanceSeconds(0.17);
    EXPECT_EQ(editing, QList<bool>{true});
    // Coasting changes nothing and does not move the end.
    scroll({0, 30}, {0, 30}, Qt::ScrollMomentum);
    EXPECT_NEAR(value, 0.96, 1e-12);
    // Reaches 0.281 s, just past the end. Had the coasting scroll counted, editing would go on
    // until 0.45 s.
    scheduler.advanceSeconds(0.011);
    EXPECT_EQ(editing, (QList<bool>{true, false}));
}

TEST_F(ScrollAdjustFixture, HorizontalScrollingPassesAndHidingEndsTheAdjustmentAtOnce)
{
    catcher->setRange(0, 1);
    value = 0.5;
    QWheelEvent sideways(QPointF(10, 10), slider.mapToGlobal(QPointF(10, 10)), QPoint(),
                         QPoint(120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Calls the handler directly to see its result: false means the event was not consumed.
    EXPECT_FALSE(catcher->handleScroll(sideways));
    EXPECT_TRUE(editing.isEmpty());

    notch(1);
    slider.hide();
    EXPECT_EQ(editing, (QList<bool>{true, false}));
    // Runs past the 0.18 s delay, when the end scheduled by the notch would have reported false a
    // second time.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(editing, (QList<bool>{true, false})) << "the pending end does nothing";
}

} // namespace
