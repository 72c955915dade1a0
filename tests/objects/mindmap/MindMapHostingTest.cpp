/*
 * Drives mind maps inside a real note text view and checks what reaches the stored records, the
 * map views and the note's undo. Most tests load records with `reload`, act through the hosting
 * object or through mouse and wheel events, then compare the slot's records with the view's state.
 * Edits such as insert, move and resize must give a named undo step, while a changed viewport is
 * stored without one. Undo checks call `endUndoStep` first, because a step can be read only once
 * it is closed. Wheel changes reach the record through the fixture's scheduler, so those tests
 * advance its time by hand.
 */
#include "PlainCardFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingEditFinishing.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/mindmap/FloatingMindMapView.h"
#include "objects/mindmap/MindMapHosting.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

namespace {

using MapFixture = PlainCardFixture<MindMapHosting>;

// The body is 240 by 200 with one parentless idea, so the whole map shows at zoom 1. A test that
// needs the wheel to pan must add something outside the canvas.
FloatingMindMap mapAt(double x, double y)
{
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    map.nodes = {MindMapNode{QUuid::createUuid()}};
    map.x = x;
    map.y = y;
    map.width = 240;
    map.height = 200;
    return map;
}

// A map whose second idea lies far below its canvas.
FloatingMindMap mapWithAnIdeaOutside()
{
    FloatingMindMap map = mapAt(40, 40);
    MindMapNode below{QUuid::createUuid(), map.nodes.first().id};
    // Far enough out to matter: a body 200 high has a canvas of 172, which at zoom 1 shows 86
    // units above and below its centre.
    below.y = 300;
    map.nodes.append(below);
    return map;
}

// A wheel step at a point of the map's view (its frame's coordinates); true when the map took it.
bool wheelOver(FloatingMindMapView &view, QPointF at, QPoint pixels, QPoint angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event needs widget coordinates, so the point is moved by the frame's own corner in the
    // widget.
    const QPointF widgetPoint = view.frameInWidget().topLeft() + at;
    QWheelEvent wheel(widgetPoint, view.mapToGlobal(widgetPoint), pixels, angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &wheel);
    return wheel.isAccepted();
}

} // namespace

// The new map's width follows the layout width between two bounds, while its height stays at 236
// whatever the layout.
TEST(MindMapHostingTest, InsertSizesTheMapToTheText)
{
    const struct
    {
        // A layout of 150 expects 220, which is also the least width a resize allows, and one of
        // 500 expects 340. Between the bounds the width varies with the layout: 260 gives 278.
        double layoutWidth;
        double width;
    } cases[] = {{150, 220}, {500, 340}, {260, 278}};
    for (const auto &c : cases) {
        MapFixture f;
        f.setLayoutWidth(c.layoutWidth);
        const QUuid id = *objectInserter(*f.view).insertFloatingMindMap();
        const FloatingMindMap &made = f.slot.records().first();
        EXPECT_EQ(made.width, c.width) << c.layoutWidth;
        EXPECT_EQ(made.height, 236);
        ASSERT_EQ(made.nodes.size(), 1);
        EXPECT_EQ(made.nodes[0].parentID, std::nullopt);
        EXPECT_EQ(made.zoom, 1);
        EXPECT_TRUE(made.showsFrame);
        EXPECT_EQ(f.slot.selectedID(), id);
        // The view's frame is 12 larger than the record both ways, 6 on either side, so a height
        // of 236 becomes 248.
        EXPECT_EQ(f.slot.view(id)->frame().size, (Size{c.width + 12, 248}));
        f.endUndoStep();
        EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Mind Map"));
    }
}

