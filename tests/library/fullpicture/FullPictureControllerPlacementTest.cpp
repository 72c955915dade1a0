/*
 * Checks the frame the controller gives its panel as a dock appears, the user moves or drops the
 * window, or a remembered place is read back. Tests place the fake pointer and docks or set
 * `storedOrigin`, then advance the manual scheduler, because the dock poll, the panel's motion and
 * the delayed move report run on that clock. Frames computed with FanPanelFrame are rounded by
 * `asPlaced()` before they are compared with `panelFrame()`. Move reports arrive through
 * `onFanMoved` and gather in `moves`, whose size shows a missing report as well as a repeated one.
 */
#include "FullPictureControllerFixture.h"
#include "model/fan/FanPanelFrame.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QMoveEvent>
#include <QtGui/QScreen>
#include <gtest/gtest.h>

// Where the Full Picture panel stands, under the offscreen platform's one screen: a real
// controller on a manual scheduler, a pointer and docks the test places.

class FullPictureControllerPlacementTest : public FullPictureControllerFixture
{
protected:
    // `make()` passes `setup` and `callbacks` to the controller's constructor, so both have to be
    // filled before a test calls it.
    FullPictureControllerPlacementTest()
    {
        setup.screen = primaryScreenInfo();
        // Reads `storedOrigin` at each call, so a test can change the remembered place while the
        // controller exists and have its next layout use the new one.
        callbacks.fanOriginFor = [this](const ScreenInfo &) {
            return storedOrigin;
        };
        callbacks.onFanMoved = [this](Point origin, const ScreenInfo &on) {
            moves.append({origin, on.name});
        };
    }

    ~FullPictureControllerPlacementTest() override
    {
        // The setting is static and outlives the fixture; the drop test turns it on, and left on
        // it would remove the motion later tests wait for.
        AccessibilitySettings::setReduceMotion(false);
    }

    // Where a frame lands in whole pixels, in screen points.
    static Rect asPlaced(const Rect &frame)
    {
        // `toRect()` rounds to whole numbers in Qt's coordinates, where the window's geometry is
        // kept, and the result is then turned back into screen points.
        return ScreenSpace::fromQt(QRectF(ScreenSpace::toQt(frame).toRect()));
    }

    // Hides the fixture's `shown()` and stops the clock at 0.19 seconds instead of running past
    // `showSeconds`. The dock tests count reads per tick from this point, so moving it can change
    // their counts.
    FullPictureWindowController &shown()
    {
        FullPictureWindowController &made = make();
        made.show();
        scheduler.advanceSeconds(0.2 - 0.01);
        return made;
    }

    // One poll interval, so with the pointer near the bottom each tick brings one read of the
    // docks.
    void tick() { scheduler.advanceSeconds(FullPictureWindowController::dockPollSeconds); }

    struct Move
    {
        Point origin;
        QString screenName;
    };
    // Empty means that no place is remembered and the fan stands at its default frame.
    std::optional<Point> storedOrigin;
    QList<Move> moves;
};

