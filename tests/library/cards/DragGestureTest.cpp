/*
 * Drives a card drag by press, move, release and cancel against a real controller, selection and
 * cursor stack, with a scheduler advanced by hand instead of a clock. The fixture plays the grid:
 * the gesture reads the order and flags through host callbacks, and a reorder comes back through
 * moveCards, which changes the order and hands the controller new frames before it returns. Tests
 * then read the controller for the drag, its target and the flight after release. The cursor stack
 * outlives a test, so the fixture clears it before and after each one.
 */
#include "library/cards/CardReorderPlan.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardDragGesture.h"
#include "model/appearance/LibraryAnimations.h"
#include "model/fan/FanPointerInteractionState.h"
#include "model/library/LibrarySelection.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QCursor>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Only the first field varies, so ids are distinct and repeatable. Pass a nonzero n: with 0 every
// field is zero, which makes a null QUuid.
QUuid dragGestureId(int n)
{
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

const QUuid gestureA = dragGestureId(1);
const QUuid gestureB = dragGestureId(2);
const QUuid gestureC = dragGestureId(3);
const QUuid gestureD = dragGestureId(4);
const QUuid gestureE = dragGestureId(5);
// The flight's length and its last frame.
const double dragGestureFlight = LibraryAnimations::curveDurationMs / 1000.0 + 1.0 / 60;
const LibrarySection gestureFolder = LibrarySection::folder(dragGestureId(0xf0));

// The arguments of one moveCards call, kept so a test can check what the gesture asked for apart
// from what the grid then did.
struct GestureMove
{
    QList<QUuid> payload;
    QUuid dragged;
    QUuid target;
};

struct GestureFiling
{
    QList<QUuid> ids;
    LibrarySection section;
};

} // namespace

// Five 100-point cards in one row, A at x 300 to E at x 700, below a 52-point chrome, and a
// sidebar from x 0 to 200 whose folder row is at y 100. Moving cards re-lays them out at once,
// as the grid does.
class DragGestureTest : public ::testing::Test
{
protected:
    // The gesture already exists here, built with the fixture's members, so the frames are set
    // before the first press rather than before the gesture. The controller gets no order here;
    // that arrives through the host's syncDragController.
    void SetUp() override
    {
        CursorStack::clearStalePushes();
        layOut();
        controller.setSidebarFrame({0, 0, 200, 800});
        controller.setFolderFrames({{gestureFolder, {0, 100, 200, 30}}});
    }
    void TearDown() override { CursorStack::clearStalePushes(); }

    // Replaces every frame from the current order, so it must run again after each change to
    // order, or the controller would find cards in their old slots.
    void layOut()
    {
        QHash<QUuid, Rect> frames;
        for (qsizetype i = 0; i < order.size(); ++i)
            frames.insert(order[i], slotAt(i));
        controller.setCardFrames(frames);
    }
    // Slots are 90 wide and start 100 apart, leaving 10-point gaps. Index 3 spans x 600 to 690 and
    // has its centre at (645, 145).
    static Rect slotAt(qsizetype index) { return {300 + 100 * double(index), 100, 90, 90}; }
    static Point centreOf(qsizetype index) { return {slotAt(index).midX(), slotAt(index).midY()}; }

    // The callbacks capture the fixture and read its fields when called, so a test can change
    // canReorder, storesMoves or reduceMotion after the gesture has been built.
    LibraryCardDragGesture::Host host()
    {
        LibraryCardDragGesture::Host host;
        host.orderedIDs = [this] {
            return order;
        };
        host.canReorder = [this] {
            return canReorder;
        };
        // This is the fixture's one path for the order and the reorder flag to reach the
        // controller. A test that sets canReorder relies on the gesture calling it.
        host.syncDragController = [this] {
            controller.setOrderedIds(order);
            controller.setReorderEnabled(canReorder);
        };
        host.cancelPendingCollapse = [this] {
            ++collapseCancels;
        };
        // Records the call first, so moves holds it even when nothing is stored. duringMove then
        // runs before the order changes. An empty list is the answer when the section stores no
        // order; otherwise the current order is returned, unchanged if reorderPlan finds no plan.
        host.moveCards = [this](const QList<QUuid> &payload, const QUuid &dragged,
                                const QUuid &target) {
            moves.push_back({payload, dragged, target});
            if (duringMove)
                duringMove();
            if (!storesMoves)
                return QList<QUuid>();
            if (const auto plan = reorderPlan(order, payload, dragged, target)) {
                // The order must change before layOut, which reads it. On return the controller
                // therefore already has the frames of the new arrangement.
                order = plan->newOrder;
                layOut();
            }
            return order;
        };
        host.fileIntoFolder = [this](const QList<QUuid> &ids, const LibrarySection &section) {
            filings.push_back({ids, section});
        };
        host.reduceMotion = [this] {
            return reduceMotion;
        };
        return host;
    }

