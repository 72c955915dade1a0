/*
 * Checks the arithmetic and timing of panning and zooming a map's canvas, mostly without a note.
 * Wheel, pinch, reveal and direct calls change a live viewport of zoom and pan; a store callback
 * later hands it to the record. View points and canvas units differ by the zoom: a canvas point p
 * appears at the canvas centre plus (p + pan) × zoom. The fixture's store writes back to the
 * record that the object reads, and its manual scheduler makes the pauses exact. The last tests
 * place an idea's editor by the viewport and connect the whole to a hosted map.
 */
#include "PlainCardFixture.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "objects/mindmap/MindMapPanZoom.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Viewport = MindMapPanZoom::Viewport;
using Outcome = MindMapPanZoom::Outcome;

// The canvas of a 300 × 200 map body: below its 28-point title band, 6 in from the frame.
const QRectF canvasRect{6, 34, 300, 172};
// One 60 × 26 idea at the canvas origin.
const MindMapPanZoom::Canvas smallMap{canvasRect, {-30, -13, 60, 26}};
// Ideas spread wider than the canvas.
const MindMapPanZoom::Canvas wideMap{canvasRect, {-400, -300, 800, 600}};

// An angle of 120 is one notch of a wheel. The default point lies inside the canvas, and local and
// global positions are the same, as there is no widget to map between them.
QWheelEvent wheelEvent(QPoint pixels, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       QPointF at = {150, 100})
{
    return QWheelEvent(at, at, pixels, angle, Qt::NoButton, modifiers, phase, false);
}

// A two-finger gesture whose value, for a zoom, is the change and not the factor: 0.25 means a
// quarter larger.
QNativeGestureEvent gesture(Qt::NativeGestureType type, double value, QPointF at = {150, 100})
{
    return QNativeGestureEvent(type, QPointingDevice::primaryPointingDevice(), 2, at, at, at,
                               value, {}, 0);
}

// A pan-zoom over a record's viewport that records every store.
struct PanZoomFixture
{
    explicit PanZoomFixture(Viewport start = {}) : record(start) {}

    ManualScheduler scheduler;
    // Stands for the widget that owns the pan-zoom; a pending store must not outlive it.
    QObject context;
    Viewport record;
    QList<Viewport> stores;
    // Must come after the members above, since it is built with references to the first two and
    // its callbacks use the record and the list.
    MindMapPanZoom panZoom{context, scheduler, [this] { return record; },
                           [this](const Viewport &v) {
                               stores.append(v);
                               record = v;
                           }};
};

} // namespace

// The limit on either axis is half the canvas in canvas units, plus the ideas' extent on that
// side, less the part that must stay in view.
TEST(MindMapPanZoomTest, ThePanKeepsPartOfTheIdeasInReach)
{
    const struct
    {
        // For the small map at zoom 1 this gives 150 + 30 - 13 = 167 across and 86 + 13 - 13 = 86
        // down. The wide map at zoom 2 shows 75 and 43 units from its centre, hence 455 and 323.
        // At zoom 0.00001 the half canvas alone is 15 million units, so the bound of a million
        // decides.
        MindMapPanZoom::Canvas canvas;
        double zoom;
        QPointF proposed;
        QPointF limited;
    } cases[] = {
        // A small map keeps half its box in view: 30 across, 13 down.
        {smallMap, 1, {1e6, 1e6}, {167, 86}},
        {smallMap, 1, {-1e6, -1e6}, {-167, -86}},
        {smallMap, 1, {12, -40}, {12, -40}},
        // A large map keeps 40 view points, 20 canvas units at zoom 2.
        {wideMap, 2, {1e6, -1e6}, {75 + 400 - 20, -(43 + 300 - 20)}},
        // Without ideas nothing limits it but what a record can hold.
        {{canvasRect, {}}, 1, {5e5, -5}, {5e5, -5}},
        {{canvasRect, {}}, 1, {5e7, NAN}, {1e6, 0}},
        // Far out the limit would pass what a record holds; the shown pan is the stored one.
        {wideMap, 0.00001, {1e9, -1e9}, {1e6, -1e6}},
    };
    for (const auto &c : cases) {
        const QPointF p = MindMapPanZoom::clampedPan(c.proposed, c.zoom, c.canvas);
        EXPECT_DOUBLE_EQ(p.x(), c.limited.x()) << c.proposed.x() << " at zoom " << c.zoom;
        EXPECT_DOUBLE_EQ(p.y(), c.limited.y()) << c.proposed.y() << " at zoom " << c.zoom;
    }
}

