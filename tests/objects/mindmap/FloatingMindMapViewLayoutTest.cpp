#include "MindMapViewTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct LayoutFixture
{
    explicit LayoutFixture(const FloatingMindMap &map) : view(map)
    {
        view.setTextMeasurer(measurer);
    }

    FixedWidthMeasurer measurer;
    FloatingMindMapView view;
};

} // namespace

TEST(FloatingMindMapViewLayoutTest, TheFramePlacesBodyBandCanvasAndGear)
{
    LayoutFixture f(threeLevelMap());
    EXPECT_EQ(f.view.frame(), (Rect{94, 44, 312, 212}));
    EXPECT_EQ(f.view.canvasRect(), QRectF(6, 34, 300, 172));
    EXPECT_EQ(f.view.gearRect(), QRectF(274, 10, 20, 20));

    FloatingMindMap viewed = f.view.map();
    viewed.zoom = 2;
    viewed.panX = 10;
    viewed.panY = -5;
    f.view.setRecord(viewed);
    EXPECT_EQ(f.view.canvasOrigin(), QPointF(176, 110));
    EXPECT_EQ(f.view.viewRectForCanvasRect({0, 0, 10, 10}).size(), QSizeF(20, 20));
    EXPECT_EQ(f.view.canvasPointAt({176, 110}), QPointF(0, 0));
    // Sized in screen points: 14 at any zoom.
    EXPECT_EQ(f.view.viewRectForCanvasRect(f.view.collapseBadgeRect({0, 0, 60, 26})).size(),
              QSizeF(14, 14));

    // A wheel of 20 × 10 points pans by 10 × 5 units at zoom 2, shown before it is stored.
    QWheelEvent wheel(QPointF(150, 100), QPointF(150, 100), QPoint(20, 10), QPoint(), Qt::NoButton,
                      Qt::NoModifier, Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(&f.view, &wheel);
    EXPECT_EQ(f.view.canvasOrigin(), QPointF(196, 120)) << "a running pan or zoom wins";
    EXPECT_EQ(f.view.map().panX, 10);
}

TEST(FloatingMindMapViewLayoutTest, AFramelessOrFlatMapKeepsItsCanvasInTheBody)
{
    FloatingMindMap frameless = threeLevelMap();
    frameless.showsFrame = false;
    LayoutFixture f(frameless);
    EXPECT_EQ(f.view.canvasRect(), QRectF(6, 6, 300, 200));
    EXPECT_EQ(f.view.gearRect(), QRectF(278, 12, 20, 20));

    FloatingMindMap flat = threeLevelMap();
    flat.height = 10;
    f.view.setRecord(flat);
    f.view.setFrame({94, 44, 312, 22});
    EXPECT_EQ(f.view.canvasRect().height(), 0) << "never a negative height";
}

TEST(FloatingMindMapViewLayoutTest, ABoxIsItsTextWithRoomAroundWithinLimits)
{
    LayoutFixture f(placedMap(mindMapOf({{1, 0, ""},
                                         {2, 1, "A"},
                                         {3, 1, "Plan"},
                                         {4, 1, "a long idea that wraps over more lines"},
                                         {5, 1, ""}})));
    EXPECT_EQ(f.view.nodeSize(mindMapIdeaID(2)), QSizeF(44, 25)) << "a one-letter idea";
    EXPECT_EQ(f.view.nodeSize(mindMapIdeaID(3)), QSizeF(28 + 18, 25));
    EXPECT_EQ(f.view.nodeSize(mindMapIdeaID(4)), QSizeF(168, 30 + 10));
    EXPECT_EQ(f.measurer.lastWrapWidth, 150);

    f.view.nodeSize(mindMapIdeaID(1));
    f.view.nodeSize(mindMapIdeaID(5));
    EXPECT_EQ(f.measurer.measured.mid(3),
              (QStringList{QStringLiteral("R:Start here"), QStringLiteral("N:Untitled idea")}));
}

TEST(FloatingMindMapViewLayoutTest, SizesAreMeasuredOnceUntilATextOrTheIdeasChange)
{
    LayoutFixture f(placedMap(mindMapOf({{1, 0, "Same"}, {2, 1, "Same"}})));
    f.view.canvasNodeRects();
    f.view.canvasNodeRects();
    EXPECT_EQ(f.measurer.measured, (QStringList{"R:Same", "N:Same"}))
        << "the root and another idea with one text are each measured in their own font";

    FloatingMindMap moved = f.view.map();
    moved.nodes[1].x = 80;
    moved.nodes[1].tint = MindMapNodeTint::mint;
    moved.nodes[1].isCollapsed = true;
    moved.panX = 40;
    moved.zoom = 0.5;
    moved.title = QStringLiteral("Plans");
    f.view.setRecord(moved);
    f.view.canvasNodeRects();
    EXPECT_EQ(f.measurer.measured.size(), 2);

    FloatingMindMap retexted = moved;
    retexted.nodes[1].text = QStringLiteral("Other");
    f.view.setRecord(retexted);
    f.view.canvasNodeRects();
    EXPECT_EQ(f.measurer.measured.size(), 4) << "a changed text measures every idea anew";
}

TEST(FloatingMindMapViewLayoutTest, ARecordMergesWithWhatThePointerHolds)
{
    LayoutFixture f(threeLevelMap());
    f.view.setSelectedNodeID(mindMapIdeaID(3));
    f.view.hoverAt(QPointF(156, 170));
    ASSERT_EQ(f.view.hoveredNodeID(), mindMapIdeaID(3));

    FloatingMindMap collapsed = f.view.map();
    collapsed.nodes[1].isCollapsed = true;
    f.view.setRecord(collapsed);
    EXPECT_EQ(f.view.selectedNodeID(), std::nullopt) << "hidden below a collapsed idea";
    EXPECT_EQ(f.view.hoveredNodeID(), mindMapIdeaID(3)) << "the pointer has not moved";
    EXPECT_FALSE(f.view.canvasNodeRects().contains(mindMapIdeaID(3)));

    FloatingMindMap gone = collapsed;
    gone.deleteBranch(mindMapIdeaID(3));
    f.view.setRecord(gone);
    EXPECT_EQ(f.view.hoveredNodeID(), std::nullopt);
}

TEST(FloatingMindMapViewLayoutTest, TheSelectedIdeaIsDrawnLastAndOffersTheButtons)
{
    LayoutFixture f(threeLevelMap());
    EXPECT_EQ(f.view.controlsNodeID(), std::nullopt);
    f.view.hoverAt(QPointF(156, 120));
    EXPECT_EQ(f.view.controlsNodeID(), mindMapIdeaID(2)) << "nothing selected: the hovered idea";
    f.view.setSelectedNodeID(mindMapIdeaID(1));
    EXPECT_EQ(f.view.controlsNodeID(), mindMapIdeaID(1));
    EXPECT_EQ(f.view.drawOrder(), (QList{mindMapIdeaID(2), mindMapIdeaID(3), mindMapIdeaID(1)}));
}

TEST(FloatingMindMapViewLayoutTest, IdeasOutsideTheCanvasAreToldWithATolerance)
{
    LayoutFixture f(threeLevelMap());
    EXPECT_FALSE(f.view.hasIdeasOutsideCanvas());
    EXPECT_FALSE(f.view.hasIdeasOutsideCanvas(QHash<QUuid, QRectF>{})) << "no rects, none outside";
    // The canvas (6, 34, 300, 172) less 2 on each side, as canvas units at zoom 1.
    const QHash<QUuid, QRectF> inside{{mindMapIdeaID(1), {-148, -84, 296, 168}}};
    EXPECT_FALSE(f.view.hasIdeasOutsideCanvas(inside));
    const QHash<QUuid, QRectF> across{{mindMapIdeaID(1), {-148, -84, 297, 168}}};
    EXPECT_TRUE(f.view.hasIdeasOutsideCanvas(across));

    FloatingMindMap panned = f.view.map();
    panned.panY = 60;
    f.view.setRecord(panned);
    EXPECT_TRUE(f.view.hasIdeasOutsideCanvas()) << "the lowest idea left the canvas";
}