// Pan and zoom belong to the record but not to its undo history. A move made between two viewport
// changes must therefore undo the position without bringing back an older pan or zoom.
TEST(MindMapHostingTest, TheViewportIsNoStepAndUndoLeavesItAlone)
{
    MapFixture f;
    const FloatingMindMap map = mapAt(40, 40);
    f.slot.reload({map});
    f.endUndoStep();

    // Committing the viewport the record already has must not open a step either.
    f.hosting.commitViewport(map);
    FloatingMindMap panned = map;
    panned.panX = 30;
    panned.zoom = 1.5;
    f.hosting.commitViewport(panned);
    EXPECT_EQ(f.slot.records().first().panX, 30);
    EXPECT_EQ(f.slot.view(map.id)->map().zoom, 1.5);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    // The press lands 20 below the body's top, inside the 28-point title band, so the drag moves
    // the map and does not act on the canvas. Moving by 40 across takes x from 40 to 80.
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(f.viewport(), QPoint(100, 90));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(f.slot.records().first().x, 80);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Mind Map"));

    // The zoom changes after the move was recorded, so a plain restore of the record as it was
    // before the move would lose it. Undo must bring x back to 40 and keep zoom 0.5 and pan 30.
    FloatingMindMap zoomedOut = f.slot.records().first();
    zoomedOut.zoom = 0.5;
    f.hosting.commitViewport(zoomedOut);
    f.undo().undo();
    EXPECT_EQ(f.slot.records().first().x, 40);
    EXPECT_EQ(f.slot.records().first().zoom, 0.5) << "the canvas in view stays";
    EXPECT_EQ(f.slot.records().first().panX, 30);
}

// Whatever a caller commits, the record ends up with finite numbers in range: a pan within a
// million either way and a zoom from 0.00001 to 2.
TEST(MindMapHostingTest, AStoredViewportIsHeldToWhatReadingAllows)
{
    MapFixture f;
    const FloatingMindMap map = mapAt(40, 40);
    f.slot.reload({map});
    const struct
    {
        double panX, panY, zoom;
        // Values out of range go to the nearest bound, so zoom 0 becomes 0.00001 and 5 becomes 2.
        // Values that are not finite have no nearest bound here: a NaN pan becomes 0 and an
        // infinite zoom becomes 1, not 2.
        double storedPanX, storedPanY, storedZoom;
    } cases[] = {
        {1.5e7, -2e7, 0.00001, 1'000'000, -1'000'000, 0.00001},
        {qQNaN(), 5, 0, 0, 5, 0.00001},
        {3, 4, 5, 3, 4, 2},
        {3, 4, qInf(), 3, 4, 1},
    };
    for (const auto &c : cases) {
        // Starting from the original map keeps the cases apart, so no value stored by an earlier
        // one carries over.
        FloatingMindMap viewed = map;
        viewed.panX = c.panX;
        viewed.panY = c.panY;
        viewed.zoom = c.zoom;
        f.hosting.commitViewport(viewed);
        const FloatingMindMap &stored = f.slot.records().first();
        EXPECT_EQ(stored.panX, c.storedPanX) << c.panX;
        EXPECT_EQ(stored.panY, c.storedPanY) << c.panY;
        EXPECT_EQ(stored.zoom, c.storedZoom) << c.zoom;
        // The view must hold the corrected record, not the one that was passed in.
        EXPECT_EQ(f.slot.view(map.id)->map(), stored);
    }
}

TEST(MindMapHostingTest, TheResizeStopsAt220By150)
{
    MapFixture f;
    f.setLayoutWidth(500);
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    // The proposed frame runs from 200 to 300. Widening it to 232 while the right edge stays put
    // moves the left edge to 68.
    const Rect inside = f.hosting.constrainedResizeFrame({200, 100, 100, 60});
    EXPECT_EQ(inside.width(), 220 + 12);
    EXPECT_EQ(inside.height(), 150 + 12);
    EXPECT_EQ(inside.maxX(), 300) << "away from the left edge the width grows to the left";

    // Here the right edge lies 50 inside the band, so growing to the left would leave the band.
    // The body's left edge is put on the band's edge instead, with the frame 6 further out, and
    // the extra width goes to the right.
    const Rect atLeft = f.hosting.constrainedResizeFrame({band.minX - 100, 100, 150, 60});
    EXPECT_EQ(atLeft.minX() + 6, band.minX);
    EXPECT_EQ(atLeft.width(), 220 + 12) << "at the left edge it grows to the right";

    const Rect tall = f.hosting.constrainedResizeFrame({100, 100, 300, 5000});
    EXPECT_EQ(tall.height(), 5000) << "no upper limit on the height";
}

