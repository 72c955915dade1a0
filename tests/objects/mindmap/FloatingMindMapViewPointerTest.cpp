/*
 * Checks how a mind map view answers the mouse: which zone a press lands in, when a press turns
 * into a drag, and what then reaches the host or the stored record. Some tests drive a lone view
 * whose host logs calls as strings, so the log shows the order of select, begin, move and finish.
 * The others send Qt mouse events to a note's viewport and read the slot's records and the undo
 * stack. The menu runner, the first-mouse event number and the cursor stack are shared beyond one
 * view, so tests reset the first two and compare the third with a count taken beforehand.
 */
#include "MindMapViewTestSupport.h"
#include "PlainCardFixture.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/hosting/FloatingEditFinishing.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/mindmap/MindMapHosting.h"
#include "platform/input/CursorStack.h"

#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

using Zone = FloatingMindMapView::Zone;

// A map view on its own with a recording host; points are in view coordinates.
struct PointerFixture
{
    explicit PointerFixture(const FloatingMindMap &map = threeLevelMap()) : view(map)
    {
        view.setTextMeasurer(measurer);
        view.setDelegate(&host, &host);
        // The runner belongs to the class, not to one view, so a new fixture's runner replaces the
        // one before. It reads isMenuOpen() while the menu is being run, which lets a test tell
        // that state from the one after the menu has closed.
        FloatingMindMapView::setMenuRunner([this](QMenu &menu, const QPoint &) {
            menusShown.append(menu.actions().first()->text());
            gearPressedWhileOpen = view.isMenuOpen();
        });
    }
    // The runner captures this, so it has to go before the fixture does. Clearing it is class-wide
    // too: fixtures must not overlap, or the end of one takes the runner away from the other.
    ~PointerFixture() { FloatingMindMapView::setMenuRunner({}); }

    void send(QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {},
              quint64 timestamp = 0)
    {
        sendMouseEvent(view, type, at, modifiers, timestamp);
    }
    void press(QPointF at, Qt::KeyboardModifiers modifiers = {}, quint64 timestamp = 0)
    {
        send(QEvent::MouseButtonPress, at, modifiers, timestamp);
    }
    void move(QPointF at) { send(QEvent::MouseMove, at); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at); }
    // The offset counts from the press point, and the release comes at the moved point, so one
    // distance decides both whether a drag began and where it ended.
    void click(QPointF from, QPointF by)
    {
        press(from);
        move(from + by);
        release(from + by);
    }
    // The prefix includes the space and must open the call, so "finish move" is not taken for a
    // move.
    bool movedTheMap() const
    {
        return std::ranges::any_of(host.calls,
                                   [](const QString &call) { return call.startsWith("move "); });
    }

    // Members are destroyed in reverse order, so the measurer and the host handed to the view
    // outlive it.
    FixedWidthMeasurer measurer;
    RecordingMapDelegate host;
    FloatingMindMapView view;
    QStringList menusShown;
    bool gearPressedWhileOpen = false;
};

const QPointF gear(284, 20);
// Idea A sits at canvas (0, 0), which a framed threeLevelMap() shows at view (156, 120). The other
// canvas positions in these tests convert by the same offset.
const QPointF ideaA(156, 120);

// The map view's point in the coordinates of the note's viewport.
QPoint inViewport(const FloatingMindMapView &view, QPointF viewPoint)
{
    // Goes from the view's own points to its widget by adding the frame's corner, then up one
    // level with mapToParent, so the view has to be a direct child of the viewport.
    return view.mapToParent(view.frameInWidget().topLeft() + viewPoint).toPoint();
}

// Uses the box as laid out, so it holds for any text width. An idea with no entry in
// canvasNodeRects() gives a default rectangle and thus a wrong point, not an error.
QPointF ideaCentre(const FloatingMindMapView &view, int idea)
{
    return view.viewRectForCanvasRect(view.canvasNodeRects().value(mindMapIdeaID(idea))).center();
}

using MapFixture = PlainCardFixture<MindMapHosting>;

} // namespace

