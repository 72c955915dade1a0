#include "TestValues.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "windows/window/NotePaperPainter.h"
#include "windows/window/PaperStyle.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

QImage render(const QSize &size, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Channel distance between a pixel and an expected colour blended over transparency.
int distance(QRgb pixel, const QColor &expected)
{
    const QColor actual = QColor::fromRgba(pixel);
    return std::max(
        {std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
         std::abs(actual.blue() - expected.blue()), std::abs(actual.alpha() - expected.alpha())});
}

} // namespace

TEST(PaperStyleTest, BlurStrengthFollowsTheOpacityTable)
{
    const struct
    {
        double x;
        double b;
    } table[] = {{0, 1},        {0.25, 0.949}, {0.5, 0.861}, {0.75, 0.671}, {0.9, 0.398},
                 {0.95, 0.228}, {0.99, 0.031}, {0.995, 0},   {1, 0}};
    for (const auto &row : table)
        EXPECT_NEAR(PaperStyle::backdropBlurStrength(row.x, false), row.b, 0.001) << row.x;
    EXPECT_EQ(PaperStyle::backdropBlurStrength(0.3, true), 0);
    EXPECT_EQ(PaperStyle::backdropBlurStrength(notANumber, false), 0);
}

TEST(PaperStyleTest, OpacityAndLayerChoice)
{
    EXPECT_EQ(PaperStyle::paperOpacity(notANumber, false), 1);
    EXPECT_EQ(PaperStyle::paperOpacity(infinity, false), 1);
    EXPECT_EQ(PaperStyle::paperOpacity(0.4, true), 1);
    EXPECT_EQ(PaperStyle::paperOpacity(1.7, false), 1);
    EXPECT_EQ(PaperStyle::paperOpacity(-2, false), 0);

    using Layers = PaperStyle::Layers;
    const auto layers = [](double opacity, bool glass, bool reduce) {
        return StickySurfaceStyle{u"FCF098"_qs, u"F2E688"_qs, opacity, glass, reduce}.layers();
    };
    EXPECT_EQ(layers(1, false, false), Layers::Opaque);
    EXPECT_EQ(layers(0.995, false, false), Layers::Opaque);
    EXPECT_EQ(layers(0.99, false, false), Layers::Translucent);
    EXPECT_EQ(layers(0, false, false), Layers::Translucent);
    EXPECT_EQ(layers(notANumber, false, false), Layers::Opaque);
    EXPECT_EQ(layers(1, true, false), Layers::Glass);
    // Reduce transparency: glass falls back to the opaque gradient.
    EXPECT_EQ(layers(0.3, true, true), Layers::Opaque);
}

TEST(PaperStyleTest, TopSheenOnlyOnLightTopsWithoutGlass)
{
    const auto sheen = [](const char16_t *top, bool glass) {
        return StickySurfaceStyle{QString::fromUtf16(top), u"000000"_qs, 1, glass, false}
            .hasTopSheen();
    };
    EXPECT_TRUE(sheen(u"FCF098", false));
    EXPECT_TRUE(sheen(u"#FFF", false)); // unreadable: mid grey counts as light
    EXPECT_FALSE(sheen(u"000000", false));
    EXPECT_FALSE(sheen(u"2E3440", false));
    EXPECT_FALSE(sheen(u"FFFFFF", true));
}

