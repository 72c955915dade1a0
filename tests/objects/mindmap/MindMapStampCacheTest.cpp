/*
 * Paints the same few boxes and curves through a MindMapStampCache and straight onto an image,
 * then compares the pixels and the cache's counters. painted() is the one route for both: with a
 * cache it announces the pass through beginPass() and then draws each stamp, without one it calls
 * the stamp's own paint function. The first pass at a new scale or appearance leaves the cache
 * empty and the next one fills it, so the tests paint twice before they look at images or bytes.
 */
#include "MindMapViewTestSupport.h"
#include "objects/mindmap/MindMapStampCache.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <gtest/gtest.h>

namespace {

using Stamp = MindMapStampCache::Stamp;

void paintBox(QPainter &painter, const QPointF &anchor, const Stamp &stamp)
{
    painter.setPen(QPen(stamp.colors[1], stamp.strokeWidth));
    painter.setBrush(stamp.colors[0]);
    painter.drawRoundedRect(QRectF(anchor, stamp.extent), stamp.radius, stamp.radius);
}

// The extent is a signed offset to the far end, so a curve may run leftwards: {-30.6, 41.3} from
// (60.85, 60.1) ends at (30.25, 101.4).
void paintCurve(QPainter &painter, const QPointF &anchor, const Stamp &stamp)
{
    const QPointF end = anchor + QPointF(stamp.extent.width(), stamp.extent.height());
    QPainterPath path(anchor);
    path.cubicTo({anchor.x(), end.y()}, {end.x(), anchor.y()}, end);
    painter.setPen(QPen(stamp.colors[0], stamp.strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

Stamp box(QSizeF size, double strokeWidth, QColor stroke)
{
    Stamp stamp;
    stamp.paint = paintBox;
    stamp.extent = size;
    stamp.radius = 8;
    stamp.strokeWidth = strokeWidth;
    // A stroke is centred on its outline, so half of it lies outside the extent: 1.5 wide reaches
    // 0.75 out.
    stamp.reach = strokeWidth / 2;
    stamp.colors[0] = QColor(40, 90, 200, 40);
    stamp.colors[1] = stroke;
    return stamp;
}

Stamp curve(QSizeF extent)
{
    Stamp stamp;
    stamp.paint = paintCurve;
    stamp.extent = extent;
    stamp.strokeWidth = 1.25;
    stamp.reach = 0.625;
    stamp.colors[0] = QColor(20, 20, 20, 90);
    return stamp;
}

struct Placed
{
    Stamp stamp;
    QPointF anchor;
};

// The stamps painted on a 240 × 160 device of `pixelRatio`, scaled by `scale`; through the
// cache unless `cache` is null.
QImage painted(const QList<Placed> &stamps, double scale, double pixelRatio,
               MindMapStampCache *cache)
{
    QImage image(int(240 * pixelRatio), int(160 * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fractional shift puts even whole-number anchors between pixels, so the copies are tested
    // off the pixel grid.
    painter.translate(3.3, 2.7);
    painter.scale(scale, scale);
    // The device transform includes the pixel ratio: scale 2.2 at ratio 1.5 gives the cache 3.3.
    // It has to be read after scale() is applied.
    if (cache)
        cache->beginPass(painter.deviceTransform().m11(), false);
    for (const Placed &placed : stamps) {
        if (cache)
            cache->draw(painter, placed.anchor, placed.stamp);
        else
            placed.stamp.paint(painter, placed.anchor, placed.stamp);
    }
    return image;
}

// The four differ in paint function, extent or colours, so a filled cache holds one image for
// each.
const QList<Placed> sampleStamps = {
    {box({61.37, 26.5}, 1, QColor(40, 90, 200, 60)), {10.1, 12.63}},
    {box({44, 40.2}, 1.5, QColor(0, 100, 255)), {90.45, 8.2}},
    {curve({-30.6, 41.3}), {60.85, 60.1}},
    {curve({52.2, 9.7}), {120.3, 90.77}},
};

} // namespace

TEST(MindMapStampCacheTest, StampsLookAsIfDrawnDirectly)
{
    const struct
    {
        double scale;
        double pixelRatio;
    } cases[] = {{1, 1}, {1.37, 1}, {0.5, 1}, {1, 2}, {2.2, 1.5}};
    for (const auto &c : cases) {
        MindMapStampCache cache;
        painted(sampleStamps, c.scale, c.pixelRatio, &cache);
        EXPECT_EQ(cache.imageCount(), 0) << "a first pass at a scale draws directly";
        const QImage cached = painted(sampleStamps, c.scale, c.pixelRatio, &cache);
        EXPECT_EQ(cache.imageCount(), sampleStamps.size());
        const QImage direct = painted(sampleStamps, c.scale, c.pixelRatio, nullptr);
        EXPECT_LE(largestChannelDifference(cached, direct), antialiasTolerance) << c.scale << " " << c.pixelRatio;
        // A third pass copies the images made by the second, so it must match to the pixel,
        // without the tolerance.
        EXPECT_EQ(painted(sampleStamps, c.scale, c.pixelRatio, &cache), cached)
            << "copies repeat exactly";
    }
}

TEST(MindMapStampCacheTest, AStampSharedByManyPlacesIsMadeOnce)
{
    QList<Placed> stamps;
    // The places lie 30 whole pixels apart at scale 1, so they share the same fraction of a pixel
    // and one image fits all six.
    for (int column = 0; column < 6; ++column)
        stamps.append({curve({0, 18}), {20.0 + column * 30, 40}});
    MindMapStampCache cache;
    painted(stamps, 1, 1, &cache);
    painted(stamps, 1, 1, &cache);
    EXPECT_EQ(cache.imageCount(), 1);
}

TEST(MindMapStampCacheTest, ANewScaleOrAppearanceEmptiesIt)
{
    MindMapStampCache cache;
    painted(sampleStamps, 1, 1, &cache);
    painted(sampleStamps, 1, 1, &cache);
    ASSERT_GT(cache.imageCount(), 0);
    // The scale stays 1 here, so the changed flag alone must empty the cache. painted() passes
    // false again, which counts as another change and needs two more passes to refill.
    cache.beginPass(1, true);
    EXPECT_EQ(cache.imageCount(), 0) << "the dark appearance";
    painted(sampleStamps, 1, 1, &cache);
    painted(sampleStamps, 1, 1, &cache);
    ASSERT_GT(cache.imageCount(), 0);
    painted(sampleStamps, 1.1, 1, &cache);
    EXPECT_EQ(cache.imageCount(), 0);
    EXPECT_EQ(cache.byteCount(), 0);
}

TEST(MindMapStampCacheTest, PastItsBudgetItDrawsDirectly)
{
    MindMapStampCache roomy;
    painted(sampleStamps, 1, 1, &roomy);
    painted(sampleStamps, 1, 1, &roomy);
    // Half of what the four images need, so at least one stamp must find no room.
    const qsizetype budget = roomy.byteCount() / 2;

    MindMapStampCache tight(budget);
    painted(sampleStamps, 1, 1, &tight);
    const QImage cached = painted(sampleStamps, 1, 1, &tight);
    EXPECT_LE(tight.byteCount(), budget);
    EXPECT_LT(tight.imageCount(), sampleStamps.size());
    EXPECT_LE(largestChannelDifference(cached, painted(sampleStamps, 1, 1, nullptr)),
              antialiasTolerance)
        << "every stamp still drawn";
}

TEST(MindMapStampCacheTest, StampsNoLongerDrawnMakeRoomForNewOnes)
{
    const QList<Placed> small = {{box({30, 20}, 1, Qt::black), {10, 10}}};
    const QList<Placed> large = {{box({90, 60}, 1, Qt::black), {10, 10}}};
    MindMapStampCache roomy;
    painted(large, 1, 1, &roomy);
    painted(large, 1, 1, &roomy);
    const qsizetype largeBytes = roomy.byteCount();

    MindMapStampCache cache(largeBytes);
    painted(small, 1, 1, &cache);
    painted(small, 1, 1, &cache);
    ASSERT_EQ(cache.imageCount(), 1);
    // This scale is no longer new, so the large box is stored on its first appearance. The budget
    // equals its size exactly, which leaves no byte for the small one.
    painted(large, 1, 1, &cache);
    EXPECT_EQ(cache.imageCount(), 1);
    EXPECT_EQ(cache.byteCount(), largeBytes) << "the small box gave way";
}
