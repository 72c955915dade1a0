/*
 * Checks a one-line text view that scrolls when its text is too wide. The fixture makes a marquee
 * 40 points too narrow for its title, and the tests move a manual clock to walk it through its
 * phases: waiting, sliding, resting and sliding again, or still when it may not move. Offsets run
 * from 0 down to minus one distance, which is the text width plus the gap. Other tests interrupt
 * the loop with a new text, Reduce Motion, hiding or destruction, and the last compares drawn
 * pixels.
 */
#include "library/fullpicture/MarqueeText.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// One frame's worth of a slide at 28 points a second.
constexpr double marqueeFrameTolerance = 28.0 / 60 + 0.01;

class MarqueeTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reduce Motion is a setting shared by the whole process, so the old value is kept here
        // and put back in TearDown.
        m_reduceMotion = AccessibilitySettings::reduceMotion();
        AccessibilitySettings::setReduceMotion(false);
        QFont font;
        font.setPixelSize(14);
        marquee = std::make_unique<MarqueeText>(scheduler);
        marquee->setTextFont(font);
        marquee->setColor(Qt::black);
        marquee->setText("A title far too long to fit in its row");
        marquee->setActive(true);
        // Comes after the font and the text, which decide the measured width. Cutting off the
        // fraction can only narrow the row further: a text of 250.6 gets a row of 210.
        marquee->resize(int(marquee->measuredTextWidth()) - 40, marquee->sizeHint().height());
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(m_reduceMotion); }

    double distance() const { return marquee->measuredTextWidth() + MarqueeText::gap; }
    // The time for one slide: at 28 points a second, a distance of 280 points takes 10 seconds.
    double slideSeconds() const { return distance() / MarqueeText::pointsPerSecond; }

    // Declared before the marquee, which is built on it. Members are destroyed in reverse order,
    // so the scheduler is still there when the marquee goes.
    ManualScheduler scheduler;
    std::unique_ptr<MarqueeText> marquee;

private:
    bool m_reduceMotion = false;
};

} // namespace

TEST_F(MarqueeTextTest, ScrollsOnlyWhenActiveWithMotionAndWiderThanItsWidthOnceRoundedUp)
{
    const struct
    {
        bool active;
        bool reduceMotion;
        double textWidth;
        double available;
        bool scrolls;
    } cases[] = {
        {true, false, 100, 100, false}, {true, false, 100.2, 100, true},
        {true, false, 0, 0, false},     {false, false, 300, 100, false},
        {true, true, 300, 100, false},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(MarqueeText::scrolls(entry.active, entry.reduceMotion, entry.textWidth,
                                       entry.available),
                  entry.scrolls)
            << entry.textWidth << " in " << entry.available;
    }
}

TEST_F(MarqueeTextTest, WaitsThenSlidesOneTextLengthAndAGapAtASteadySpeedAndRests)
{
    marquee->show();
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::waiting);
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds - 0.01);
    EXPECT_EQ(marquee->offset(), 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::sliding);

    scheduler.advanceSeconds(slideSeconds() / 2);
    // The offset moves in frames, so halfway it may be behind by one frame, about 0.47 points. The
    // end of the slide below is exact.
    EXPECT_NEAR(marquee->offset(), -distance() / 2, marqueeFrameTolerance);
    scheduler.advanceSeconds(slideSeconds() / 2);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::resting);
    EXPECT_EQ(marquee->offset(), -distance());

    scheduler.advanceSeconds(MarqueeText::restSeconds - 0.01);
    EXPECT_EQ(marquee->offset(), -distance());
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::sliding);
    // The next round starts from 0 again in the same step that ends the rest.
    EXPECT_EQ(marquee->offset(), 0);
}