TEST(PaperStyleTest, ContinuousCornersStayInsideTheCircularCorner)
{
    const QRectF rect(0, 0, 200, 300);
    const QPainterPath path = continuousRoundedRect(rect, 22);
    EXPECT_EQ(path.boundingRect(), rect);
    // The corner pixel is outside; the centre and the mid-edges are inside.
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    EXPECT_TRUE(path.contains(QPointF(100, 150)));
    EXPECT_TRUE(path.contains(QPointF(100, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(0.5, 150)));
    // Unlike a circular arc of the same radius, the curve starts further along the edge.
    QPainterPath circular;
    circular.addRoundedRect(rect, 22, 22);
    EXPECT_TRUE(circular.contains(QPointF(1.2, 15)));
    EXPECT_FALSE(path.contains(QPointF(1.2, 15)));
    // Tiny rectangles still get a closed shape.
    EXPECT_EQ(continuousRoundedRect(QRectF(0, 0, 10, 6), 22).boundingRect(), QRectF(0, 0, 10, 6));
    EXPECT_TRUE(continuousRoundedRect(QRectF(0, 0, 0, 6), 22).isEmpty());
}

TEST(PaperStyleTest, OpaquePaperIsTheTopToBottomGradient)
{
    const StickySurfaceStyle style{u"FCF098"_qs, u"F2E688"_qs, 1, false, false};
    const QImage image = render({200, 300}, [&](QPainter &p, const QRectF &r) {
        NotePaperPainter::paintSurface(p, r, style);
    });
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corner is transparent";
    // Under the 16-point sheen and above the 20-point shade the gradient is exact.
    EXPECT_LE(distance(image.pixel(100, 20), QColor(0xFC, 0xF0, 0x98).darker(100)), 2);
    EXPECT_LE(distance(image.pixel(100, 279), QColor(0xF2, 0xE6, 0x88)), 3);
    // The sheen lightens the very top row.
    EXPECT_GT(qRed(image.pixel(100, 0)) + qGreen(image.pixel(100, 0)) + qBlue(image.pixel(100, 0)),
              0xFC + 0xF0 + 0x98);
}

TEST(PaperStyleTest, TranslucentPaperScalesItsAlphaAndEdgesScaleWithIt)
{
    const StickySurfaceStyle half{u"2E3440"_qs, u"2E3440"_qs, 0.5, false, false};
    const QImage image = render({200, 300}, [&](QPainter &p, const QRectF &r) {
        NotePaperPainter::paintSurface(p, r, half);
    });
    EXPECT_NEAR(qAlpha(image.pixel(100, 150)), 128, 1);

    const StickySurfaceStyle clear{u"FCF098"_qs, u"F2E688"_qs, 0, false, false};
    const QImage invisible = render({200, 300}, [&](QPainter &p, const QRectF &r) {
        NotePaperPainter::paintSurface(p, r, clear);
    });
    for (QPoint point : {QPoint(100, 0), QPoint(100, 150), QPoint(100, 299)})
        EXPECT_EQ(qAlpha(invisible.pixel(point)), 0);
}

TEST(PaperStyleTest, BorderCasesDrawTheirOwnLines)
{
    const Rgb tint = Rgb::fromBytes(0x20, 0x40, 0xC0);
    const auto edgePixel = [&](const NoteChromeStyle &style) {
        const QImage image = render({200, 300}, [&](QPainter &p, const QRectF &r) {
            NotePaperPainter::paintChrome(p, r, style);
        });
        EXPECT_EQ(qAlpha(image.pixel(100, 150)), 0) << "the border leaves the middle alone";
        return QColor::fromRgba(image.pixel(100, 0));
    };
    const QColor flat = edgePixel({tint, 1, true, false});
    EXPECT_EQ(flat.alpha(), 255);
    EXPECT_LE(distance(flat.rgba(), QColor(0x20, 0x40, 0xC0)), 1);
    EXPECT_NEAR(edgePixel({tint, 1, false, false}).alpha(), 0.52 * 255, 2);
    EXPECT_NEAR(edgePixel({tint, 0.5, true, false}).alpha(), 0.5 * 255, 2);
    // Glass wins over the flat line: its edge ignores the tint.
    EXPECT_GT(edgePixel({tint, 1, true, true}).red(), 100);
}

TEST(PaperStyleTest, ShadowSitsBelowAndCanBeSwitchedOff)
{
    const QImage mask = NotePaperPainter::shadowMask({100, 100}, 1);
    EXPECT_GT(qAlpha(mask.pixel(50, 50)), 250);
    EXPECT_LT(qAlpha(mask.pixel(50, 99)), 200) << "the edge is softened";
    const Rgb tint = Rgb::fromBytes(0, 0, 0);
    const auto shadowAlphaAt = [&](bool enabled, QPoint point) {
        const QImage image = render({100, 104}, [&](QPainter &p, const QRectF &) {
            NotePaperPainter::paintShadow(p, QRectF(0, 0, 100, 100), {tint, 1, enabled}, mask, 1);
        });
        return qAlpha(image.pixel(point));
    };
    EXPECT_NEAR(shadowAlphaAt(true, {50, 50}), 0.16 * 255, 2);
    EXPECT_GT(shadowAlphaAt(true, {50, 100}), 0) << "offset one point down";
    EXPECT_EQ(shadowAlphaAt(false, {50, 50}), 0);
}

namespace {

// The note drawn from what is kept, on a painter moved by whole pixels, scaled as a pressed
// note is, faded or set to another composition, against its layers drawn one by one.
void expectKeptNoteIsItsLayers(const QSize &size, const NotePaperLayers &layers)
{
    const auto moved = [](QPainter &p) {
        p.translate(7, 5);
    };
    const auto pressed = [&size](QPainter &p) {
        p.translate(size.width() / 2, size.height() / 2);
        p.scale(0.96, 0.96);
        p.translate(-size.width() / 2, -size.height() / 2);
    };
    const QImage layered = render(size, [&](QPainter &p, const QRectF &r) {
        p.setRenderHint(QPainter::Antialiasing);
        NotePaperPainter::paintShadow(p, r, layers.shadow, NotePaperPainter::shadowMask(size, 1),
                                      layers.surface.paperOpacity());
        NotePaperPainter::paintSurface(p, r, layers.surface);
        NotePaperPainter::paintChrome(p, r, layers.chrome);
    });
    // Where a fill would not give the copied pixels: a faded painter, another composition.
    const auto faded = [](QPainter &p) {
        p.setOpacity(0.5);
    };
    const auto multiplied = [](QPainter &p) {
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
    };
    for (const std::function<void(QPainter &)> &place :
         std::initializer_list<std::function<void(QPainter &)>>{[](QPainter &) {}, moved, pressed,
                                                                faded, multiplied}) {
        const QImage expected = render(size, [&](QPainter &p, const QRectF &) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            place(p);
            p.drawImage(0, 0, layered);
        });
        const QImage kept = render(size, [&](QPainter &p, const QRectF &) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            place(p);
            NotePaperPainter::drawNote(p, size, 1, layers);
        });
        EXPECT_EQ(kept, expected) << size.width() << "x" << size.height();
    }
}

} // namespace

