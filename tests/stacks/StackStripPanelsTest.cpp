/*
 * Drives the handle strip and the member strips of a stack with mouse events and checks what the
 * controller makes of them. A click on a compressed stack's handle strip opens it, and a drag
 * moves it. On an open pile in handoff a click waits for a possible second one, then peeks a
 * member out, while a double click compresses the pile again. Further tests cover right clicks,
 * strips of notes outside the stack, and strips that outlive their stack. Time comes from the
 * scheduler, so a test must advance it before delayed results show.
 */
#include "FakeFrameAnimator.h"
#include "PoppedStackMenu.h"
#include "StacksFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/chrome/StackStripPanels.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackHandleStripView.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stackstrips/StackMemberStripView.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

// The strips of a compressed stack on the real controller and window manager: presses reach
// the strip views as the window system delivers them, the pointer is the test's.
class StackStripPanelsTest : public StacksFixture
{
protected:
    // Front first, one column; compressed, the members' tops stand 8 pt apart, the front's
    // lowest.
    NoteRecord a = note(QStringLiteral("a"), {100, 300, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 350, 280, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 420, 320, 380});
    NoteRecord loose = note(QStringLiteral("loose"), {600, 200, 300, 400});
    // Set by SetUp; a test that dissolves the stack has to null it, as the pointer is of no use
    // afterwards.
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c, loose});
        startStacks();
        installFakeAnimator();
        // A fixed interval of 0.5 s keeps the click timings below independent of the system's own
        // setting.
        controller().stackTitleTaps().doubleClickInterval = [] {
            return 0.5;
        };
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // stack without checking it.
        ASSERT_TRUE(stack);
        controller().stackCompression().compressStack(*stack, false);
        ASSERT_TRUE(stack->isCompressed);
    }

    // A point in the band the member shows above the ones in front of it.
    Point bandPoint(const NoteRecord &record)
    {
        // 4 pt below the top is the middle of an 8 pt band. With a's top at y = 0, b's is at 8 and
        // c's at 16, so the points fall at 4 and 12, each above the top of the member in front.
        // The layout is read at the call, so a point must be taken again after the stack changes
        // shape.
        return {controller().layout().value(record.id).midX(),
                controller().layout().value(record.id).maxY() - 4};
    }

    void mouse(QWidget &view, QEvent::Type type, Point at, Qt::MouseButtons held)
    {
        // The pointer must be moved before the event goes out, so that code asking for it and code
        // reading the event's global position see the same place. The position inside the view is
        // a fixed (5, 5) and says nothing about the band.
        screens.pointer = at;
        const QPointF global = ScreenSpace::toQt(at);
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), global, Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void press(QWidget &view, Point at)
    {
        mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    void doublePress(QWidget &view, Point at)
    {
        mouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    }
    void dragTo(QWidget &view, Point at) { mouse(view, QEvent::MouseMove, at, Qt::LeftButton); }
    void release(QWidget &view, Point at)
    {
        // Qt's held buttons describe the state after the event, so a release of the one button
        // reports none.
        mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    void handOverToPile()
    {
        controller().stackCompression().decompressStack(*stack, false);
        // Lets the decompression run out before the handoff flag is set by hand, so the pile is at
        // rest when a test reads its layout.
        scheduler.advanceSeconds(1);
        stack->compress.decompressionCatcherHandoffActive = true;
    }

    // Handing over to a pile, a click at the point off c's title words peeks c out once no
    // second click came.
    void expectHandoffClickPeeksOutC(Point point)
    {
        const auto handle = StackStripPanels::makeHandleStrip(controller(), *stack);
        StackHandleStripView &view = handle->stripView();
        // A precondition of the timing below: the point must be off c's title words.
        ASSERT_FALSE(controller().memberPresses().pressIsOnMemberTitle(c.id, point));

        press(view, point);
        scheduler.advanceSeconds(0.2);
        // Released 0.2 s after the press. Were the wait counted from here, the peek would come at
        // 0.65 s and the last check below would fail.
        release(view, point);
        // Due 0.5 − 0.08 + 0.03 s after the press.
        scheduler.advanceSeconds(0.23);
        QCoreApplication::processEvents();
        EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
        // 0.2 + 0.23 = 0.43 s was still before the due time of 0.45 s; this step reaches 0.47 s,
        // just past it.
        scheduler.advanceSeconds(0.04);
        ASSERT_TRUE(processEventsUntil([&] { return !stack->peekedOutIDs.isEmpty(); }));
        EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{c.id});
    }
};

