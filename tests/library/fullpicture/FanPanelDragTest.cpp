#include "FakeGlobalPointer.h"
#include "FullPictureControllerFixture.h"
#include "library/fullpicture/FanPanelDrag.h"
#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "model/fan/FanPanelFrame.h"
#include "model/fan/FanPointerInteractionState.h"
#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/ManualClock.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <gtest/gtest.h>

// Dragging the Full Picture panel by its background under the offscreen platform (one screen):
// a real state and panel, a pointer the test places in screen points, and recorded taps.

namespace {

class PanelDragHaptics final : public HapticFeedback
{
public:
    void perform(Pattern pattern) override { patterns.append(pattern); }
    QList<Pattern> patterns;
};

} // namespace

class FanPanelDragTest : public ::testing::Test
{
protected:
    FanPanelDragTest()
        : state(clock, {}), panel(desktops), drag(state, interaction, pointer, haptics)
    {
        state.hostPanel = &panel;
        state.finishFanDrag = [this](QScreen *screen) {
            finishedOn.append(screen);
        };
        panel.setFrame({{200, 100}, {300, 200}});
    }

    // The pointer `by` from the press point (y down, as the view measures it) and one change.
    void dragBy(QPointF by, bool onSearch = false)
    {
        pointer.moveTo({press.x + by.x(), press.y - by.y()}, true);
        drag.change(ScreenSpace::toQt(press), by, onSearch);
    }

    static ScreenInfo screen() { return DisplayLayout::infoOf(*QGuiApplication::primaryScreen()); }

    ManualClock clock;
    FullPictureTestDesktops desktops;
    FullPictureState state;
    FullPicturePanel panel;
    FanPointerInteractionState interaction;
    FakeGlobalPointer pointer;
    PanelDragHaptics haptics;
    FanPanelDrag drag;
    Point press{300, 200};
    const int pushedBefore = CursorStack::pushCount();
    QList<QScreen *> finishedOn;
};

TEST_F(FanPanelDragTest, ThePanelMovesOnlyPastEightPointsThenKeepsThePressPointUnderThePointer)
{
    dragBy({7, 0});
    EXPECT_EQ(panel.frame().origin, (Point{200, 100}));
    EXPECT_FALSE(state.isFanDragging);
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore);

    // The first move catches up the whole way at once.
    dragBy({8, 0});
    EXPECT_EQ(panel.frame().origin, (Point{208, 100}));
    EXPECT_TRUE(state.isFanDragging);
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore + 1);

    dragBy({40, -30});
    EXPECT_EQ(panel.frame().origin, (Point{240, 130}));
    EXPECT_EQ(panel.frame().size, (Size{300, 200}));
    // Back near the press point it waits where it is.
    dragBy({3, 0});
    EXPECT_EQ(panel.frame().origin, (Point{240, 130}));
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore + 1);
    EXPECT_TRUE(haptics.patterns.isEmpty());

    drag.end();
    EXPECT_FALSE(state.isFanDragging);
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore);
    EXPECT_EQ(finishedOn, QList{QGuiApplication::primaryScreen()});
}

// On a busy machine the first move is handled once the pointer has gone on: the panel still
// keeps the press point under the pointer, not one move behind it.
TEST_F(FanPanelDragTest, AFirstMoveHandledLateStillKeepsThePressPointUnderThePointer)
{
    pointer.moveTo({press.x - 90, press.y}, true);
    drag.change(ScreenSpace::toQt(press), QPointF(-30, 0), false);
    EXPECT_EQ(panel.frame().origin, (Point{110, 100}));
    dragBy({-120, 0});
    EXPECT_EQ(panel.frame().origin, (Point{80, 100}));
    drag.end();
}

TEST_F(FanPanelDragTest, NearTheLeftEdgeThePanelSnapsFlushLeftWithOneTap)
{
    const Point flushLeft = fanPanelSlots(screen()).at(0);
    ASSERT_EQ(flushLeft.x, 0);
    // Two points right of flush left and two above: caught, with a tap.
    const QPointF towardsLeft(-198, 100 - flushLeft.y - 2);
    dragBy(towardsLeft);
    EXPECT_EQ(panel.frame().origin, flushLeft);
    EXPECT_EQ(haptics.patterns, QList{HapticFeedback::Pattern::alignment});
    // Held within reach of the slot: no second tap.
    dragBy(towardsLeft + QPointF(20, -20));
    EXPECT_EQ(panel.frame().origin, flushLeft);
    EXPECT_EQ(haptics.patterns.size(), 1);
    // Pulled out.
    dragBy(towardsLeft + QPointF(0, -60));
    EXPECT_EQ(panel.frame().origin, (Point{2, flushLeft.y + 62}));
    drag.end();
}

TEST_F(FanPanelDragTest, APressOnTheSearchControlOrADismissingOverviewNeverMoves)
{
    dragBy({50, 0}, true);
    dragBy({80, 0});
    EXPECT_EQ(panel.frame().origin, (Point{200, 100}));
    drag.end();
    EXPECT_TRUE(finishedOn.isEmpty());

    // A press that began on a card's control is the control's.
    interaction.hoveredControls.insert(QUuid::createUuid());
    dragBy({50, 0});
    EXPECT_EQ(panel.frame().origin, (Point{200, 100}));
    drag.end();
    interaction.hoveredControls.clear();

    state.setIsDismissing(true);
    dragBy({50, 0});
    EXPECT_EQ(panel.frame().origin, (Point{200, 100}));
    EXPECT_FALSE(state.isFanDragging);
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore);
    drag.end();
    EXPECT_TRUE(finishedOn.isEmpty());
}

TEST_F(FanPanelDragTest, AGonePanelStopsTheDragAndEndingItStillReportsTheDisplay)
{
    dragBy({20, 0});
    ASSERT_TRUE(drag.isDragging());
    state.hostPanel.clear();
    dragBy({60, 0});
    EXPECT_EQ(panel.frame().origin, (Point{220, 100}));
    drag.end();
    EXPECT_EQ(finishedOn, QList{QGuiApplication::primaryScreen()});
    EXPECT_EQ(CursorStack::pushCount(), pushedBefore);
}