// The dock's frame has to be the same in two reads in a row before the fan moves.
TEST_F(FullPictureControllerPlacementTest, ARevealedDockLiftsTheFanAfterTwoAgreeingTicks)
{
    const Rect resting = asPlaced(FanPanelFrame::fanFrame(primaryScreenInfo(), 0));
    FullPictureWindowController &controller = shown();
    ASSERT_EQ(controller.panelFrame(), resting);

    // Far from the bottom the docks are not even asked for.
    pointer.moveTo({400, 300});
    tick();
    tick();
    EXPECT_EQ(dock.reads, 0);

    // Three ticks trace the rule: the first reads no dock, the second sees one 180 points high for
    // the first time and changes nothing, the third agrees with the second and starts the lift. An
    // empty list is a successful read that found no dock, unlike `std::nullopt` in the next test.
    pointer.moveTo({400, 50});
    dock.frames = QList<Rect>();
    tick();
    dock.frames = QList{Rect(100, 0, 600, 180)};
    tick();
    EXPECT_EQ(controller.panelFrame(), resting);
    tick();
    EXPECT_EQ(dock.reads, 3);
    // Lifted by 146 points over the move's 0.16 seconds.
    scheduler.advanceSeconds(0.17);
    EXPECT_EQ(controller.panelFrame(), asPlaced(FanPanelFrame::fanFrame(primaryScreenInfo(), 146)));
    // The resting frame leaves the lift out and is not rounded, so it stays at the computed frame
    // while the panel stands 146 points higher.
    EXPECT_EQ(controller.fanRestingFrame(), FanPanelFrame::fanFrame(primaryScreenInfo(), 0));

    // While lifted the dock is watched even with the pointer high up; gone for two ticks, the
    // fan comes down again.
    pointer.moveTo({400, 500});
    dock.frames = QList<Rect>();
    tick();
    tick();
    scheduler.advanceSeconds(0.17);
    EXPECT_EQ(controller.panelFrame(), resting);
}

// The four alternating reads never give the same answer twice running, and two unknown reads in a
// row agree on nothing that could lift the fan.
TEST_F(FullPictureControllerPlacementTest, AFlickeringOrUnknownDockNeverLiftsTheFan)
{
    FullPictureWindowController &controller = shown();
    const Rect resting = controller.panelFrame();
    pointer.moveTo({400, 50});
    for (const bool shownDock : {true, false, true, false}) {
        dock.frames = shownDock ? QList{Rect(100, 0, 600, 180)} : QList<Rect>();
        tick();
    }
    dock.frames = std::nullopt;
    tick();
    tick();
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(controller.panelFrame(), resting);
    // A lower bound: four flickering ticks and two unknown ones make six reads, and the 0.2
    // seconds after them may hold more.
    EXPECT_GE(dock.reads, 6);

    // The poll ends with the overview.
    controller.hide(0, {});
    scheduler.advanceSeconds(1);
    // Taken after the hide has had a full second to finish, so a read during the hide itself would
    // not count against the two ticks that follow.
    const int readsAfterHiding = dock.reads;
    tick();
    tick();
    EXPECT_EQ(dock.reads, readsAfterHiding);
}

// Each move by the user starts the 0.4 second wait again. The second move comes at 0.3, so nothing
// is reported at 0.69, although 0.4 seconds have passed since the first, and the single report is
// there by 0.71.
TEST_F(FullPictureControllerPlacementTest, AManualMoveIsReportedOnce0_4SecondsAfterTheLast)
{
    FullPictureWindowController &controller = shown();
    QWidget &window = *controller.panelWindow();
    pointer.moveTo({300, 300}, true);
    window.move(window.x() - 40, window.y() - 30);
    // Delivers the move to the window before the clock goes on, so the wait is counted from this
    // moment.
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(0.3);
    window.move(window.x() - 10, window.y());
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(0.39);
    EXPECT_TRUE(moves.isEmpty());
    scheduler.advanceSeconds(0.02);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).origin, controller.panelFrame().origin);
    EXPECT_EQ(moves.at(0).screenName, primaryScreenInfo().name);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(moves.size(), 1);

    // Moves with the button up, or the controller's own, are not the user's.
    pointer.moveTo({300, 300}, false);
    window.move(window.x() + 25, window.y());
    QCoreApplication::processEvents();
    // The button is down again while the controller places the panel itself, so the button alone
    // must not make a move the user's.
    pointer.moveTo({300, 300}, true);
    storedOrigin = Point{10, 40};
    controller.applyLayoutModeChange();
    scheduler.advanceSeconds(0.1);
    // The window system confirming the controller's frame later.
    QMoveEvent confirmed(window.pos(), window.pos());
    QCoreApplication::sendEvent(&window, &confirmed);
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(controller.panelFrame(), asPlaced(FanPanelFrame::positionedFanFrame(
                                           FanPanelFrame::fanFrame(primaryScreenInfo(), 0),
                                           *storedOrigin, primaryScreenInfo().visibleFrame)));
    EXPECT_EQ(moves.size(), 1);
}