TEST_F(StackStripPanelsTest, APressOnAnyBandProbesUntilItsReleaseAndADragMovesTheStack)
{
    const auto handle = StackStripPanels::makeHandleStrip(controller(), *stack);
    StackHandleStripView &view = handle->stripView();
    // The front member's band lies below the handle strip, which begins at its top.
    for (const NoteRecord *record : {&b, &c}) {
        SCOPED_TRACE(record->title.toStdString());
        press(view, bandPoint(*record));
        EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 1);
        // A move event that covers no distance leaves the press a probe; the 20 pt move below is
        // what starts the drag session.
        dragTo(view, bandPoint(*record));
        EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 1);
        // A press that turns into a drag does not click.
        dragTo(view, Point(bandPoint(*record).x + 20, bandPoint(*record).y));
        EXPECT_TRUE(stack->drag.dragSession);
        release(view, Point(bandPoint(*record).x + 20, bandPoint(*record).y));
        EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
        // A click would have opened the stack, so staying compressed shows that the release ended
        // a drag.
        EXPECT_TRUE(stack->isCompressed);
        scheduler.advanceSeconds(1);
    }
    EXPECT_TRUE(view.accessibilityLabel().startsWith(QStringLiteral("Open stacked note: ")));
}

TEST_F(StackStripPanelsTest, AClickOnTheHandleStripDecompressesTheStack)
{
    const auto handle = StackStripPanels::makeHandleStrip(controller(), *stack);
    // No move comes between press and release, so this counts as a click, and the release also has
    // to end the probe the press began.
    press(handle->stripView(), bandPoint(b));
    release(handle->stripView(), bandPoint(b));
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}

TEST_F(StackStripPanelsTest, InHandoffADoubleClickCompressesAgainAndAClickPeeksTheMemberOut)
{
    controller().stackCompression().decompressStack(*stack, false);
    scheduler.advanceSeconds(1);
    stack->compress.decompressionCatcherHandoffActive = true;
    const auto handle = StackStripPanels::makeHandleStrip(controller(), *stack);
    StackHandleStripView &view = handle->stripView();
    // Taken after the decompression, since b's place in the open pile differs from its place in
    // the compressed stack.
    const Point onB = bandPoint(b);

    press(view, onB);
    release(view, onB);
    // Qt delivers the second press of a double click as its own event type, so the sequence is
    // press, release, double click, release.
    doublePress(view, onB);
    release(view, onB);
    EXPECT_TRUE(stack->isCompressed);
    // The first click's peek was waiting for the second and went with it.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());

    controller().stackCompression().decompressStack(*stack, false);
    scheduler.advanceSeconds(1);
    stack->compress.decompressionCatcherHandoffActive = true;
    // The stack was compressed and opened again, so c's point is read from the new layout.
    const Point onC = bandPoint(c);
    press(view, onC);
    release(view, onC);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    // 0.6 s is past the whole double-click interval of 0.5 s, so no second click can still be
    // awaited.
    scheduler.advanceSeconds(0.6);
    ASSERT_TRUE(processEventsUntil([&] { return !stack->peekedOutIDs.isEmpty(); }));
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{c.id});
}

TEST_F(StackStripPanelsTest, InHandoffAClickOffTheTitlePeeksOutTheIntervalLessALeadAfterItsPress)
{
    handOverToPile();
    // c's top stands above the members in front of it; this is below its title.
    const Rect cFrame = controller().layout().value(c.id);
    expectHandoffClickPeeksOutC({cFrame.midX(), cFrame.maxY() - 40});
}

TEST_F(StackStripPanelsTest, InHandoffTheDeepestBandReachesAboveItsMembersTop)
{
    handOverToPile();
    const Rect cFrame = controller().layout().value(c.id);
    // 5 pt above c's top the point is outside c's own frame. No member lies deeper in the stack to
    // claim it, so the click still goes to c.
    expectHandoffClickPeeksOutC({cFrame.midX(), cFrame.maxY() + 5});
}

