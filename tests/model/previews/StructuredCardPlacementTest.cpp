#include "model/previews/StructuredCardPlacement.h"

#include <gtest/gtest.h>
#include <limits>

using namespace StructuredCardPlacement;
using Edge = StructuredCardPreview::SideTextEdge;

TEST(StructuredCardPlacementTest, FractionsOfTheColumn)
{
    EXPECT_EQ(columnWidth(442), 400);
    EXPECT_EQ(columnWidth(30), 1);

    // Wider than the column: full width from the left edge.
    EXPECT_EQ(columnPlacement(Rect(300, 0, 500, 40), 400), (ColumnPlacement{40, 0, 1}));
    const ColumnPlacement inside = columnPlacement(Rect(300, 10, 80, 20), 400);
    EXPECT_DOUBLE_EQ(inside.sourceWidthFraction, 0.2);
    EXPECT_DOUBLE_EQ(inside.sourceLeftFraction, 0.75);
    EXPECT_EQ(columnPlacement(std::nullopt, 400), ColumnPlacement{});

    // A 300-wide image at the column's left edge, and one pushed past its right edge: the left
    // fraction stops at 1 less the width fraction.
    EXPECT_DOUBLE_EQ(centreFraction(columnPlacement(Rect(0, 0, 300, 100), 400)), 0.375);
    EXPECT_DOUBLE_EQ(centreFraction(columnPlacement(Rect(279, 0, 300, 100), 400)), 0.625);

    EXPECT_EQ(fraction(std::numeric_limits<double>::quiet_NaN(), 400), 0);
    EXPECT_EQ(fraction(-5, 400), 0);
    EXPECT_EQ(fraction(50, 0), 1);
}

TEST(StructuredCardPlacementTest, SideOfTheText)
{
    EXPECT_EQ(sideTextEdge(Rect(10, 0, 100, 50), 400), Edge::leading);
    EXPECT_EQ(sideTextEdge(Rect(0, 0, 100, 50), 400), Edge::trailing);
    EXPECT_EQ(sideTextEdge(Rect(0, 0, 400, 50), 400), std::nullopt);
}

TEST(StructuredCardPreviewTest, VideoURLOnlyForVideoFrames)
{
    const QString path = QStringLiteral("/tmp/clip.mov");
    StructuredCardPreview video;
    video.kind = StructuredCardPreview::Kind::video;
    EXPECT_FALSE(video.videoURL()); // audio only: no picture
    video.thumbnailSource = FullPictureThumbnailSource::floatingVideo(QUuid::createUuid(), path);
    EXPECT_EQ(video.videoURL(), QUrl::fromLocalFile(path));

    StructuredCardPreview image = video;
    image.kind = StructuredCardPreview::Kind::image;
    EXPECT_FALSE(image.videoURL());
    video.thumbnailSource = FullPictureThumbnailSource::fileImage(QUuid::createUuid(), path);
    EXPECT_FALSE(video.videoURL());
}