// The hide begins with the 0.4 second wait still running. It sends the report at once, without any
// clock time passing, and the later second shows that the wait does not send it again.
TEST_F(FullPictureControllerPlacementTest, AMoveJustBeforeAHideIsStillReported)
{
    FullPictureWindowController &controller = shown();
    QWidget &window = *controller.panelWindow();
    pointer.moveTo({300, 300}, true);
    window.move(window.x() + 30, window.y());
    QCoreApplication::processEvents();
    const Point moved = controller.panelFrame().origin;
    controller.hide(0.3, {});
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).origin, moved);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(moves.size(), 1);
}

TEST_F(FullPictureControllerPlacementTest, ADropWithNoDisplayNamedSettlesOnThePanelsDisplay)
{
    FullPictureWindowController &controller = shown();
    QWidget &window = *controller.panelWindow();
    // The drag's own moves, made with the button down, are not what is remembered.
    pointer.moveTo({200, 300}, true);
    window.move(window.x() - 200, window.y() - 250);
    QCoreApplication::processEvents();
    const Rect dropped = controller.panelFrame();
    pointer.moveTo({200, 300}, false);

    // Ends the test here if no handler is set, since the next line calls it.
    ASSERT_TRUE(controller.state().finishFanDrag);
    controller.state().finishFanDrag(nullptr);
    const Rect fan = FanPanelFrame::fanFrame(primaryScreenInfo(), 0);
    const Point settled =
        FanPanelFrame::droppedFanOrigin(fan, dropped, primaryScreenInfo().visibleFrame);
    // The drop reports the settled place immediately, while the panel is still on its way there
    // and `isFanDragging` stays true. The count after another second shows that the drag's own
    // move does not add a delayed report.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).origin, settled);
    EXPECT_EQ(moves.at(0).screenName, primaryScreenInfo().name);
    EXPECT_TRUE(controller.state().isFanDragging);
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(controller.state().isFanDragging);
    EXPECT_EQ(controller.panelFrame(), asPlaced({settled, fan.size}));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(moves.size(), 1);

    // With Reduce Motion it stands there at once.
    AccessibilitySettings::setReduceMotion(true);
    window.move(window.x() + 300, window.y());
    controller.state().finishFanDrag(QGuiApplication::primaryScreen());
    EXPECT_FALSE(controller.state().isFanDragging);
    EXPECT_EQ(moves.size(), 2);
    EXPECT_EQ(controller.panelFrame(), asPlaced({moves.at(1).origin, fan.size}));
}

// The place is already limited when the controller is built, before `show()`: an x of 5000 becomes
// a right edge 60 points past the visible frame, with the lower edge on its bottom.
TEST_F(FullPictureControllerPlacementTest, ARememberedPlaceFarRightHangsAtMost60PointsOver)
{
    storedOrigin = Point{5000, 0};
    FullPictureWindowController &controller = make();
    const ScreenInfo display = primaryScreenInfo();
    const Rect fan = FanPanelFrame::fanFrame(display, 0);
    EXPECT_EQ(controller.panelFrame().maxX(), display.visibleFrame.maxX() + 60);
    EXPECT_EQ(controller.panelFrame().minY(), display.visibleFrame.minY());
    controller.show();
    EXPECT_EQ(controller.fanRestingFrame(),
              FanPanelFrame::positionedFanFrame(fan, *storedOrigin, display.visibleFrame));
    // While the button is down the panel rests where it is.
    pointer.moveTo({300, 300}, true);
    controller.panelWindow()->move(10, 10);
    EXPECT_EQ(controller.fanRestingFrame(), controller.panelFrame());
}