TEST_F(MarqueeTextTest, ANewTextMidSlideEasesBackAndWaitsAgain)
{
    marquee->show();
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds + slideSeconds() / 2);
    marquee->setText("Another title also far too long for its row");
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::waiting);
    const double shifted = marquee->offset();
    // The checks below compare against half of this shift, so the row has to be clearly out of
    // place.
    ASSERT_LT(shifted, -1);

    scheduler.advanceSeconds(MarqueeText::returnSeconds / 2);
    EXPECT_LT(marquee->offset(), 0);
    // Offsets are negative, so greater means nearer to 0. After half the time more than half the
    // way is done: from -140 the row must be past -70.
    EXPECT_GT(marquee->offset(), shifted / 2);
    // The last frame of the way back lands on 0.
    scheduler.advanceSeconds(MarqueeText::returnSeconds / 2 + 1.0 / 60);
    EXPECT_EQ(marquee->offset(), 0);

    // The wait counts from the change of text, not from the end of the way back. With the extra
    // frame above, this stops about 0.013 seconds short of it, and the next step goes about 0.007
    // past.
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds - MarqueeText::returnSeconds - 0.03);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::waiting);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::sliding);
}

TEST_F(MarqueeTextTest, NeverMovesWhileInactiveOrUnderReduceMotion)
{
    marquee->setActive(false);
    marquee->show();
    scheduler.advanceSeconds(10);
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::still);
    // An inactive marquee leaves nothing on the scheduler, not even a wait.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    marquee->setActive(true);
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds + 1);
    ASSERT_LT(marquee->offset(), 0);
    // Reduce Motion comes on mid-slide: the row is back at 0 at once when the slide ends.
    AccessibilitySettings::setReduceMotion(true);
    // One second of the slide has passed already, so a full slide's time goes beyond its end.
    scheduler.advanceSeconds(slideSeconds());
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::still);
    EXPECT_EQ(marquee->offset(), 0);
    marquee->setText("Yet another title that would overflow its row");
    scheduler.advanceSeconds(10);
    EXPECT_EQ(marquee->offset(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(MarqueeTextTest, LeavingTheScreenMidSlideEndsTheLoop)
{
    marquee->show();
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds + 1);
    marquee->hide();
    EXPECT_EQ(marquee->phase(), MarqueeText::Phase::still);
    EXPECT_EQ(marquee->offset(), 0);
    scheduler.advanceSeconds(10);
    EXPECT_EQ(marquee->offset(), 0);

    marquee->show();
    scheduler.advanceSeconds(MarqueeText::firstWaitSeconds + 1);
    marquee.reset();
    // A callback left behind would run on a destroyed marquee, so destruction in mid-slide has to
    // cancel it.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(MarqueeTextTest, IsOneLineHighAndCentresAStillTextThatSpillsEquallyPastBothEdges)
{
    const int height = marquee->sizeHint().height();
    marquee->setText(QString());
    EXPECT_EQ(marquee->sizeHint().height(), height);
    EXPECT_EQ(marquee->measuredTextWidth(), 0);

    marquee->setText("WWWWWWWWWWWWWWWWWWWW");
    marquee->setActive(false);
    marquee->resize(40, height);
    // Half of what does not fit: a text 240 wide in a row of 40 spills 100 past each edge.
    const double spill = (marquee->measuredTextWidth() - 40) / 2;
    ASSERT_GT(spill, 5);
    QImage drawn(40, height, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so the white fill stays behind the text
    // as in the expected image.
    marquee->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

    // The same text drawn at its full width, centred on the view.
    QImage expected(40, height, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the images are compared. Font and colour have to
        // match those from SetUp.
        QPainter painter(&expected);
        QFont font;
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font);
        const double lineHeight = metrics.ascent() + metrics.descent() + metrics.leading();
        // drawText takes the baseline, so the ascent is added to the top of the centred line.
        painter.drawText(QPointF(-spill, (height - lineHeight) / 2 + metrics.ascent()),
                         marquee->text());
    }
    EXPECT_EQ(drawn, expected);
}