// The wheel is left to the note when the zoom is 1 and no idea lies outside, or there are none. At
// zoom 0.5 the small map still takes it, though all of it shows.
TEST(MindMapPanZoomTest, TheWheelPansUnlessTheWholeMapShowsAtActualSize)
{
    const struct
    {
        MindMapPanZoom::Canvas canvas;
        double zoom;
        Outcome outcome;
    } cases[] = {
        {smallMap, 1, Outcome::passOn},
        {smallMap, 0.5, Outcome::moved},
        {wideMap, 1, Outcome::moved},
        {{canvasRect, {}}, 1, Outcome::passOn},
    };
    for (const auto &c : cases) {
        PanZoomFixture f({c.zoom, 0, 0});
        EXPECT_EQ(f.panZoom.wheel(wheelEvent({}, {0, -120}), c.canvas), c.outcome) << c.zoom;
        // A wheel passed on must not leave a live viewport behind, or a store of nothing new would
        // follow.
        EXPECT_EQ(f.panZoom.isLive(), c.outcome == Outcome::moved);
    }
}

// Pixel deltas win over the angle when both are present. Without them a notch counts as 30 view
// points, and the result is divided by the zoom to get canvas units.
TEST(MindMapPanZoomTest, TheWheelMovesTheContentByPixelsElseByNotches)
{
    const struct
    {
        QPoint pixels;
        QPoint angle;
        double zoom;
        // In the first case 20 pixels give 20, not the notch's 30; at zoom 2 they give 10. In the
        // last, two notches make 60 view points, which at zoom 0.5 are 120 units.
        QPointF pan;
    } cases[] = {
        {{0, 20}, {0, 120}, 1, {0, 20}},
        {{0, 20}, {0, 120}, 2, {0, 10}},
        {{}, {0, -120}, 1, {0, -30}},
        {{}, {240, 0}, 0.5, {120, 0}},
    };
    for (const auto &c : cases) {
        PanZoomFixture f({c.zoom, 0, 0});
        f.panZoom.wheel(wheelEvent(c.pixels, c.angle), wideMap);
        EXPECT_EQ(f.panZoom.viewport(), (Viewport{c.zoom, c.pan.x(), c.pan.y()}))
            << c.angle.x() << "," << c.angle.y() << " at zoom " << c.zoom;
    }
}

TEST(MindMapPanZoomTest, AWheelIsStoredOnceAQuarterSecondAfterItsLastStep)
{
    PanZoomFixture f;
    f.panZoom.wheel(wheelEvent({}, {0, -120}), wideMap);
    f.scheduler.advanceSeconds(0.2);
    f.panZoom.wheel(wheelEvent({}, {0, -120}), wideMap);
    // By now 0.4 seconds have passed since the first step but 0.2 since the second, so the second
    // step must have restarted the pause.
    f.scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(f.stores.isEmpty());
    EXPECT_EQ(f.record, Viewport{});
    // The live viewport already has both notches, twice -30, while the record is still untouched.
    EXPECT_EQ(f.panZoom.viewport().panY, -60);

    f.scheduler.advanceSeconds(0.05);
    ASSERT_EQ(f.stores.size(), 1);
    EXPECT_EQ(f.record, (Viewport{1, 0, -60}));
    EXPECT_FALSE(f.panZoom.isLive());
    // A long wait afterwards shows that the first step left no timer of its own.
    f.scheduler.advanceSeconds(5);
    EXPECT_EQ(f.stores.size(), 1);
}

