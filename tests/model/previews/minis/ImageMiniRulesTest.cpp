/*
 * Checks the picture rules of a small image preview: its aspect ratio, its outline and the part of
 * the picture that fills a frame. Each function returns plain values for the caller to draw with,
 * so no image has to be loaded.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/ImageMiniRules.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ImageMiniRulesTest, AspectDefaultsToFourThirdsAndIsNeverBelowAFifth)
{
    StructuredCardPreview preview;
    EXPECT_DOUBLE_EQ(ImageMiniRules::aspect(preview), 4.0 / 3.0);
    preview.mediaAspect = 0.1;
    EXPECT_DOUBLE_EQ(ImageMiniRules::aspect(preview), 0.2);
    // NaN ends at the lower bound of 0.2, not at the 4:3 default, which is for an absent aspect.
    preview.mediaAspect = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(ImageMiniRules::aspect(preview), 0.2);
    preview.mediaAspect = 2.5;
    EXPECT_DOUBLE_EQ(ImageMiniRules::aspect(preview), 2.5);
}

TEST(ImageMiniRulesTest, OutlinedImagesGetTheFullAccentAndAWiderLine)
{
    StructuredCardPreview preview;
    const Rgb accent{0.2, 0.4, 0.6, 1};
    // The plain outline is a faint hairline, the accent at alpha 0.14 and 0.75 wide.
    EXPECT_EQ(ImageMiniRules::outline(preview, accent),
              (ImageMiniRules::MediaOutline{accent.withAlpha(0.14), 0.75}));
    preview.mediaIsOutlined = true;
    EXPECT_EQ(ImageMiniRules::outline(preview, accent),
              (ImageMiniRules::MediaOutline{accent, 1.5}));
}

// The result is in the picture's own coordinates. For 200 by 100 in a square, the height of 100
// stays and (200 - 100) / 2 = 50 is cut from each side. For 100 by 400 in a 2:1 frame, 50 of the
// height stays, starting at 175.
TEST(ImageMiniRulesTest, FillCropCutsTheLongerSideAroundTheCentre)
{
    // A wide picture in a square keeps its full height.
    EXPECT_EQ(ImageMiniRules::fillCrop({200, 100}, {28, 28}), QRectF(50, 0, 100, 100));
    // A tall picture in a wide frame keeps its full width.
    EXPECT_EQ(ImageMiniRules::fillCrop({100, 400}, {100, 50}), QRectF(0, 175, 100, 50));
    // An empty picture or frame has no usable ratio, so the crop is empty.
    EXPECT_TRUE(ImageMiniRules::fillCrop({0, 0}, {28, 28}).isEmpty());
    EXPECT_TRUE(ImageMiniRules::fillCrop({10, 10}, {0, 28}).isEmpty());
}
