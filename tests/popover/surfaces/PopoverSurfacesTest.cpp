/*
 * Draws the popover's surfaces into images and reads single pixels or region points back, so the
 * expected values are measured colours and shapes. Translucent fills are drawn over white in the
 * light cases and over black in the dark ones, which turns a faint overlay into a number that can
 * be predicted. The cards, dividers and face get their appearance through the palette, while the
 * dimming effect is handed a dark flag.
 */
#include "popover/surfaces/PopoverFaceBackground.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "popover/surfaces/SectionCardView.h"
#include "popover/surfaces/SectionDivider.h"
#include "popover/surfaces/ZoneDimmingEffect.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <gtest/gtest.h>

namespace {

// Allows two and a half 8-bit steps per channel, which leaves room for rounding when translucent
// layers are blended into a premultiplied image.
constexpr double tolerance = 2.5 / 255;

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(30, 30, 32));
    return palette;
}

// `widget` drawn over white.
QImage renderedOverWhite(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the palette's window colour out of the
    // image, so translucent parts blend with the white fill.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void expectColour(const QColor &actual, double red, double green, double blue)
{
    EXPECT_NEAR(actual.redF(), red, tolerance);
    EXPECT_NEAR(actual.greenF(), green, tolerance);
    EXPECT_NEAR(actual.blueF(), blue, tolerance);
}

// A zone that paints one opaque colour.
class SolidZone : public QWidget
{
public:
    SolidZone() { resize(12, 12); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgbF(0.8f, 0.4f, 0.2f));
    }
};

} // namespace

TEST(ZoneDimmingEffect, InactiveZoneFadesAndDarkensOnlyInDarkAppearance)
{
    struct Case
    {
        double amount;
        bool dark;
        double strength;  // the colour's share after fading
        double multiply;  // the grey it is multiplied by
    };
    // Half dimmed lies midway between the ends: strength 1 - 0.39 / 2 = 0.805 and multiply 1 -
    // 0.46 / 2 = 0.77.
    for (const Case &c : {Case{0, false, 1, 1}, Case{0, true, 1, 1}, Case{1, false, 0.61, 1},
                          Case{1, true, 0.61, 0.54}, Case{0.5, true, 0.805, 0.77}}) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.dark ? " dark" : " light"));
        // An effect draws when its widget is drawn as a child, as a zone in the popover is.
        QWidget popover;
        popover.resize(12, 12);
        // On the heap because the popover deletes its children; the zone in turn takes ownership
        // of the effect.
        auto *zone = new SolidZone;
        zone->setParent(&popover);
        auto *effect = new ZoneDimmingEffect;
        effect->setAmount(c.amount);
        effect->setDark(c.dark);
        zone->setGraphicsEffect(effect);
        const QColor pixel = renderedOverWhite(popover).pixelColor(6, 6);
        // Darkening comes before fading over white. For the 0.8 channel fully dimmed in dark: 0.8
        // × 0.54 × 0.61 + 0.39 ≈ 0.654.
        const auto expected = [&](double channel) {
            return channel * c.multiply * c.strength + (1 - c.strength);
        };
        expectColour(pixel, expected(0.8), expected(0.4), expected(0.2));
    }
}

TEST(ZoneDimmingEffect, AmountStaysBetweenActiveAndInactive)
{
    ZoneDimmingEffect effect;
    effect.setAmount(3);
    EXPECT_EQ(effect.amount(), 1);
    // NaN fails every ordered comparison, so a plain range check can let it through; it has to
    // land on 0, the undimmed end.
    effect.setAmount(std::nan(""));
    EXPECT_EQ(effect.amount(), 0);
}