// While the fingers are down no time limit runs, however long they rest. The store is scheduled
// when they lift.
TEST(MindMapPanZoomTest, OnlyTheEndOfATrackpadGestureSchedulesTheStore)
{
    PanZoomFixture f;
    f.panZoom.wheel(wheelEvent({0, 5}, {}, Qt::ScrollBegin), wideMap);
    f.panZoom.wheel(wheelEvent({0, 5}, {}, Qt::ScrollUpdate), wideMap);
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.stores.isEmpty());

    f.panZoom.wheel(wheelEvent({0, 5}, {}, Qt::ScrollEnd), wideMap);
    // Momentum steps move on without touching the pending store, which takes their pan.
    f.scheduler.advanceSeconds(0.1);
    f.panZoom.wheel(wheelEvent({0, 5}, {}, Qt::ScrollMomentum), wideMap);
    // This is 0.25 seconds after the end of the gesture but 0.15 after the momentum step. A store
    // now proves that momentum did not restart the pause.
    f.scheduler.advanceSeconds(0.15);
    ASSERT_EQ(f.stores.size(), 1);
    // Four steps of 5 make 20, so the store reads the viewport when it runs and not when it was
    // scheduled.
    EXPECT_EQ(f.stores[0].panY, 20);
}

TEST(MindMapPanZoomTest, APinchZoomsAboutThePointerWithinItsLimits)
{
    const struct
    {
        double zoom;
        double magnification;
        // The zoom is multiplied by 1 plus the magnification, then limited: 1 × 2.5 stops at 2, 1
        // × 1.25 is kept, and 0.00002 × 0.1 rises to 0.00001. A result that is not finite gives 1.
        double zoomed;
        // So far out the pan that would keep it passes what a record holds.
        bool keepsPointer = true;
    } cases[] = {
        {1, 1.5, 2},
        {1, 0.25, 1.25},
        {0.00002, -0.9, 0.00001, false},
        {0.5, NAN, 1},
        {0.5, INFINITY, 1},
    };
    const QPointF pointer{220, 90};
    for (const auto &c : cases) {
        // The pan starts away from zero, so a zoom that forgot to take it into account would miss
        // the pointer.
        PanZoomFixture f({c.zoom, 30, -10});
        const Viewport before = f.panZoom.viewport();
        EXPECT_EQ(f.panZoom.nativeGesture(gesture(Qt::ZoomNativeGesture, c.magnification, pointer),
                                          wideMap),
                  Outcome::moved);
        const Viewport after = f.panZoom.viewport();
        EXPECT_DOUBLE_EQ(after.zoom, c.zoomed) << c.magnification;
        if (!c.keepsPointer)
            continue;
        // The canvas point under the pointer before is under it after.
        const QPointF canvasPoint = (pointer - canvasRect.center()) / before.zoom -
                                    QPointF(before.panX, before.panY);
        // Maps the point back through the new viewport. With 0.25 the point (34, -20) was under
        // the pointer; the pan goes from (30, -10) to (17.2, -4), and (34 + 17.2) × 1.25 = 64 is
        // again the pointer's distance from the centre 156.
        const QRectF under = MindMapPanZoom::viewRect({canvasPoint, QSizeF()}, after, canvasRect);
        EXPECT_NEAR(under.x(), pointer.x(), 1e-6) << c.magnification;
        EXPECT_NEAR(under.y(), pointer.y(), 1e-6) << c.magnification;
    }
}

// A magnification can change nothing for two reasons, and in neither case may a live viewport or a
// pending store remain.
TEST(MindMapPanZoomTest, APinchOutsideTheCanvasOrAtTheLimitChangesNothing)
{
    PanZoomFixture f({2, 0, 0});
    // Over the title band, then past the largest zoom.
    EXPECT_EQ(f.panZoom.magnify(-0.5, {150, 20}, wideMap), Outcome::unchanged);
    // 2 × 1.5 would be 3, which is limited to the 2 already shown.
    EXPECT_EQ(f.panZoom.magnify(0.5, {150, 100}, wideMap), Outcome::unchanged);
    EXPECT_FALSE(f.panZoom.isLive());
    EXPECT_FALSE(f.panZoom.hasPendingStore());
}