// A drag past the least size stops there and still makes a single named step. Both ways of
// deleting, the menu and the selection, act at once without a dialog.
TEST(MindMapHostingTest, AResizeIsOneStepAndDeletesAskNothing)
{
    MapFixture f;
    const FloatingMindMap map = mapAt(40, 40);
    const FloatingMindMap other = mapAt(40, 400);
    f.slot.reload({map, other});
    f.endUndoStep();
    f.hosting.select(map.id);
    // Two points inside the bottom right corner of the body, where a drag resizes. Pulling it in
    // by 100 would leave 140 by 100, so the least size of 220 by 150 applies.
    const QPoint corner(40 + 240 - 2, 40 + 200 - 2);
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(f.viewport(), corner + QPoint(-100, -100));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, corner + QPoint(-100, -100));
    EXPECT_EQ(f.slot.records().first().width, 220);
    EXPECT_EQ(f.slot.records().first().height, 150);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Mind Map"));

    // The other map is selected on purpose: the menu must delete the map it was made for, whatever
    // is selected at the time.
    f.hosting.select(other.id);
    std::unique_ptr<QMenu> menu = f.slot.view(map.id)->makeSettingsMenu();
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Delete Mind Map"));
    menu->actions().last()->trigger();
    EXPECT_EQ(f.slot.records().size(), 1);
    EXPECT_EQ(f.slot.selectedID(), std::nullopt);
    // The menu's delete left nothing selected, so there is nothing to delete here and the
    // remaining map must survive until it is selected again.
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host()));
    f.hosting.select(other.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_TRUE(f.slot.records().isEmpty());
}

TEST(MindMapHostingTest, AMapThatLosesTheSelectionLetsGoOfItsIdea)
{
    MapFixture f;
    const FloatingMindMap map = mapAt(40, 40);
    f.slot.reload({map});
    f.hosting.select(map.id);
    FloatingMindMapView *view = f.slot.view(map.id);
    view->setSelectedNodeID(map.nodes[0].id);
    f.hosting.select(map.id);
    EXPECT_EQ(view->selectedNodeID(), map.nodes[0].id) << "re-selecting changes nothing";
    f.hosting.select(std::nullopt);
    EXPECT_EQ(view->selectedNodeID(), std::nullopt);
}

TEST(MindMapHostingTest, TheWheelPansAndStoresAPauseLaterWithoutAStep)
{
    MapFixture f;
    // An idea out of view is needed here, since a map that shows everything at zoom 1 leaves the
    // wheel to the note.
    const FloatingMindMap map = mapWithAnIdeaOutside();
    f.slot.reload({map});
    f.endUndoStep();
    FloatingMindMapView &view = *f.slot.view(map.id);
    const QPointF inCanvas = view.canvasRect().center();

    wheelOver(view, inCanvas, QPoint(0, -40), QPoint());
    EXPECT_EQ(view.pan(), QPointF(0, -40)) << "shown at once";
    // The store waits a quarter of a second: at 0.24 the record is still old, and at 0.26 it has
    // the pan.
    f.scheduler.advanceSeconds(0.24);
    EXPECT_EQ(f.slot.records().first().panY, 0) << "stored only after the pause";
    f.scheduler.advanceSeconds(0.02);
    EXPECT_EQ(f.slot.records().first().panY, -40);
    EXPECT_EQ(view.map().panY, -40);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    // Ctrl+wheel zooms by a tenth per notch about the pointer.
    const QPointF pointer = inCanvas + QPointF(50, 30);
    // Taken before the zoom, to compare with what lies under the pointer afterwards. The pan has
    // to change along with the zoom for the two to agree.
    const QPointF underPointer = view.canvasPointAt(pointer);
    wheelOver(view, pointer, QPoint(), QPoint(0, 120), Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.1);
    EXPECT_NEAR(view.canvasPointAt(pointer).x(), underPointer.x(), 1e-9);
    EXPECT_NEAR(view.canvasPointAt(pointer).y(), underPointer.y(), 1e-9);

    // Ending the note's edits stores a zoom still in its pause.
    FloatingEditFinisher::of(*f.view).run({.ending = false}, f.host());
    // No time was advanced since the wheel step, so the finisher alone must have written the zoom.
    EXPECT_DOUBLE_EQ(f.slot.records().first().zoom, 1.1);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());
}

TEST(MindMapHostingTest, AMapShowingEveryIdeaAtZoomOneLetsTheNoteScroll)
{
    MapFixture f;
    const FloatingMindMap map = mapAt(40, 40);
    f.slot.reload({map});
    FloatingMindMapView &view = *f.slot.view(map.id);
    // The refused event is what lets the note scroll; the pan must stay at zero as well, or both
    // would move.
    EXPECT_FALSE(wheelOver(view, view.canvasRect().center(), QPoint(0, -40), QPoint()));
    EXPECT_EQ(view.pan(), QPointF(0, 0));
}
