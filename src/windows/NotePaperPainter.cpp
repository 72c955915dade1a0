/*
 * Paints a note's paper, its border and its shadow, all from the same rounded outline.
 * paintSurface() clips to that outline and fills plain rectangles in layers, and paintChrome()
 * strokes lines inside it. The shadow takes two steps: shadowMask() draws and blurs the outline as
 * alpha, which depends only on size and pixel ratio, and paintShadow() colours that mask, so one
 * mask can serve different tints and opacities. The painting functions leave the caller's painter
 * state as they found it.
 */
#include "windows/NotePaperPainter.h"

#include "windows/ContinuousRoundedRect.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace NotePaperPainter {
namespace {

constexpr double radius = PaperStyle::cornerRadius;

QColor withAlpha(const Rgb &color, double alpha)
{
    // Callers may pass products outside 0 to 1; they are limited here.
    return color.withAlpha(std::clamp(alpha, 0.0, 1.0)).toQColor();
}

QColor white(double alpha)
{
    return withAlpha({1, 1, 1, 1}, alpha);
}

QPainterPath paperShape(const QRectF &bounds, double inset = 0)
{
    // The radius shrinks with the inset, so inner outlines run parallel to the outer one, and it
    // stops at 0 for large insets.
    return continuousRoundedRect(bounds.adjusted(inset, inset, -inset, -inset),
                                 std::max(0.0, radius - inset));
}

// A line of `width` drawn wholly inside the shape inset by `inset`.
void innerStroke(QPainter &painter, const QRectF &bounds, double inset, double width,
                 const QBrush &brush)
{
    QPen pen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, hence the half width: inset 1.1 and width 0.95 put the path
    // at 1.575 and the line covers 1.1 to 2.05.
    painter.drawPath(paperShape(bounds, inset + width / 2));
}

QLinearGradient verticalGradient(const QRectF &area)
{
    return QLinearGradient(area.center().x(), area.top(), area.center().x(), area.bottom());
}

QLinearGradient diagonalGradient(const QRectF &area)
{
    return QLinearGradient(area.topLeft(), area.bottomRight());
}

void paintGradientPaper(QPainter &painter, const QRectF &bounds, const Rgb &top,
                        const Rgb &bottom, double x)
{
    QLinearGradient fill = verticalGradient(bounds);
    fill.setColorAt(0, withAlpha(top, x));
    fill.setColorAt(1, withAlpha(bottom, x));
    painter.fillRect(bounds, fill);
}

void paintGlassPaper(QPainter &painter, const QRectF &bounds, const Rgb &top, const Rgb &bottom,
                     double x)
{
    // The paper opacity acts on this base alone, from 0.1 at 0 to 0.18 at 1. The tint and
    // highlight below keep fixed strengths, so glass stays visible at opacity 0.
    painter.fillRect(bounds, white(0.1 + 0.08 * x));
    QLinearGradient tint = diagonalGradient(bounds);
    tint.setColorAt(0, white(0.28));
    tint.setColorAt(0.28, withAlpha(top, 0.16));
    tint.setColorAt(0.72, withAlpha(bottom, 0.08));
    tint.setColorAt(1, white(0.04));
    painter.fillRect(bounds, tint);

    const QRectF highlightArea(bounds.left(), bounds.top(), bounds.width(),
                               std::min(86.0, bounds.height()));
    QLinearGradient highlight = diagonalGradient(highlightArea);
    highlight.setColorAt(0, white(0.34));
    highlight.setColorAt(0.5, white(0.05));
    highlight.setColorAt(1, Qt::transparent);
    painter.save();
    // Screen can only lighten what is below. The restore matters, as the edge overlays painted
    // next need the previous mode.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(highlightArea, highlight);
    painter.restore();
}

void paintEdgeOverlays(QPainter &painter, const QRectF &bounds, const StickySurfaceStyle &style,
                       double x)
{
    if (style.hasTopSheen()) {
        const QRectF sheenArea(bounds.left(), bounds.top(), bounds.width(),
                               std::min(16.0, bounds.height()));
        QLinearGradient sheen = verticalGradient(sheenArea);
        sheen.setColorAt(0, white(0.1 * x));
        sheen.setColorAt(0.5, white(0.03 * x));
        sheen.setColorAt(1, Qt::transparent);
        painter.fillRect(sheenArea, sheen);
    }
    // On paper lower than 20 the band shrinks to the full height instead of starting above the top
    // edge.
    const double shadeHeight = std::min(20.0, bounds.height());
    const QRectF shadeArea(bounds.left(), bounds.bottom() - shadeHeight, bounds.width(),
                           shadeHeight);
    QLinearGradient shade = verticalGradient(shadeArea);
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(1, withAlpha({0, 0, 0, 1}, 0.03 * x));
    painter.fillRect(shadeArea, shade);
}

// Three box blurs approximate a Gaussian; alpha only.
void boxBlurAlpha(QImage &image, int boxRadius)
{
    if (boxRadius <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    // One buffer long enough for both rows and columns.
    QList<int> line(std::max(width, height));
    const auto blurLine = [&](auto read, auto write, int length) {
        // The line is copied first, because writing replaces pixels that later windows still have
        // to read.
        for (int i = 0; i < length; ++i)
            line[i] = read(i);
        int sum = 0;
        const int window = 2 * boxRadius + 1;
        // Sums the window around pixel 0. Places outside the line count as 0 while the divisor
        // stays the full window, so the alpha fades towards the image edges.
        for (int i = -boxRadius; i <= boxRadius; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            write(i, sum / window);
            const int leaving = i - boxRadius;
            const int entering = i + boxRadius + 1;
            sum -= (leaving >= 0 && leaving < length) ? line[leaving] : 0;
            sum += (entering >= 0 && entering < length) ? line[entering] : 0;
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            // Indexing by pixel works because the format has one byte per pixel; an image of
            // another format must not be passed in.
            uchar *row = image.scanLine(y);
            blurLine([&](int i) { return int(row[i]); },
                     [&](int i, int v) { row[i] = uchar(v); }, width);
        }
        // Blurring the columns after the rows gives the same spread as a square box at far less
        // cost.
        for (int x = 0; x < width; ++x) {
            blurLine([&](int i) { return int(image.scanLine(i)[x]); },
                     [&](int i, int v) { image.scanLine(i)[x] = uchar(v); }, height);
        }
    }
}

} // namespace

void paintSurface(QPainter &painter, const QRectF &bounds, const StickySurfaceStyle &style)
{
    const Rgb top = PaperStyle::colorFromHex(style.topHex);
    const Rgb bottom = PaperStyle::colorFromHex(style.bottomHex);
    const double x = style.paperOpacity();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller has already set. The layers below are plain rectangles
    // and get their rounded corners from this clip.
    painter.setClipPath(paperShape(bounds), Qt::IntersectClip);
    if (style.layers() == PaperStyle::Layers::Glass)
        paintGlassPaper(painter, bounds, top, bottom, x);
    else
        paintGradientPaper(painter, bounds, top, bottom, x);
    paintEdgeOverlays(painter, bounds, style, x);
    painter.restore();
}

void paintChrome(QPainter &painter, const QRectF &bounds, const NoteChromeStyle &style)
{
    // NaN would pass through std::clamp unchanged, so a non-finite opacity becomes 1 here. Finite
    // values out of range are limited later by withAlpha().
    const double o = std::isfinite(style.opacity) ? style.opacity : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (style.glassBorder) {
        QLinearGradient edge = diagonalGradient(bounds);
        edge.setColorAt(0, white(0.92 * o));
        edge.setColorAt(1.0 / 3, withAlpha(PaperStyle::colorFromHex(u"A9D7F5"), 0.48 * o));
        edge.setColorAt(2.0 / 3, withAlpha(PaperStyle::colorFromHex(u"365E7B"), 0.34 * o));
        edge.setColorAt(1, white(0.68 * o));
        innerStroke(painter, bounds, 0, 1.35, edge);
        // The first line ends at 1.35, so this one, from 1.55 to 2.35, leaves a gap of 0.2 between
        // them.
        innerStroke(painter, bounds, 1.55, 0.8, white(0.42 * o));
    } else if (style.flatBorder) {
        innerStroke(painter, bounds, 0, 1.5, withAlpha(style.edgeTint, o));
    } else {
        innerStroke(painter, bounds, 0, 1.35, withAlpha(style.edgeTint, 0.52 * o));
        // Starts at 1.1, so it overlaps the inner 0.25 of the line above.
        innerStroke(painter, bounds, 1.1, 0.95, white(0.14 * o));
    }
    painter.restore();
}

QImage shadowMask(const QSize &pixelSize, double devicePixelRatio)
{
    QImage mask(pixelSize, QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, and the shape does not cover its corners.
    mask.fill(0);
    // An empty size gives a null image, which paintShadow() skips.
    if (pixelSize.isEmpty())
        return mask;
    {
        // The inner block ends the painter before the blur writes to the pixels directly.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawing is in logical units, so the corner radius matches the paper's at any pixel
        // ratio.
        painter.scale(devicePixelRatio, devicePixelRatio);
        const QRectF bounds(0, 0, pixelSize.width() / devicePixelRatio,
                            pixelSize.height() / devicePixelRatio);
        painter.fillPath(paperShape(bounds), Qt::black);
    }
    // A shadow radius r is a Gaussian of about r / 2 standard deviation.
    boxBlurAlpha(mask, int(std::lround(NoteShadowStyle::blurRadius * devicePixelRatio / 2)));
    return mask;
}

void paintShadow(QPainter &painter, const QRectF &bounds, const NoteShadowStyle &style,
                 const QImage &blurredMask, double contentAlpha)
{
    if (!style.enabled || blurredMask.isNull())
        return;
    // With style opacity 1 and content at 0.5 the shadow gets 0.16 × 1 × 0.5 = 0.08, so it fades
    // along with the content.
    const double alpha = 0.16 * style.opacity * std::clamp(contentAlpha, 0.0, 1.0);
    // Written as a negation so that NaN returns here too.
    if (!(alpha > 0))
        return;
    QImage tinted(blurredMask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(withAlpha(style.edgeTint, alpha));
    {
        QPainter tint(&tinted);
        // DestinationIn keeps the fill colour and multiplies its alpha by the mask's, so the even
        // fill takes on the blurred shape.
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, blurredMask);
    }
    tinted.setDevicePixelRatio(blurredMask.devicePixelRatio());
    // The image is scaled to the target rectangle, so the shadow has the size of the bounds
    // whatever the mask's pixel size.
    painter.drawImage(bounds.translated(0, NoteShadowStyle::downwardOffset), tinted);
}

} // namespace NotePaperPainter
