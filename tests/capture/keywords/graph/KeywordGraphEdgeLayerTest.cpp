#include "capture/keywords/graph/KeywordGraphEdgeLayer.h"

#include <QtGui/QColor>
#include <gtest/gtest.h>

namespace {

// Premultiplied, as the layer holds it.
QRgb pixelAt(KeywordGraphEdgeLayer &layer, int x, int y)
{
    return reinterpret_cast<const QRgb *>(layer.image().constScanLine(y))[x];
}

int alphaAt(KeywordGraphEdgeLayer &layer, int x, int y)
{
    return qAlpha(pixelAt(layer, x, y));
}

} // namespace

TEST(KeywordGraphEdgeLayer, ALineCoversItsWidthAndEndsRound)
{
    KeywordGraphEdgeLayer layer;
    layer.begin(QSize(64, 32), 1);
    EXPECT_TRUE(layer.isEmpty());
    // Two pixels wide on the boundary between rows 9 and 10.
    layer.drawLine(QPointF(10, 10), QPointF(50, 10), 2, Qt::black, false);
    EXPECT_FALSE(layer.isEmpty());
    EXPECT_EQ(alphaAt(layer, 30, 9), 255);
    EXPECT_EQ(alphaAt(layer, 30, 10), 255);
    EXPECT_EQ(alphaAt(layer, 30, 8), 0);
    EXPECT_EQ(alphaAt(layer, 30, 11), 0);
    EXPECT_EQ(pixelAt(layer, 30, 9), qRgba(0, 0, 0, 255));
    // The end is a half circle one pixel round: past it nothing, its corners only partly.
    EXPECT_GT(alphaAt(layer, 50, 9), 0);
    EXPECT_LT(alphaAt(layer, 50, 9), 255);
    EXPECT_EQ(alphaAt(layer, 52, 9), 0);
    EXPECT_EQ(alphaAt(layer, 8, 10), 0);

    // A steep line is walked the other way and covers the same.
    layer.drawLine(QPointF(40, 2), QPointF(40, 30), 2, Qt::black, false);
    EXPECT_EQ(alphaAt(layer, 39, 20), 255);
    EXPECT_EQ(alphaAt(layer, 41, 20), 0);
    EXPECT_EQ(alphaAt(layer, 37, 20), 0);

    // A new frame starts clear.
    layer.begin(QSize(64, 32), 1);
    EXPECT_TRUE(layer.isEmpty());
    EXPECT_EQ(alphaAt(layer, 30, 9), 0);
}

TEST(KeywordGraphEdgeLayer, TranslucentLinesLayOverEachOtherAndDashesLeaveGaps)
{
    KeywordGraphEdgeLayer layer;
    layer.begin(QSize(64, 32), 1);
    const QColor half(255, 0, 0, 128);
    layer.drawLine(QPointF(0, 10), QPointF(63, 10), 2, half, false);
    EXPECT_NEAR(alphaAt(layer, 20, 9), 128, 1);
    EXPECT_EQ(pixelAt(layer, 20, 9), qRgba(128, 0, 0, 128));
    layer.drawLine(QPointF(0, 10), QPointF(63, 10), 2, half, false);
    EXPECT_NEAR(alphaAt(layer, 20, 9), 192, 2);

    // 3 points drawn, 4 left out, from the start.
    layer.drawLine(QPointF(0, 20), QPointF(63, 20), 2, Qt::black, true);
    EXPECT_EQ(alphaAt(layer, 1, 19), 255);
    EXPECT_EQ(alphaAt(layer, 5, 19), 0);
    EXPECT_EQ(alphaAt(layer, 8, 19), 255);
    EXPECT_EQ(alphaAt(layer, 12, 19), 0);
}

TEST(KeywordGraphEdgeLayer, AtTwiceTheDensityLinesAndDotsAreTwiceAsWideInPixels)
{
    KeywordGraphEdgeLayer layer;
    layer.begin(QSize(64, 64), 2);
    EXPECT_EQ(layer.image().devicePixelRatio(), 2);
    layer.drawLine(QPointF(0, 20), QPointF(63, 20), 2, Qt::black, false);
    EXPECT_EQ(alphaAt(layer, 30, 18), 255);
    EXPECT_EQ(alphaAt(layer, 30, 21), 255);
    EXPECT_EQ(alphaAt(layer, 30, 22), 0);
    layer.drawDots({QPointF(40, 40)}, 1, Qt::black);
    EXPECT_EQ(alphaAt(layer, 39, 39), 255);
    EXPECT_EQ(alphaAt(layer, 40, 40), 255);
    EXPECT_EQ(alphaAt(layer, 43, 40), 0);
}

TEST(KeywordGraphEdgeLayer, ManyLinesDrawnTogetherBlendAsIfDrawnOneByOne)
{
    // Enough crossing translucent lines, of two colours, to be drawn in bands on several threads;
    // reading the image after each line draws it alone.
    KeywordGraphEdgeLayer together;
    KeywordGraphEdgeLayer oneByOne;
    together.begin(QSize(300, 300), 1);
    oneByOne.begin(QSize(300, 300), 1);
    for (int i = 0; i < 120; ++i) {
        const QPointF a(i * 2.5, 3 + (i * 37) % 290);
        const QPointF b(297 - (i * 53) % 290, 290 - i * 2.3);
        const QColor color = i % 2 ? QColor(255, 0, 0, 90) : QColor(0, 0, 255, 140);
        together.drawLine(a, b, 1.5, color, i % 3 == 0);
        oneByOne.drawLine(a, b, 1.5, color, i % 3 == 0);
        oneByOne.image();
    }
    EXPECT_EQ(together.image(), oneByOne.image());
}
