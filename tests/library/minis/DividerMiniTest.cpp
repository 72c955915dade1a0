/*
 * Checks where a divider mini draws its line and how dark it is, by painting the node on a white
 * strip and reading single pixels. Both tests fill a mini by hand and pass it to one helper, which
 * builds, lays out and paints the node, so what they judge is the finished picture.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardNode.h"
#include "library/minis/DividerMini.h"
#include "library/minis/StructuredCardMiniView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

QImage paintedDivider(const StructuredCardMiniView &mini, QSizeF *size = nullptr)
{
    FakeCardBodyContext context;
    const std::unique_ptr<CardNode> node = DividerMini::make(mini, context);
    const QSizeF taken = node->layout(300);
    if (size)
        *size = taken;
    QImage image(300, 14, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    node->paint(painter);
    return image;
}

} // namespace

TEST(DividerMiniTest, AFaintRuleAtItsPlaceFadingAtBothEnds)
{
    StructuredCardMiniView mini;
    mini.preview.kind = StructuredCardPreview::Kind::divider;
    // A third of 300 pt is 100 pt. Centred on 0, half of it would fall outside the strip, so the
    // line is expected to shift inward and cover 0 to 100.
    mini.preview.dividerWidthFraction = 1.0 / 3;
    mini.preview.dividerCenterFraction = 0;
    mini.textColor = Qt::black;

    QSizeF size;
    const QImage image = paintedDivider(mini, &size);
    // 8 pt high with 3 pt above and below; the line at 100 pt from the leading edge.
    EXPECT_EQ(size, QSizeF(300, 14));
    const int middle = image.pixelColor(50, 7).lightness();
    // The text colour at 0.2 over white.
    EXPECT_NEAR(middle, 204, 3);
    EXPECT_GT(image.pixelColor(0, 7).lightness(), middle + 20);
    EXPECT_GT(image.pixelColor(99, 7).lightness(), middle + 20);
    EXPECT_EQ(image.pixelColor(150, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 3), QColor(Qt::white));
}

TEST(DividerMiniTest, WithoutALengthItSpansTheStrip)
{
    StructuredCardMiniView mini;
    mini.preview.kind = StructuredCardPreview::Kind::divider;
    // Without a width fraction the centre must not matter: the pixels 30 pt in from either end are
    // both dark, although 0.9 alone would put the centre at 270.
    mini.preview.dividerCenterFraction = 0.9;
    mini.textColor = Qt::black;
    const QImage image = paintedDivider(mini);
    EXPECT_LT(image.pixelColor(30, 7).lightness(), 230);
    EXPECT_LT(image.pixelColor(270, 7).lightness(), 230);
}