    // Presses at `from` on `card`, then moves by the given steps.
    void dragFrom(const QUuid &card, Point from, const std::vector<Point> &path)
    {
        gesture->press(card, from);
        for (const Point &point : path)
            gesture->move(point);
    }
    // Leaves the anchor empty, so an anchor seen later in a test was set by the drag.
    void select(QSet<QUuid> ids) { selection.setState({std::move(ids), std::nullopt}); }

    ManualScheduler scheduler;
    LibraryCardDragController controller;
    LibrarySelection selection;
    FanPointerInteractionState pointer;
    QList<QUuid> order{gestureA, gestureB, gestureC, gestureD, gestureE};
    bool canReorder = true;
    bool reduceMotion = false;
    bool storesMoves = true;
    int collapseCancels = 0;
    std::vector<GestureMove> moves;
    // Empty unless a test sets it, hence the check before the call in moveCards.
    std::function<void()> duringMove;
    std::vector<GestureFiling> filings;
    // Declared last, so it is built after the members its host reads and destroyed before them and
    // before the controller, selection, pointer state and scheduler handed to it.
    std::unique_ptr<LibraryCardDragGesture> gesture =
        std::make_unique<LibraryCardDragGesture>(controller, selection, pointer, scheduler, host());
};

TEST_F(DragGestureTest, StartsAtSixPointsUnderTheClosedHandAndFreezesBackInsideThatCircle)
{
    const Point press = centreOf(0);
    // Steps of 3 and 4 give a distance of 5 by Pythagoras, so the straight-line distance counts
    // and not the sum of 7, which would already have started the drag.
    dragFrom(gestureA, press, {{press.x + 3, press.y + 4}}); // 5 pt
    EXPECT_FALSE(gesture->isActive());
    EXPECT_FALSE(controller.draggedNoteId());
    EXPECT_EQ(CursorStack::pushCount(), 0);

    gesture->move({press.x + 6, press.y}); // 6 pt
    EXPECT_TRUE(gesture->isActive());
    EXPECT_EQ(controller.draggedNoteId(), gestureA);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    // The offset is measured from the press point, not from where the drag started: the first
    // active move gives the full 6 points.
    EXPECT_EQ(controller.offsetModel().offset(), (Size{6, 0}));

    gesture->move({press.x + 40, press.y + 10});
    EXPECT_EQ(CursorStack::pushCount(), 1); // pushed once per gesture
    EXPECT_EQ(controller.offsetModel().offset(), (Size{40, 10}));

    // Back within 6 pt of the press point the image stays where it was, still dragged.
    EXPECT_TRUE(gesture->move({press.x + 2, press.y + 2}));
    // The point is about 2.8 from the press, inside the circle, so the offset keeps its last
    // value. The next move is 20 away and the offset follows the pointer again, with no second
    // start.
    EXPECT_EQ(controller.offsetModel().offset(), (Size{40, 10}));
    gesture->move({press.x - 20, press.y});
    EXPECT_EQ(controller.offsetModel().offset(), (Size{-20, 0}));
}

TEST_F(DragGestureTest, APressOnAHoveredObjectControlNeverDragsTheCard)
{
    // The control is hovered before the press and through both moves. At 30 and 60 points the
    // moves are far past the starting distance, so distance is not what holds the card back.
    pointer.hoveredControls.insert(dragGestureId(0x99));
    const Point press = centreOf(1);
    dragFrom(gestureB, press, {{press.x + 30, press.y}, {press.x + 60, press.y}});
    EXPECT_FALSE(gesture->isActive());
    EXPECT_FALSE(controller.draggedNoteId());
    EXPECT_EQ(CursorStack::pushCount(), 0);

    // The next press, off the control, drags.
    gesture->release({press.x + 60, press.y});
    pointer.hoveredControls.clear();
    dragFrom(gestureB, press, {{press.x + 30, press.y}});
    EXPECT_EQ(controller.draggedNoteId(), gestureB);
}

