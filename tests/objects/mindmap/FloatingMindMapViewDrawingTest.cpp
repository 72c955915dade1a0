#include "MindMapViewTestSupport.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// A map with a tinted branch, a child to the left and one below, panned and zoomed so that
// every box and connector falls between pixels.
FloatingMindMap offGridMap()
{
    FloatingMindMap map = placedMap(mindMapOf({{1, 0, "Root", false, 0, -50},
                                               {2, 1, "A", false, -0.4, 0.3},
                                               {3, 2, "A1", false, 0.7, 50.6},
                                               {4, 1, "Left", false, -92.3, -49.2},
                                               {5, 1, "Right", false, 81.1, -20.7}}));
    map.nodes[1].tint = MindMapNodeTint::rose;
    map.zoom = 1.37;
    map.panX = 3.3;
    map.panY = -2.1;
    return map;
}

QImage painted(FloatingMindMapView &view, double pixelRatio)
{
    QImage image(int(312 * pixelRatio), int(212 * pixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.paintMap(painter);
    return image;
}

} // namespace

TEST(FloatingMindMapViewDrawingTest, CopiedIdeasAndConnectorsLookAsDrawn)
{
    for (const double pixelRatio : {1.0, 2.0}) {
        FixedWidthMeasurer measurer;
        FloatingMindMapView view(offGridMap());
        view.setTextMeasurer(measurer);
        view.setSelected(true);
        view.setSelectedNodeID(mindMapIdeaID(2));
        view.hoverAt(view.viewRectForCanvasRect(view.canvasNodeRects().value(mindMapIdeaID(5)))
                         .center());
        // The first pass at a zoom draws directly; the ones after copy what it stored.
        const QImage drawn = painted(view, pixelRatio);
        painted(view, pixelRatio);
        const QImage copied = painted(view, pixelRatio);
        EXPECT_LE(largestChannelDifference(drawn, copied), antialiasTolerance) << pixelRatio;
    }
}

TEST(FloatingMindMapViewDrawingTest, AnIdeaAcrossTheCanvasEdgeShowsItsInsidePart)
{
    // "Left" is centred on the canvas's left edge; the far one lies wholly outside it.
    FixedWidthMeasurer measurer;
    FloatingMindMapView view(placedMap(mindMapOf(
        {{1, 0, "Root", false, 0, -50}, {2, 1, "Left", false, -150, -50},
         {3, 1, "Far", false, -400, -50}})));
    view.setTextMeasurer(measurer);
    for (int pass = 0; pass < 3; ++pass) {
        const QImage image = painted(view, 1);
        EXPECT_NE(image.pixel(10, 62), image.pixel(10, 200)) << pass;
    }
}