// A note drawn from what is kept is its layers drawn one by one, whether its middle is kept as
// one column (plain paper, partly clear or opaque, an outline lit from the top) or the whole
// image is (glass, a ring of colours), on a painter moved, scaled, faded or set to another
// composition, from a paper narrower than the kept one's drawing to a wide one; each size
// and style is drawn once.
TEST(PaperStyleTest, TheKeptNoteIsTheLayersDrawnOnceForEachSizeAndStyle)
{
    const Rgb tint = Rgb::fromBytes(0x20, 0x40, 0xC0);
    const NotePaperLayers plain{
        {u"FCF098"_qs, u"F2E688"_qs, 0.8, false, false}, {tint, 1, false, false}, {tint, 1, true}};
    NotePaperLayers opaque = plain;
    opaque.surface.opacity = 1;
    NotePaperLayers glass = plain;
    glass.surface.isGlass = true;
    glass.chrome.glassBorder = true;
    NotePaperLayers ring = plain;
    NoteOutlineEffect outline;
    outline.colors = {u"FF0000"_qs, u"00FF00"_qs};
    outline.glowRadius = 6;
    outline.glowOpacity = 0.5;
    ring.chrome.outlineEffect = outline;
    NotePaperLayers litFromTop = ring;
    litFromTop.chrome.outlineEffect->lightFromTop = true;
    const QSize size(200, 300);
    for (const QSize &drawn : {QSize(120, 90), size, QSize(161, 90), QSize(733, 517)}) {
        for (const NotePaperLayers &layers : {plain, opaque, glass, ring, litFromTop})
            expectKeptNoteIsItsLayers(drawn, layers);
    }

    // Kept once: a plain paper in under half the bytes of its whole image (its edges), glass whole.
    const qint64 wholeBytes = qint64(size.width()) * (size.height() + 1) * 4;
    const auto keptGrowth = [&](const NotePaperLayers &layers) {
        const qint64 before = NotePaperPainter::keptNoteImageBytes();
        render(size + QSize(0, 1), [&](QPainter &p, const QRectF &) {
            NotePaperPainter::drawNote(p, size + QSize(0, 1), 1, layers);
        });
        return NotePaperPainter::keptNoteImageBytes() - before;
    };
    EXPECT_LT(keptGrowth(plain), wholeBytes / 2);
    EXPECT_EQ(keptGrowth(plain), 0);
    EXPECT_EQ(keptGrowth(glass), wholeBytes);
}

TEST(PaperStyleTest, OutlineEffectDrawsItsColoursAndGivesWayToGlass)
{
    const Rgb tint = Rgb::fromBytes(0x20, 0x40, 0xC0);
    NoteOutlineEffect ring;
    ring.colors = {u"FF0000"_qs};
    ring.lineWidth = 2;
    ring.glowRadius = 6;
    ring.glowOpacity = 0.5;
    ring.glowLineWidth = 3;
    ring.glowInset = 1;
    const auto edge = [&](const NoteChromeStyle &style, QPoint at) {
        const QImage image = render({200, 300}, [&](QPainter &p, const QRectF &r) {
            NotePaperPainter::paintChrome(p, r, style);
        });
        return QColor::fromRgba(image.pixel(at));
    };
    // One colour without lightFromTop: an angular sweep from red to red, a solid ring.
    for (QPoint at : {QPoint(100, 0), QPoint(0, 150), QPoint(199, 150), QPoint(100, 299)}) {
        const QColor pixel = edge({tint, 1, false, false, ring}, at);
        EXPECT_EQ(pixel.alpha(), 255);
        EXPECT_LE(distance(pixel.rgba(), Qt::red), 1);
    }
    NoteOutlineEffect vertical = ring;
    vertical.colors = {u"FF0000"_qs, u"0000FF"_qs};
    vertical.lightFromTop = true;
    EXPECT_GT(edge({tint, 1, false, false, vertical}, {100, 0}).red(), 200);
    EXPECT_GT(edge({tint, 1, false, false, vertical}, {100, 299}).blue(), 200);

    NoteOutlineEffect empty = ring;
    empty.colors.clear();
    EXPECT_EQ(edge({tint, 1, true, false, empty}, {100, 0}).rgba(),
              edge({tint, 1, true, false, std::nullopt}, {100, 0}).rgba());
    EXPECT_EQ(edge({tint, 1, false, true, ring}, {100, 0}).rgba(),
              edge({tint, 1, false, true, std::nullopt}, {100, 0}).rgba());
}