TEST_F(DragGestureTest, TheDragCarriesTheSelectionInGridOrderOrTheUnselectedCardAlone)
{
    struct Case
    {
        const char *name;
        QSet<QUuid> selected;
        QUuid dragged;
        QList<QUuid> payload;
        QSet<QUuid> selectionAfter;
    };
    const std::vector<Case> cases = {
        {"one of three",
         {gestureD, gestureB, gestureC},
         gestureC,
         {gestureB, gestureC, gestureD},
         {gestureB, gestureC, gestureD}},
        {"unselected card", {gestureB, gestureC}, gestureA, {gestureA}, {gestureA}},
    };
    // The cases share one gesture and selection. Each drag is cancelled before the next begins,
    // and select replaces what the previous case left selected.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        select(c.selected);
        const qsizetype index = order.indexOf(c.dragged);
        dragFrom(c.dragged, centreOf(index), {{centreOf(index).x, centreOf(index).y + 30}});
        EXPECT_EQ(controller.draggedPayloadIds(), c.payload);
        // Dragging a selected card leaves the selection alone, while dragging an unselected one
        // replaces it: with B and C selected, a drag of A leaves A as the whole selection.
        EXPECT_EQ(selection.selection(), c.selectionAfter);
        for (const QUuid &id : order)
            EXPECT_EQ(controller.isInDragPayload(id), c.payload.contains(id));
        gesture->cancel();
    }
    // Read after the cancel, so cancelling a drag does not undo the selection it made. The count
    // below comes to one collapse cancel for each of the two drags.
    EXPECT_EQ(selection.anchor(), gestureA); // the lone card became the anchor
    EXPECT_EQ(collapseCancels, 2);
}

TEST_F(DragGestureTest, ThePointerTargetsSlotsAndSidebarRowsAndTheReleaseFilesIntoARow)
{
    select({gestureA, gestureC});
    const Point press = centreOf(0);
    dragFrom(gestureA, press, {centreOf(3)});
    EXPECT_EQ(controller.accordion().hoveredCardId(), gestureD);
    EXPECT_FALSE(controller.overSidebar());

    // Inside the folder row, which spans x 0 to 200 and y 100 to 130. Moving here from D must also
    // clear the card target, or the gap would stay open while the pointer is over the sidebar.
    const Point folderRow{100, 115};
    gesture->move(folderRow);
    EXPECT_EQ(controller.hoveredFolder(), gestureFolder);
    EXPECT_FALSE(controller.accordion().hoveredCardId());
    EXPECT_TRUE(controller.overSidebar());

    // Filing takes the payload in grid order and asks for no move. The checks below run without
    // advancing the scheduler, so the drag is over as soon as release returns, with no flight.
    gesture->release(folderRow);
    ASSERT_EQ(filings.size(), 1u);
    EXPECT_EQ(filings[0].ids, (QList<QUuid>{gestureA, gestureC}));
    EXPECT_EQ(filings[0].section, gestureFolder);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(controller.draggedNoteId());
    EXPECT_FALSE(controller.droppingNoteId());
    EXPECT_FALSE(controller.hoveredFolder());
    EXPECT_EQ(CursorStack::pushCount(), 0);
}