TEST(MindMapPanZoomTest, TheEndOfAPinchStoresAtOnce)
{
    PanZoomFixture f;
    f.panZoom.nativeGesture(gesture(Qt::BeginNativeGesture, 0), wideMap);
    f.panZoom.nativeGesture(gesture(Qt::ZoomNativeGesture, -0.5), wideMap);
    f.panZoom.nativeGesture(gesture(Qt::EndNativeGesture, 0), wideMap);
    // The clock is not advanced, so the store cannot be waiting for the wheel's quarter second.
    f.scheduler.runDue();
    ASSERT_EQ(f.stores.size(), 1);
    EXPECT_EQ(f.record.zoom, 0.5);
}

// The small map at zoom 1 would pass a plain wheel on; with Ctrl the same map takes it and zooms.
TEST(MindMapPanZoomTest, CtrlWheelZoomsATenthPerNotchAboutThePointer)
{
    PanZoomFixture f;
    const QPointF pointer{100, 60};
    f.panZoom.wheel(wheelEvent({}, {0, 120}, Qt::NoScrollPhase, Qt::ControlModifier, pointer),
                    smallMap);
    EXPECT_DOUBLE_EQ(f.panZoom.viewport().zoom, 1.1);
    // Two notches in one event count together: 1.1 × (1 - 0.2) = 0.88, not 1.1 × 0.9 × 0.9 =
    // 0.891.
    f.panZoom.wheel(wheelEvent({}, {0, -240}, Qt::NoScrollPhase, Qt::ControlModifier, pointer),
                    smallMap);
    EXPECT_NEAR(f.panZoom.viewport().zoom, 0.88, 1e-12);
    f.scheduler.advanceSeconds(0.25);
    ASSERT_EQ(f.stores.size(), 1);
    EXPECT_NEAR(f.record.zoom, 0.88, 1e-12);
}

TEST(MindMapPanZoomTest, ASetViewportIsLimitedAndStoredAtOnce)
{
    PanZoomFixture f;
    // The zoom is limited first and the pan by the limited zoom. At zoom 1 the pan could reach
    // 167; at 2 it stops at 92.
    f.panZoom.setViewport({5, 1e6, 0}, smallMap);
    ASSERT_EQ(f.stores.size(), 1);
    // Zoom 2: 150 × 86 canvas units shown, half the idea's box kept in view.
    EXPECT_EQ(f.record, (Viewport{2, 75 + 30 - 13, 0}));
    // The same viewport again stores nothing.
    f.panZoom.setViewport({2, 92, 0}, smallMap);
    // The viewport passed in is within its limits and equals the record, so there is nothing to
    // write.
    EXPECT_EQ(f.stores.size(), 1);
}

// The pan moves just far enough to bring the idea inside, with 10 units to spare at the left, top
// and right and 36 at the bottom. The result is in the record without any wait.
TEST(MindMapPanZoomTest, RevealPansAnIdeaClearOfTheCanvasEdges)
{
    // Canvas y from 34 to 206; at zoom 1 and pan 0 canvas y 0 is at view y 120.
    const struct
    {
        QRectF idea;
        // In the first case the idea ends at view y 196, and 26 up brings it to 170. In the second
        // the left edge needs 200 - 150 + 10 = 60 and the top 24. In the third the right edge at
        // 180 must come down to 140, so the pan is -40.
        QPointF pan;
    } cases[] = {
        // Its bottom 10 above the canvas bottom: up until 36 above it.
        {{-20, 50, 40, 26}, {0, -26}},
        // Past the top and the left edge.
        {{-200, -100, 40, 26}, {200 - 150 + 10, 100 - 86 + 10}},
        // Past the right edge.
        {{140, 0, 40, 26}, {150 - 10 - 180, 0}},
    };
    for (const auto &c : cases) {
        PanZoomFixture f;
        EXPECT_TRUE(f.panZoom.reveal(c.idea, wideMap));
        EXPECT_EQ(f.record, (Viewport{1, c.pan.x(), c.pan.y()})) << c.idea.x() << "," << c.idea.y();
    }
    PanZoomFixture f;
    // An idea already clear of the edges must leave the view where it is, or selecting ideas would
    // make the canvas jump.
    EXPECT_FALSE(f.panZoom.reveal({-20, -13, 40, 26}, wideMap));
    EXPECT_TRUE(f.stores.isEmpty());
}