TEST(FloatingMindMapViewPointerTest, ACanvasPressMovesSoonerThanAControlClicks)
{
    // A canvas offset of (3, 4) is 5 long and moves the map, while (2, 2), about 2.8, does not. On
    // the gear the same 5 is still a click: 7.9 opens the menu, and exactly 8 already moves the
    // map instead.
    const struct
    {
        QPointF press;
        QPointF by;
        bool moves;
        bool opensMenu;
    } cases[] = {
        {emptyCanvas, {3, 4}, true, false},  {emptyCanvas, {2, 2}, false, false},
        {gear, {3, 4}, false, true},         {gear, {0, 7.9}, false, true},
        {gear, {0, 8}, true, false},
    };
    for (const auto &c : cases) {
        PointerFixture f;
        f.view.setSelected(true);
        f.click(c.press, c.by);
        EXPECT_EQ(f.movedTheMap(), c.moves) << c.press.x() << " by " << c.by.y();
        EXPECT_EQ(!f.menusShown.isEmpty(), c.opensMenu) << c.press.x() << " by " << c.by.y();
        EXPECT_EQ(f.host.calls.last(), "finish move") << "every map press ends on the host";
        EXPECT_FALSE(f.view.isMapGestureActive());
        EXPECT_EQ(f.view.pressedZone(), std::nullopt);
    }
}

TEST(FloatingMindMapViewPointerTest, AControlRunsOnlyWhenReleasedOverIt)
{
    PointerFixture f;
    // Close to the gear's left edge, so 6 points to the left leave the gear but stay below the 8
    // that would start a map move. The test thus sees the pointer leave without a drag beginning.
    const QPointF nearGear(272, 20);
    f.press(nearGear);
    EXPECT_EQ(f.view.pressedZone(), Zone{Zone::Kind::gear});
    f.move(nearGear + QPointF(-6, 0));
    EXPECT_EQ(f.view.pressedZone(), std::nullopt) << "the pressed look leaves with the pointer";
    f.release(nearGear + QPointF(-6, 0));
    EXPECT_TRUE(f.menusShown.isEmpty());

    // Coming back before the release arms the gear again, so leaving it suspends the press and
    // does not cancel it.
    f.press(nearGear);
    f.move(nearGear + QPointF(-6, 0));
    f.move(nearGear);
    EXPECT_EQ(f.view.pressedZone(), Zone{Zone::Kind::gear});
    f.release(nearGear);
    EXPECT_EQ(f.menusShown, QStringList{"Add Idea"});
    EXPECT_TRUE(f.gearPressedWhileOpen);
    EXPECT_FALSE(f.view.isMenuOpen());
}

TEST(FloatingMindMapViewPointerTest, PressesSelectAsTheirZoneAndKeysSay)
{
    const QUuid a = mindMapIdeaID(2);
    {
        PointerFixture f;
        f.view.setSelectedNodeID(a);
        f.press(emptyCanvas);
        EXPECT_EQ(f.view.selectedNodeID(), std::nullopt) << "the canvas lets go of the idea";
        EXPECT_EQ(f.host.calls, (QStringList{"select", "begin"}));
    }
    {
        PointerFixture f;
        f.view.setSelected(true);
        f.view.setSelectedNodeID(a);
        f.press(gear);
        EXPECT_EQ(f.view.selectedNodeID(), a) << "a control keeps it";
        EXPECT_EQ(f.host.calls, QStringList{"begin"}) << "and leaves the map's selection alone";
    }
    {
        PointerFixture f;
        f.press(ideaA);
        EXPECT_EQ(f.view.selectedNodeID(), a);
        EXPECT_EQ(f.view.nodeDragID(), a);
        EXPECT_EQ(f.host.calls, QStringList{"select"}) << "an idea press begins no map gesture";
    }
    {
        // The click that brings the note forward moves the map but selects nothing.
        PointerFixture f;
        // The number equals the timestamp of the press below, which marks that press as the one
        // that brought the note forward. It is process-wide state and is cleared right after the
        // press, so that later presses are not matched against it.
        FloatingObjectsProcessState::setFirstMouseEventNumber(4711);
        f.press(ideaA, {}, 4711);
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        EXPECT_EQ(f.view.selectedNodeID(), std::nullopt);
        EXPECT_EQ(f.view.nodeDragID(), std::nullopt);
        EXPECT_EQ(f.view.pendingZone(), std::nullopt);
        f.move(ideaA + QPointF(0, 10));
        EXPECT_TRUE(f.movedTheMap());
        EXPECT_FALSE(f.host.calls.contains("select"));
    }
    {
        PointerFixture f;
        f.press(ideaA, Qt::ControlModifier);
        EXPECT_EQ(f.view.selectedNodeID(), std::nullopt) << "Ctrl toggles the map instead";
        EXPECT_TRUE(f.view.isMapGestureActive());
        EXPECT_EQ(f.host.calls, (QStringList{"select", "begin"}));
    }
}