TEST_F(DragGestureTest, AReorderMovesTheGridAtOnceThenFliesTheImageToItsNewSlot)
{
    const Point press = centreOf(1);
    // At x 615 this is 170 right of the press at 445. D's slot begins at 600, so the pointer is
    // already over it.
    const Point onD{centreOf(3).x - 30, centreOf(3).y}; // inside D's slot, left of its centre
    dragFrom(gestureB, press, {onD});
    gesture->release(onD);

    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].payload, QList<QUuid>{gestureB});
    EXPECT_EQ(moves[0].target, gestureD);
    EXPECT_EQ(order, (QList<QUuid>{gestureA, gestureC, gestureD, gestureB, gestureE}));
    // Settling: the image keeps B's old slot as its base while the grid has moved.
    EXPECT_FALSE(controller.draggedNoteId());
    EXPECT_EQ(controller.droppingNoteId(), gestureB);
    // moveCards has laid the cards out again by now, so B's frame is slot 3. The image's offset
    // still counts from slot 1, which is why the old slot has to be kept until the flight ends.
    EXPECT_EQ(controller.frozenDragSlot(), slotAt(1));
    EXPECT_TRUE(controller.isInDragPayload(gestureB));
    EXPECT_EQ(controller.justDroppedId(), gestureB); // released over its landing slot
    EXPECT_EQ(CursorStack::pushCount(), 0);

    // From centre 445 to centre 645, a flight offset of 200. Released at 170, the image must be
    // between 170 and 200 partway through, so it continues from the release point and does not
    // start over from zero.
    const Size flown{slotAt(3).midX() - slotAt(1).midX(), 0};
    scheduler.advanceSeconds(0.11);
    const Size halfway = controller.offsetModel().offset();
    EXPECT_GT(halfway.width, onD.x - press.x);
    EXPECT_LT(halfway.width, flown.width);
    EXPECT_EQ(controller.droppingNoteId(), gestureB);

    scheduler.advanceSeconds(dragGestureFlight);
    EXPECT_FALSE(controller.droppingNoteId());
    EXPECT_FALSE(controller.frozenDragSlot());
    EXPECT_FALSE(controller.isInDragPayload(gestureB));
    EXPECT_EQ(controller.justDroppedId(), gestureB); // until the card's hover resolves
}

TEST_F(DragGestureTest, ReleasesThatMoveNothingEndOrFlyBack)
{
    struct Case
    {
        const char *name;
        bool canReorder;
        bool storesMoves;
        bool reduceMotion;
        Point release;
        // Whether droppingNoteId is set right after the release. When it is not, the offset must
        // already be zero without any time passing.
        bool flies;
        std::optional<QUuid> justDropped;
    };
    const Point onD = centreOf(3);
    const Point ownSlot{centreOf(1).x + 20, centreOf(1).y};
    const Point emptySpace{500, 600};
    const std::vector<Case> cases = {
        // Cards are no targets: over D counts as over nothing.
        {"reorder disabled", false, true, false, onD, true, std::nullopt},
        {"back over its slot", true, true, false, ownSlot, true, gestureB},
        {"empty space", true, true, false, emptySpace, true, std::nullopt},
        {"empty space, reduce motion", true, true, true, emptySpace, false, std::nullopt},
        // The section has no manual order: the grid keeps its order and the image goes at
        // once; released over the slot it would have taken, the card keeps the hover look.
        {"no manual order", true, false, false, onD, false, gestureB},
    };
    // The cases run on one fixture, so each must end at rest: the order is unchanged, B is back in
    // slot 1 for the next press, the flight has run out and the last dropped card is cleared.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        canReorder = c.canReorder;
        storesMoves = c.storesMoves;
        reduceMotion = c.reduceMotion;
        const QList<QUuid> before = order;
        // The first step goes 50 down, so the drag is under way before the pointer reaches the
        // release point.
        dragFrom(gestureB, centreOf(1), {{centreOf(1).x, centreOf(1).y + 50}, c.release});
        gesture->release(c.release);
        EXPECT_EQ(order, before);
        EXPECT_EQ(controller.justDroppedId(), c.justDropped);
        EXPECT_EQ(controller.droppingNoteId().has_value(), c.flies);
        EXPECT_FALSE(controller.draggedNoteId());
        if (c.flies) {
            scheduler.advanceSeconds(dragGestureFlight);
            EXPECT_FALSE(controller.droppingNoteId());
        }
        EXPECT_EQ(controller.offsetModel().offset(), Size());
        controller.setJustDroppedId(std::nullopt); // the card's hover resolved
    }
}