TEST(MindMapPanZoomTest, NoStoreRunsOnceTheViewIsGone)
{
    ManualScheduler scheduler;
    int stores = 0;
    auto context = std::make_unique<QObject>();
    MindMapPanZoom panZoom(*context, scheduler, [] { return Viewport{}; },
                           [&](const Viewport &) { ++stores; });
    panZoom.wheel(wheelEvent({}, {0, 120}), wideMap);
    // Ends the context with a store still waiting. The pan-zoom itself lives on, so it is the
    // context's end that must cancel the callback, which in use could reach into a destroyed view.
    context.reset();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stores, 0);
}

TEST(MindMapPanZoomTest, TheEditorFollowsItsIdeaAndItsFontTheZoom)
{
    QWidget map;
    // The 300 by 200 body plus 6 on each side, so the canvas rectangle fits inside the parent.
    map.resize(312, 212);
    // The editor has no sync engine here, which it must accept.
    MindMapNodeEditor editor(&map, nullptr, Clock::system());
    PanZoomFixture f({2, 0, 0});
    const QRectF idea{-30, -13, 60, 26};

    f.panZoom.placeEditor(editor, idea, 13, false, wideMap);
    // (60 − 18) × 2 wide, (26 − 10) × 2 high, about the canvas centre (156, 120).
    EXPECT_EQ(editor.geometry(), QRect(114, 104, 84, 32));
    // The idea's font size of 13 is scaled by zoom 2.
    EXPECT_EQ(editor.font().pixelSize(), 26);

    // Scrolled half out at the top: the part inside the canvas, wrapping at the full width.
    f.panZoom.scroll({0, -100}, false, wideMap);
    f.panZoom.placeEditor(editor, idea, 13, false, wideMap);
    EXPECT_EQ(editor.geometry(), QRect(114, 34, 84, 2));
    // The wrap width stays that of the whole idea; wrapping by the clipped rectangle would reflow
    // the text while it scrolls.
    EXPECT_EQ(editor.lineWrapColumnOrWidth(), 84);

    // Wholly out of the canvas it is drawn nowhere.
    f.panZoom.scroll({0, -100}, false, wideMap);
    // Another 100 up puts the rectangle at -96 to -64. The font is still updated although nothing
    // shows, here to the heavier weight that the flag asks for.
    f.panZoom.placeEditor(editor, idea, 13, true, wideMap);
    EXPECT_TRUE(editor.geometry().isEmpty());
    EXPECT_EQ(editor.font().weight(), QFont::DemiBold);
}

// Joins the pan-zoom to the hosting's `commitViewport`, to show that the delayed store changes the
// record and still opens no undo step.
TEST(MindMapPanZoomTest, AStoredPanReachesTheNoteWithoutAnUndoStep)
{
    PlainCardFixture<MindMapHosting> f;
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    map.nodes = {MindMapNode{QUuid::createUuid()}};
    f.slot.reload({map});
    f.endUndoStep();
    // Reads the record anew at each call, since a store replaces it and a copy kept from the start
    // would go stale.
    const auto record = [&] { return f.slot.records().first(); };
    MindMapPanZoom panZoom(
        asTextEdit(*f.view), f.scheduler,
        [&] {
            return Viewport{record().zoom, record().panX, record().panY};
        },
        [&](const Viewport &v) {
            // Copies the current record and changes its viewport alone, so the rest of the map is
            // written back as it is.
            FloatingMindMap changed = record();
            changed.zoom = v.zoom;
            changed.panX = v.panX;
            changed.panY = v.panY;
            f.hosting.commitViewport(changed);
        });

    // The wide canvas is passed in place of the map's own; with its single idea in view the wheel
    // would be passed on.
    panZoom.wheel(wheelEvent({}, {0, -120}), wideMap);
    f.scheduler.advanceSeconds(0.24);
    // One hundredth of a second before the pause ends the note must still have the old pan.
    EXPECT_EQ(record().panY, 0);
    f.scheduler.advanceSeconds(0.01);
    EXPECT_EQ(record().panY, -30);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());
}
