#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardNode.h"
#include "library/minis/ShapeMini.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/objects/FloatingShape.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

constexpr double shapeStripWidth = 300;

StructuredCardMiniView shapeMini(FloatingShapeKind kind, double width, double height,
                                 double widthFraction)
{
    StructuredCardMiniView mini;
    mini.preview.kind = StructuredCardPreview::Kind::shape;
    mini.preview.shapeKind = kind;
    mini.preview.shapeWidth = width;
    mini.preview.shapeHeight = height;
    mini.preview.shapeWidthFraction = widthFraction;
    mini.preview.shapeColorHex = QStringLiteral("FF0000");
    mini.referenceWidth = shapeStripWidth;
    mini.textColor = Qt::black;
    return mini;
}

// The mini laid out across the strip and painted on white.
QImage paintedShape(const StructuredCardMiniView &mini, int imageHeight = 0)
{
    FakeCardBodyContext context;
    const std::unique_ptr<CardNode> node = ShapeMini::make(mini, context);
    const QSizeF size = node->layout(shapeStripWidth);
    QImage image(int(shapeStripWidth),
                 imageHeight > 0 ? imageHeight : int(std::ceil(size.height())),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    node->paint(painter);
    return image;
}

bool isRed(const QImage &image, int x, int y)
{
    const QColor color = image.pixelColor(x, y);
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

} // namespace

TEST(ShapeMiniTest, TakesTheStripsWidthAndTheShapesHeightWithRoomAboveAndBelow)
{
    FakeCardBodyContext context;
    const auto node = ShapeMini::make(shapeMini(FloatingShapeKind::rectangle, 40, 40, 0), context);
    // Fraction 0 of 300: 15 wide, square, 2 pt above and below.
    EXPECT_EQ(node->layout(shapeStripWidth), QSizeF(shapeStripWidth, 19));
}

TEST(ShapeMiniTest, LandsWhereItsPlaceInTheNotePutsIt)
{
    // 30 × 30 in a 300 strip: 270 pt of free width to move along.
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::rectangle, 40, 40, 0.1);
    const struct
    {
        double sourceX;
        int insideX, outsideX;
    } cases[] = {{0, 15, 45}, {1, 285, 255}, {0.5, 150, 120}, {7, 285, 255}};
    for (const auto &c : cases) {
        mini.preview.sourceX = c.sourceX;
        const QImage image = paintedShape(mini);
        EXPECT_TRUE(isRed(image, c.insideX, 17)) << c.sourceX;
        EXPECT_FALSE(isRed(image, c.outsideX, 17)) << c.sourceX;
    }

    // As wide as the strip: nowhere to move, whatever the place.
    mini = shapeMini(FloatingShapeKind::rectangle, 300, 20, 1);
    mini.preview.sourceX = 1;
    const QImage full = paintedShape(mini);
    EXPECT_TRUE(isRed(full, 1, 10));
    EXPECT_TRUE(isRed(full, 298, 10));
}

TEST(ShapeMiniTest, RotationTurnsItClockwiseAboutItsCentre)
{
    // A 100 × 50 arrow centred at (150, 27), pointing right.
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::arrow, 100, 50, 1.0 / 3);
    mini.preview.sourceX = 0.5;
    const QImage level = paintedShape(mini, 100);
    EXPECT_TRUE(isRed(level, 195, 27));
    EXPECT_FALSE(isRed(level, 150, 70));

    // A quarter turn clockwise points it down: its head, wider than the shaft, lies below the
    // centre.
    mini.preview.shapeRotation = 1.5708;
    const QImage turned = paintedShape(mini, 100);
    EXPECT_FALSE(isRed(turned, 195, 27));
    EXPECT_TRUE(isRed(turned, 150, 70));
    EXPECT_TRUE(isRed(turned, 130, 40));
    EXPECT_FALSE(isRed(turned, 130, 14));

    // A turn that is not a number leaves it level.
    mini.preview.shapeRotation = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(paintedShape(mini, 100), level);
}

TEST(ShapeMiniTest, OutlinesAreStrokedAndFiguresFilled)
{
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::ellipse, 40, 40, 0.2);
    const QImage filled = paintedShape(mini);
    EXPECT_TRUE(isRed(filled, 30, 32));

    // 60 × 60: the outline runs along the frame, the middle stays clear.
    mini.preview.shapeFilled = false;
    const QImage outlined = paintedShape(mini);
    EXPECT_FALSE(isRed(outlined, 30, 32));
    const QColor edge = outlined.pixelColor(30, 2);
    EXPECT_GT(edge.red() - edge.green(), 100);
}

TEST(ShapeMiniTest, WithoutAColourItTakesTheCardsTextColour)
{
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::rectangle, 40, 40, 0.1);
    mini.preview.shapeColorHex.reset();
    mini.textColor = QColor(0, 0, 255);
    EXPECT_EQ(paintedShape(mini).pixelColor(15, 17), QColor(0, 0, 255));
    // No kind draws a rectangle.
    mini.preview.shapeKind.reset();
    EXPECT_EQ(paintedShape(mini).pixelColor(1, 3), QColor(0, 0, 255));
}

TEST(ShapeMiniTest, AFilledShapesLabelContrastsWithIt)
{
    // A black square of 150 with a label of blocks: some of it is drawn in white.
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::rectangle, 40, 40, 0.5);
    mini.preview.shapeColorHex = QStringLiteral("000000");
    mini.preview.shapeText = QStringLiteral("  \u2588\u2588\u2588\u2588 ");
    const QImage image = paintedShape(mini);
    int light = 0;
    for (int y = 2; y < 152; ++y) {
        for (int x = 0; x < 150; ++x)
            light += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 20);
}

TEST(ShapeMiniTest, AStickerShowsTheNotesStickerImageWithOrWithoutItsBorder)
{
    const QString emoji = QStringLiteral("\U0001F600");
    if (EmojiStickerRenderer::stickerImage(emoji, true, 0).isNull())
        GTEST_SKIP() << "no font here draws the emoji";
    StructuredCardMiniView mini = shapeMini(FloatingShapeKind::emoji, 80, 80, 0.4);
    mini.preview.shapeText = emoji;
    mini.preview.shapeColorHex.reset();
    const QImage bordered = paintedShape(mini);
    mini.preview.shapeStickerBorderEnabled = false;
    const QImage bare = paintedShape(mini);
    EXPECT_NE(bordered, bare) << "the border is the sticker's own";
    // Not the text fallback, which draws the glyph in the card's black text colour.
    int coloured = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x)
            coloured += bare.pixelColor(x, y).saturation() > 80 ? 1 : 0;
    }
    EXPECT_GT(coloured, 50);
}