TEST(SectionCardView, FillsFaintlyAndTheTintWashesAndEdgesIt)
{
    SectionCardView card(7);
    card.resize(60, 30);
    // Below the sheen, away from the border: the base fill, then the wash.
    expectColour(renderedOverWhite(card).pixelColor(30, 22), 0.955, 0.955, 0.955);
    card.setTint(QColor(255, 0, 0));
    card.setTinted(true);
    const QImage tinted = renderedOverWhite(card);
    // The wash is one tenth red: the red channel becomes 0.9595 and the other two 0.8595.
    expectColour(tinted.pixelColor(30, 22), 0.955 * 0.9 + 0.1, 0.955 * 0.9, 0.955 * 0.9);
    // The border lies inside the edge: the first column carries it, red-shifted.
    const QColor edge = tinted.pixelColor(0, 15);
    // The wash alone separates red from green by 0.1, so a gap above 0.15 can come only from the
    // tinted border.
    EXPECT_GT(edge.redF() - edge.greenF(), 0.15);

    card.setPalette(darkPalette());
    // The tint colour stays set; switching the flag off must be enough to bring back a neutral
    // grey.
    card.setTinted(false);
    QImage dark(card.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(Qt::black);
    card.render(&dark, QPoint(), QRegion(), QWidget::DrawChildren);
    expectColour(dark.pixelColor(30, 22), 0.07, 0.07, 0.07);
}

TEST(SectionDivider, IsItsThicknessHighAndStopsShortByItsInset)
{
    SectionDivider divider(PopoverSurfaces::insideCloseCard);
    divider.resize(100, divider.sizeHint().height());
    EXPECT_EQ(divider.height(), 1);
    const QImage light = renderedOverWhite(divider);
    // Width 100 with an inset of 12 on both sides paints columns 12 to 87, so 11 and 88 are the
    // nearest columns that stay white.
    expectColour(light.pixelColor(11, 0), 1, 1, 1);
    expectColour(light.pixelColor(12, 0), 0.9, 0.9, 0.9);
    expectColour(light.pixelColor(87, 0), 0.9, 0.9, 0.9);
    expectColour(light.pixelColor(88, 0), 1, 1, 1);

    divider.setPalette(darkPalette());
    QImage dark(divider.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(Qt::black);
    divider.render(&dark, QPoint(), QRegion(), QWidget::DrawChildren);
    expectColour(dark.pixelColor(50, 0), 0.07, 0.07, 0.07);
}

TEST(PopoverFaceBackground, OutlineIsTheFacesRoundedShape)
{
    PopoverFaceBackground face;
    face.resize(392, 500);
    const QRegion mask = TranslucentWindow::regionOf(face.paintedOutline());
    EXPECT_TRUE(mask.contains(QPoint(196, 250)));
    EXPECT_TRUE(mask.contains(QPoint(0, 250)));
    EXPECT_TRUE(mask.contains(QPoint(196, 0)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(391, 499)));
    // Guards the size of the rounding, not just its presence: with a circular corner this point
    // drops out only at a radius of roughly 15.
    EXPECT_FALSE(mask.contains(QPoint(4, 4)));
}

TEST(PopoverFaceBackground, FaceIsOpaqueWithoutBlurAndSeeThroughOverIt)
{
    EXPECT_EQ(PopoverSurfaces::faceMaterial(false, false).alphaF(), 1);
    EXPECT_EQ(PopoverSurfaces::faceMaterial(true, false).alphaF(), 1);
    EXPECT_LT(PopoverSurfaces::faceMaterial(true, true).alphaF(), 1);

    // Light: a black hairline border inside the edge; dark: a white one.
    PopoverFaceBackground face;
    face.resize(120, 80);
    QImage light(face.size(), QImage::Format_ARGB32_Premultiplied);
    light.fill(Qt::transparent);
    face.render(&light, QPoint(), QRegion(), QWidget::DrawChildren);
    // Both samples share a row, so shading that runs from top to bottom cannot account for the
    // difference between edge and middle.
    const QColor middle = light.pixelColor(60, 60);
    const QColor edge = light.pixelColor(0, 60);
    EXPECT_LT(edge.lightnessF(), middle.lightnessF());
    face.setPalette(darkPalette());
    QImage dark(face.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(Qt::transparent);
    face.render(&dark, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_GT(dark.pixelColor(0, 60).lightnessF(), dark.pixelColor(60, 60).lightnessF());
}
