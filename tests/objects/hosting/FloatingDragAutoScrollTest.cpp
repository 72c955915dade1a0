/*
 * Drags one object near the edges of a long note and adds up how far the auto-scroll goes. dragAt
 * tells the shared scroller where the pointer is, ticks advances the fixture's scheduler, and the
 * callback given to begin sums the distances in scrolled. The bottom band works only once the
 * pointer has been outside it, so the tests first call dragAt away from the edge when they want it
 * armed.
 */
#include "TestObjectViews.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"

#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// A long note with one object being dragged, the auto-scroll on the fixture's clock.
struct AutoScrollFixture : HostingFixture
{
    AutoScrollFixture()
    {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("line %1\n").arg(i);
        view->setPlainText(text);
        slot->reload({object});
        dragged = viewOf(object);
        dragged->setDragging(true);
        scroll.setScheduler(&scheduler);
        scroll.isLeftButtonDown = [this] {
            return buttonDown;
        };
    }
    // The scroller is shared and outlives the fixture that lent it a scheduler, so it is stopped
    // and the scheduler taken back before the members go.
    ~AutoScrollFixture()
    {
        scroll.stop();
        scroll.setScheduler(nullptr);
    }

    // The pointer this far below the top of the visible area.
    void dragAt(double rel)
    {
        const double top = area.verticalScrollBar()->value();
        const QPointF inView = dragged->mapFrom(view, QPointF(100, top + rel));
        scroll.begin(*dragged, inView, [this](double d) { scrolled += d; });
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            scheduler.advanceSeconds(FloatingDragAutoScroll::tickSeconds);
    }
    double visibleHeight() const { return area.viewport()->height(); }

    FloatingDragAutoScroll &scroll = FloatingDragAutoScroll::shared();
    FloatingClicker object = testClicker(60, 200);
    TestObjectView *dragged = nullptr;
    bool buttonDown = true;
    double scrolled = 0;
};

} // namespace

TEST(FloatingDragAutoScrollTest, ADragStartedInTheBottomBandWaitsUntilThePointerLeftIt)
{
    AutoScrollFixture f;
    f.dragAt(f.visibleHeight() - 5);
    EXPECT_FALSE(f.scroll.armedBottom());
    f.ticks(5);
    EXPECT_EQ(f.scrolled, 0);

    f.dragAt(f.visibleHeight() - 60);
    EXPECT_TRUE(f.scroll.armedBottom());
    f.dragAt(f.visibleHeight());
    f.ticks(1);
    EXPECT_DOUBLE_EQ(f.scrolled, 4 * 49.0 / 48) << "full speed on the first tick";
    f.ticks(60);
    // 4 × (1 + n/48) for the first 47 ticks, then 8: 282 + 14 × 8.
    EXPECT_DOUBLE_EQ(f.scrolled, 394);
    EXPECT_EQ(f.scroll.tickCount(), 61);
}

TEST(FloatingDragAutoScrollTest, TheInnerEdgeOfABandGivesNoSpeedAndTheTopCannotScrollUp)
{
    AutoScrollFixture f;
    f.dragAt(100);
    // Exactly bandDepth from the bottom, the pointer is no distance into the band, so time passes
    // without a counted tick.
    f.dragAt(f.visibleHeight() - FloatingDragAutoScroll::bandDepth);
    f.ticks(3);
    EXPECT_EQ(f.scrolled, 0);
    EXPECT_EQ(f.scroll.tickCount(), 0);

    f.dragAt(0);
    f.ticks(3);
    EXPECT_EQ(f.scrolled, 0) << "already at the top: nothing scrolled, nobody told";
}

TEST(FloatingDragAutoScrollTest, ReleasingTheButtonStopsOnTheNextTick)
{
    AutoScrollFixture f;
    f.dragAt(100);
    f.dragAt(f.visibleHeight());
    f.ticks(2);
    ASSERT_TRUE(f.scroll.isRunning());
    // The scroller asks for the button as it ticks, so it still runs until the next one.
    f.buttonDown = false;
    f.ticks(1);
    EXPECT_FALSE(f.scroll.isRunning());
    EXPECT_FALSE(f.scroll.armedBottom());
}