TEST(FloatingMindMapViewPointerTest, AnIdeaDragOfFourIsAClick)
{
    // The distance is the sum of both axes and must exceed 4: (2, 2) and (-4, 0) add up to 4 and
    // stay clicks, (3, 2) adds up to 5 and is a drag. Straight-line length would not fit, since
    // (3, 2) is only about 3.6 long, shorter than (-4, 0).
    const struct
    {
        QPointF by;
        bool stores;
    } cases[] = {{{2, 2}, false}, {{-4, 0}, false}, {{3, 2}, true}, {{0, -5}, true}};
    for (const auto &c : cases) {
        PointerFixture f;
        const int pushed = CursorStack::pushCount();
        f.press(ideaA);
        f.move(ideaA + c.by);
        // The cursor is pushed when the drag starts, not at the press, so a click leaves the stack
        // as it was.
        EXPECT_EQ(CursorStack::pushCount(), pushed + (c.stores ? 1 : 0));
        f.release(ideaA + c.by);
        EXPECT_EQ(f.host.calls.contains("update Move Idea"), c.stores) << c.by.x();
        EXPECT_EQ(CursorStack::pushCount(), pushed);
        EXPECT_EQ(f.view.nodeDragID(), std::nullopt);
    }
}

TEST(FloatingMindMapViewPointerTest, AMovedIdeaTakesItsWholeBranchAndUndoBringsItBack)
{
    MapFixture f;
    f.setLayoutWidth(500);
    FloatingMindMap map = threeLevelMap();
    map.nodes[1].isCollapsed = true; // A1 is hidden below A, and goes along all the same
    f.slot.reload({map});
    // Closes the current undo step, so that whatever the drags store stands in a step of its own.
    f.endUndoStep();
    // A copy of the node list, not a reference, because it has to keep the old positions for the
    // comparison after undo.
    const QList<MindMapNode> before = f.slot.records().first().nodes;
    FloatingMindMapView &view = *f.slot.view(map.id);
    const QPoint a = inViewport(view, ideaCentre(view, 2));

    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(f.viewport(), a + QPoint(2, 2));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, a + QPoint(2, 2));
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "a drag of 4 stores nothing";

    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(f.viewport(), a + QPoint(20, 10));
    // A1 started at canvas (0, 50), and the drag adds (20, 10) to it as well as to A. The record
    // still holds x = 0 at this point, so the live position comes from the view alone.
    EXPECT_EQ(view.canvasCenter(mindMapIdeaID(3)), QPointF(20, 60)) << "shown live";
    EXPECT_EQ(f.slot.records().first().nodes[2].x, 0) << "stored only at the release";
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, a + QPoint(20, 10));
    const FloatingMindMap &moved = f.slot.records().first();
    EXPECT_EQ(moved.nodes[0].x, 0);
    EXPECT_EQ(moved.nodes[1].x, 20);
    EXPECT_EQ(moved.nodes[1].y, 10);
    EXPECT_EQ(moved.nodes[2].x, 20);
    EXPECT_EQ(moved.nodes[2].y, 60);
    EXPECT_EQ(view.canvasCenter(mindMapIdeaID(2)), QPointF(20, 10)) << "stays where dropped";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Idea"));
    f.undo().undo();
    EXPECT_EQ(f.slot.records().first().nodes, before);
}

