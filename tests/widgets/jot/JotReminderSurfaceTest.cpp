#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/jot/JotReminderSurface.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The surface of a 200 x 120 panel of radius 20, painted at scale 1 into a transparent image.
QImage jotSurfaceImage(const JotBarAccentPalette &palette, bool dark)
{
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, 200, 120), 20, 20);
    jotReminderSurfaceBackground(painter, shape, dark, palette);
    return image;
}

} // namespace

TEST(JotReminderSurfaceTest, TranslucentPaletteOnAnOpaqueGroundWithAHighlightAboveTheMiddle)
{
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // A translucent palette still makes an opaque panel: the ground shows through it.
        JotBarAccentPalette palette(u"7E57C2"_s, u"7E57C2"_s, u"7E57C2"_s, dark, false, false);
        ASSERT_LT(palette.backgroundTop.alpha, 1);
        palette.backgroundBottom = palette.backgroundTop;
        const QImage image = jotSurfaceImage(palette, dark);
        EXPECT_EQ(qAlpha(image.pixel(100, 60)), 255);
        EXPECT_EQ(qAlpha(image.pixel(100, 2)), 255);
        // Outside the rounded corner nothing is drawn.
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);

        // With one colour at top and bottom, only the highlight tells the upper half apart; it
        // has faded out by the middle.
        const QColor upper = image.pixelColor(100, 20);
        const QColor middle = image.pixelColor(100, 62);
        const QColor lower = image.pixelColor(100, 100);
        EXPECT_GT(upper.lightnessF(), middle.lightnessF());
        EXPECT_EQ(middle, lower);

        // The border lies inside the edge, in the palette's border over the fill.
        EXPECT_NE(image.pixelColor(100, 0), image.pixelColor(100, 5));
        EXPECT_EQ(image.pixelColor(100, 119).alpha(), 255);
    }
}