TEST_F(StackStripPanelsTest, AMemberStripOfANoteOutsideTheStackTakesNoPress)
{
    // The strip is made for this stack but with the id of a note that is not a member, so neither
    // the click nor the double click may open the stack or start a drag.
    const auto strip = StackStripPanels::makeMemberStrip(controller(), *stack, loose.id);
    press(strip->stripView(), bandPoint(a));
    release(strip->stripView(), bandPoint(a));
    doublePress(strip->stripView(), bandPoint(a));
    release(strip->stripView(), bandPoint(a));
    EXPECT_TRUE(stack->isCompressed);
    EXPECT_FALSE(stack->drag.dragSession);
}

TEST_F(StackStripPanelsTest, ADoubleClickOnAMemberStripOfAPileCompressesIt)
{
    controller().stackCompression().decompressStack(*stack, false);
    scheduler.advanceSeconds(1);
    const auto strip = StackStripPanels::makeMemberStrip(controller(), *stack, b.id);
    StackMemberStripView &view = strip->stripView();
    // Far from the title words.
    const Point onB(controller().layout().value(b.id).midX(),
                    controller().layout().value(b.id).midY());
    press(view, onB);
    release(view, onB);
    // The pile is open at this point, so the compressed state checked below can come only from the
    // double click.
    doublePress(view, onB);
    release(view, onB);
    EXPECT_TRUE(stack->isCompressed);
}

TEST_F(StackStripPanelsTest, StripsOfAStackThatWentDoNothing)
{
    // Both strips are made while the stack is live, as making them takes a reference to it; the
    // panels then outlive it.
    const auto handle = StackStripPanels::makeHandleStrip(controller(), *stack);
    const auto strip = StackStripPanels::makeMemberStrip(controller(), *stack, a.id);
    EXPECT_TRUE(
        strip->stripView().accessibilityLabel().startsWith(QStringLiteral("Open stacked note: ")));
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    ASSERT_FALSE(controller().isLive(stack));
    stack = nullptr;
    press(handle->stripView(), bandPoint(a));
    release(handle->stripView(), bandPoint(a));
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
    // With its stack gone the handle strip falls back to a general label in place of a member's
    // title, and the accessibility presses report that nothing was done.
    EXPECT_EQ(handle->stripView().accessibilityLabel(), QStringLiteral("Move stack"));
    EXPECT_FALSE(handle->stripView().accessibilityPress());
    EXPECT_FALSE(strip->stripView().accessibilityPress());
}

TEST_F(StackStripPanelsTest, ARightClickOnAStripShowsTheStacksMenuWithoutRaisingTheMember)
{
    const auto memberStrip = StackStripPanels::makeMemberStrip(controller(), *stack, b.id);
    const auto handleStrip = StackStripPanels::makeHandleStrip(controller(), *stack);
    NoteWindow &window = *desktop->window(b.id);
    const Point onB = bandPoint(b);
    screens.pointer = onB;
    // Returns the click as a function for popMenu to run. It holds the view by reference, so the
    // strips must stay alive until the menus have been popped.
    const auto rightClickOn = [onB](QWidget &view) {
        return [&view, onB] {
            QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                              ScreenSpace::toQt(onB), Qt::RightButton, Qt::RightButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&view, &event);
        };
    };
    // The member strip's click reaches the member's title band, which answers with its stack's.
    bool heldBack = false;
    // The window's flag is read from within the popMenu call because it is down again by the end
    // of the test; reading it afterwards would miss that the member was held back.
    const std::optional<PoppedStackMenu> fromMember =
        popMenu(rightClickOn(memberStrip->stripView()), std::nullopt,
                [&] { heldBack = window.suppressOrderFront; });
    ASSERT_TRUE(fromMember);
    EXPECT_EQ(fromMember->name, u"stackMenu");
    EXPECT_TRUE(heldBack);
    const std::optional<PoppedStackMenu> fromHandle =
        popMenu(rightClickOn(handleStrip->stripView()));
    ASSERT_TRUE(fromHandle);
    EXPECT_EQ(fromHandle->name, u"stackMenu");
    EXPECT_FALSE(window.suppressOrderFront);
    // A left click on the handle strip would have opened the stack; the right clicks leave it
    // compressed.
    EXPECT_TRUE(stack->isCompressed);
}