TEST(FloatingMindMapViewPointerTest, TheNorthWestCornerStopsAtTheSmallestBody)
{
    MapFixture f;
    f.setLayoutWidth(700);
    FloatingMindMap map = threeLevelMap();
    map.x = 100;
    map.y = 100;
    f.slot.reload({map});
    f.endUndoStep();
    f.hosting.select(map.id);
    FloatingMindMapView &view = *f.slot.view(map.id);
    // The frame reaches 6 points beyond the 300 by 200 body on each side: 100 - 6 = 94 and 300 +
    // 12 = 312. View point (6, 6) is therefore the body's north-west corner.
    ASSERT_EQ(view.frame(), (Rect{94, 94, 312, 212}));
    const int pushed = CursorStack::pushCount();
    const QPoint corner = inViewport(view, {6, 6});

    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, corner);
    EXPECT_EQ(CursorStack::pushCount(), pushed + 1);
    // The far corner stays at (400, 300) while the body shrinks to at least 220 by 150, so the
    // origin ends at 400 - 220 = 180 and 300 - 150 = 150, however far the pointer goes.
    QTest::mouseMove(f.viewport(), corner + QPoint(500, 500));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, corner + QPoint(500, 500));
    const FloatingMindMap &resized = f.slot.records().first();
    EXPECT_EQ((Rect{resized.x, resized.y, resized.width, resized.height}),
              (Rect{180, 150, 220, 150}));
    EXPECT_EQ(CursorStack::pushCount(), pushed) << "the cursor pushed at the press, popped";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Mind Map"));
}

TEST(FloatingMindMapViewPointerTest, EndingEverythingReportsAMoveUnlessAResizeRan)
{
    // The resize starts at (306, 206), the south-east corner of the body: 6 + 300 and 6 + 200. Its
    // map is selected first because handles answer only on a selected map.
    const struct
    {
        const char *name;
        bool selected;
        QPointF press;
        QPointF by;
        QString reported;
    } cases[] = {
        {"a map press", false, emptyCanvas, {}, "finish move"},
        {"a map move", false, emptyCanvas, {30, 0}, "finish move"},
        {"a resize", true, {306, 206}, {-30, -30}, "finish resize"},
        {"an idea drag", false, ideaA, {30, 0}, "update Move Idea"},
    };
    for (const auto &c : cases) {
        PointerFixture f;
        f.view.setSelected(c.selected);
        const int pushed = CursorStack::pushCount();
        f.press(c.press);
        if (!c.by.isNull())
            f.move(c.press + c.by);
        // Drops the calls made by the press and the move, so the first entry left is what
        // finishInteractions() itself reports. If it reported nothing, value(0) would give an
        // empty string and the comparison would fail.
        f.host.calls.clear();
        f.view.finishInteractions(true);
        EXPECT_EQ(f.host.calls.value(0), c.reported) << c.name;
        EXPECT_EQ(CursorStack::pushCount(), pushed) << c.name;
        EXPECT_FALSE(f.view.isMapGestureActive() || f.view.isResizing() || f.view.isDragging())
            << c.name;
        f.host.calls.clear();
        f.release(c.press + c.by);
        EXPECT_TRUE(f.host.calls.isEmpty()) << c.name << ": the late release does nothing";
    }
}

TEST(FloatingMindMapViewPointerTest, QuittingDuringAGroupMoveLandsTheWholeGroup)
{
    MapFixture f;
    f.setLayoutWidth(500);
    FloatingMindMap first = threeLevelMap();
    first.id = QUuid::createUuid();
    first.x = 60;
    first.y = 20;
    FloatingMindMap second = first;
    second.id = QUuid::createUuid();
    second.y = 300;
    f.slot.reload({first, second});
    f.endUndoStep();
    // Both maps have to be in the multi-selection before the press, since only the first one is
    // dragged and the second is expected to follow.
    floatingSelection(*f.view).setFloatingMultiSelectedIDs({first.id, second.id});
    FloatingMindMapView &view = *f.slot.view(first.id);
    const QPoint start = inViewport(view, emptyCanvas);

    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.viewport(), start + QPoint(30, 0));
    // Runs while the button is still down. Both maps go from x = 60 to 90 and share one undo step,
    // without waiting for the release at the end of the test.
    FloatingEditFinisher::of(*f.view).run({.ending = true}, f.host());
    EXPECT_EQ(f.slot.records()[0].x, 90);
    EXPECT_EQ(f.slot.records()[1].x, 90) << "the follower is stored too";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Items"));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, start + QPoint(30, 0));
}
