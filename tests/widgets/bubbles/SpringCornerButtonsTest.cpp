/*
 * Paints the corner buttons into small images and reads single pixels back, so shape and color are
 * checked without a window. The buttons are plain values: a test changes their fields and paints
 * again. The last test checks the helper that finds the box of visible pixels in an image.
 */
#include "model/appearance/ColorMath.h"
#include "widgets/bubbles/OpaqueContentRect.h"
#include "widgets/bubbles/SpringRemoveButton.h"
#include "widgets/bubbles/SpringSettingsButton.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

const Rgb buttonAccent{0.1, 0.4, 0.9, 1};
const Rgb buttonInk{1, 1, 1, 1};

// The button painted at 4 pixels a point over a clear 17-point square.
QImage paintedButton(const SpringCornerButton &button)
{
    // 17 points at 4 pixels each make 68, so pixel 34 is the centre, 8.5 points in.
    QImage image(68, 68, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(4, 4);
    button.paint(painter);
    return image;
}

template <typename Button>
Button cornerButton()
{
    Button button;
    button.frame = QRectF(0, 0, 17, 17);
    button.discColor = buttonAccent;
    button.glyphColor = buttonInk;
    return button;
}

// Allows 0.02, about 5 of 255 levels, for rounding in 8-bit premultiplied pixels. Alpha is not
// compared.
void expectNear(const QColor &seen, const Rgb &color)
{
    EXPECT_NEAR(seen.redF(), color.red, 0.02);
    EXPECT_NEAR(seen.greenF(), color.green, 0.02);
    EXPECT_NEAR(seen.blueF(), color.blue, 0.02);
}

} // namespace

TEST(SpringCornerButtonsTest, APressedDiscIsSmallerAndFilledTowardTheGlyph)
{
    SpringRemoveButton button = cornerButton<SpringRemoveButton>();
    // The disc is inset by 0.5 on each side of the 17-point frame, which leaves 16.
    EXPECT_EQ(button.discRect(), QRectF(0.5, 0.5, 16, 16));
    // Between the x's strokes, inside the disc: the accent.
    expectNear(paintedButton(button).pixelColor(34, 12), buttonAccent);
    // Just inside the plain disc's edge, outside the pressed one.
    EXPECT_GT(qAlpha(paintedButton(button).pixel(34, 4)), 200);

    button.pressed = true;
    // Pressing takes 0.9 more off each side: 0.5 + 0.9 = 1.4, and 16 - 1.8 = 14.2.
    EXPECT_EQ(button.discRect(), QRectF(1.4, 1.4, 14.2, 14.2));
    const QImage pressed = paintedButton(button);
    expectNear(pressed.pixelColor(34, 12), ColorMath::blend(buttonAccent, buttonInk, 0.18));
    // Pixel row 3 ends 1 point from the top. The pressed disc starts at 1.4 points, so the row is
    // clear, while the plain disc starts at 0.5.
    EXPECT_EQ(qAlpha(pressed.pixel(34, 3)), 0);
    // The x crosses the centre in the glyph colour.
    expectNear(pressed.pixelColor(34, 34), buttonInk);

    // The button is still pressed here; hidden wins, and nothing at all is painted.
    button.hidden = true;
    EXPECT_EQ(paintedButton(button), [] {
        QImage clear(68, 68, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }());
}

TEST(SpringCornerButtonsTest, TheGearIsCentredOnItsVisiblePixelsAndFollowsTheGlyphColour)
{
    SpringSettingsButton button = cornerButton<SpringSettingsButton>();
    const auto gear = button.gearImage();
    ASSERT_TRUE(gear);
    const QSizeF whole = gear->image.deviceIndependentSize();
    EXPECT_GT(gear->content.width(), 0);
    // The gear's image has clear margins, so its visible box is narrower than the whole. Centring
    // therefore has to use the box.
    EXPECT_LT(gear->content.width(), whole.width());
    EXPECT_NEAR(gear->content.center().x(), whole.width() / 2, 0.25);
    // Row 12 is 22 pixels, or 5.5 points, above the centre, where the gear itself is painted.
    expectNear(paintedButton(button).pixelColor(34, 34 - 22), buttonInk);

    // A new glyph colour makes the gear again, without being told to.
    const Rgb red{0.9, 0.1, 0.1, 1};
    button.glyphColor = red;
    expectNear(paintedButton(button).pixelColor(34, 34 - 22), red);
}

TEST(SpringCornerButtonsTest, OpaqueContentIsTheBoxOfVisiblePixelsOrTheWholeImage)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    // The image is 40 by 20 pixels at ratio 2, and the result is in points: 20 by 10. With no
    // visible pixel the whole image is returned.
    EXPECT_EQ(opaqueContentRect(image), QRectF(0, 0, 20, 10));
    // Nearly clear pixels (alpha 0.05) do not count.
    image.fill(QColor(0, 0, 0, 12));
    EXPECT_EQ(opaqueContentRect(image), QRectF(0, 0, 20, 10));
    image.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so drawing has finished
    // before the image is read.
    QPainter(&image).fillRect(QRectF(3, 2, 4, 5), Qt::black);
    EXPECT_EQ(opaqueContentRect(image), QRectF(3, 2, 4, 5));
    // A null image gives an empty rectangle.
    EXPECT_EQ(opaqueContentRect(QImage()), QRectF());
}