// The pointer is over B's landing slot, as in the animated reorder, yet justDroppedId stays empty.
// The empty scheduler shows that no flight frame was left to run later.
TEST_F(DragGestureTest, WithReduceMotionAReorderLandsAtOnceWithoutTheHoverLook)
{
    reduceMotion = true;
    dragFrom(gestureB, centreOf(1), {centreOf(3)});
    gesture->release(centreOf(3));
    EXPECT_EQ(order, (QList<QUuid>{gestureA, gestureC, gestureD, gestureB, gestureE}));
    EXPECT_FALSE(controller.droppingNoteId());
    EXPECT_FALSE(controller.isInDragPayload(gestureB));
    EXPECT_FALSE(controller.justDroppedId());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(DragGestureTest, ASecondDragDuringAFlightSurvivesTheFirstFlightsEnd)
{
    dragFrom(gestureB, centreOf(1), {{500, 600}});
    gesture->release({500, 600});
    ASSERT_EQ(controller.droppingNoteId(), gestureB);
    // Stops partway through B's flight home, so its remaining steps are still due when the drag of
    // E begins.
    scheduler.advanceSeconds(0.05);

    dragFrom(gestureE, centreOf(4), {{centreOf(4).x, centreOf(4).y + 30}});
    EXPECT_EQ(controller.draggedNoteId(), gestureE);
    EXPECT_FALSE(controller.droppingNoteId());
    EXPECT_EQ(controller.draggedPayloadIds(), QList<QUuid>{gestureE});

    // Runs what the first flight might have left scheduled. If its end still reset the controller,
    // E's id and its offset of {0, 30} would be lost.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(controller.draggedNoteId(), gestureE);
    EXPECT_EQ(controller.offsetModel().offset(), (Size{0, 30}));
    // B's cursor was popped at its release, so the one push left belongs to E's drag.
    EXPECT_EQ(CursorStack::pushCount(), 1);
}

TEST_F(DragGestureTest, EveryWayOutOfADragPopsTheCursorOnceAndLeavesNoDragBehind)
{
    enum class Way { release, cancel, destroy, pressAgain };
    for (const Way way : {Way::release, Way::cancel, Way::destroy, Way::pressAgain}) {
        SCOPED_TRACE(int(way));
        CursorStack::push(QCursor(Qt::IBeamCursor)); // someone else's, kept
        dragFrom(gestureC, centreOf(2), {{centreOf(2).x + 10, centreOf(2).y + 30}});
        // One push is the I-beam and one the drag's closed hand. Each way out must bring the count
        // to 1: 2 would mean a cursor left behind, 0 that the I-beam was popped too.
        ASSERT_EQ(CursorStack::pushCount(), 2);
        switch (way) {
        case Way::release:
            gesture->release({500, 600});
            scheduler.advanceSeconds(1);
            break;
        case Way::cancel:
            gesture->cancel();
            gesture->release({500, 600}); // a late release finds nothing to end
            break;
        case Way::destroy:
            gesture.reset();
            break;
        case Way::pressAgain: // a release that never came
            // The new press must end the old drag, but it does not move, so no drag of A starts
            // and no cursor is pushed for it.
            gesture->press(gestureA, centreOf(0));
            break;
        }
        EXPECT_EQ(CursorStack::pushCount(), 1);
        EXPECT_FALSE(controller.draggedNoteId());
        EXPECT_FALSE(controller.droppingNoteId());
        CursorStack::pop();
        // The destroy way leaves no gesture, and the next pass and the cancel below need one.
        if (!gesture)
            gesture = std::make_unique<LibraryCardDragGesture>(controller, selection, pointer,
                                                               scheduler, host());
        // After pressAgain the press on A is still open, and this ends it.
        gesture->cancel();
    }
}

TEST_F(DragGestureTest, AGestureGoneDuringItsOwnDropLeavesNoDragBehind)
{
    // Storing the new order rebuilds the grid, and the gesture with it.
    duringMove = [this] {
        gesture.reset();
    };
    dragFrom(gestureB, centreOf(1), {centreOf(3)});
    // release calls moveCards, whose duringMove destroys the gesture while release is still
    // running. The order is stored after that, and control then returns into release, so nothing
    // there may use the gesture's members once the callback has run.
    gesture->release(centreOf(3));
    EXPECT_FALSE(gesture);
    EXPECT_EQ(order, (QList<QUuid>{gestureA, gestureC, gestureD, gestureB, gestureE}));
    EXPECT_FALSE(controller.draggedNoteId());
    EXPECT_FALSE(controller.droppingNoteId());
    EXPECT_EQ(CursorStack::pushCount(), 0);
}
