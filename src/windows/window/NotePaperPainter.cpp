#include "windows/window/NotePaperPainter.h"

#include "model/appearance/ColorMath.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <cstring>
#include <utility>

namespace NotePaperPainter {
namespace {

constexpr double radius = PaperStyle::cornerRadius;

QColor withAlpha(const Rgb &color, double alpha)
{
    return color.withAlpha(std::clamp(alpha, 0.0, 1.0)).toQColor();
}

QColor white(double alpha)
{
    return withAlpha({1, 1, 1, 1}, alpha);
}

QPainterPath paperShape(const QRectF &bounds, double inset = 0)
{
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

void paintGradientPaper(QPainter &painter, const QRectF &bounds, const Rgb &top, const Rgb &bottom,
                        double x)
{
    QLinearGradient fill = verticalGradient(bounds);
    fill.setColorAt(0, withAlpha(top, x));
    fill.setColorAt(1, withAlpha(bottom, x));
    painter.fillRect(bounds, fill);
}

void paintGlassPaper(QPainter &painter, const QRectF &bounds, const Rgb &top, const Rgb &bottom,
                     double x)
{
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
    const double shadeHeight = std::min(20.0, bounds.height());
    const QRectF shadeArea(bounds.left(), bounds.bottom() - shadeHeight, bounds.width(),
                           shadeHeight);
    QLinearGradient shade = verticalGradient(shadeArea);
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(1, withAlpha({0, 0, 0, 1}, 0.03 * x));
    painter.fillRect(shadeArea, shade);
}

// Three box blurs approximate a Gaussian. Works on every byte of each pixel, so it serves
// alpha masks and premultiplied colour alike. Columns are blurred a row at a time, with a sum
// per column, and a row the same as the one before it takes that one's result: the paper's
// long plain middle costs little more than a copy, along its rows and down its columns.
void boxBlur(QImage &image, int boxRadius)
{
    if (boxRadius <= 0 || image.isNull())
        return;
    const int channels = image.depth() / 8;
    const int width = image.width();
    const int height = image.height();
    const int window = 2 * boxRadius + 1;
    // The sum of a window of bytes divided by its length, looked up.
    QByteArray quotientTable(255 * window + 1, Qt::Uninitialized);
    for (int sum = 0; sum < quotientTable.size(); ++sum)
        quotientTable[sum] = char(sum / window);
    const auto *quotient = reinterpret_cast<const uchar *>(quotientTable.constData());
    uchar *const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int rowBytes = width * channels;
    // Indexed through plain pointers: the lists' own operator[] checks for sharing at every
    // pixel, which made the blur the largest single cost of the first paint.
    QByteArray sourceRows(qsizetype(height) * rowBytes, Qt::Uninitialized);
    auto *const source = reinterpret_cast<uchar *>(sourceRows.data());
    QList<int> sumBuffer(rowBytes);
    int *const sums = sumBuffer.data();
    for (int pass = 0; pass < 3; ++pass) {
        // Along each row, from a copy of what it held.
        for (int y = 0; y < height; ++y) {
            uchar *row = pixels + y * stride;
            uchar *held = source + qsizetype(y) * rowBytes;
            std::memcpy(held, row, size_t(rowBytes));
            if (y > 0 && std::memcmp(held, held - rowBytes, size_t(rowBytes)) == 0) {
                std::memcpy(row, row - stride, size_t(rowBytes));
                continue;
            }
            // The window slides in bytes, a pixel's channels apart.
            const int lead = (boxRadius + 1) * channels;
            const int trail = boxRadius * channels;
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (int x = 0; x <= boxRadius && x < width; ++x)
                    sum += held[x * channels + c];
                // Where the window lies wholly inside the row, neither end needs a check.
                const int firstWhole = std::min(boxRadius, width);
                const int lastWhole = std::max(firstWhole, width - boxRadius - 1);
                int x = 0;
                for (; x < firstWhole; ++x) {
                    row[x * channels + c] = quotient[sum];
                    if (x + boxRadius + 1 < width)
                        sum += held[x * channels + c + lead];
                }
                for (int i = x * channels + c; x < lastWhole; ++x, i += channels) {
                    row[i] = quotient[sum];
                    sum += held[i + lead] - held[i - trail];
                }
                for (; x < width; ++x) {
                    row[x * channels + c] = quotient[sum];
                    if (x >= boxRadius)
                        sum -= held[x * channels + c - trail];
                    if (x + boxRadius + 1 < width)
                        sum += held[x * channels + c + lead];
                }
            }
        }
        // Down each column, a row at a time.
        for (int y = 0; y < height; ++y)
            std::memcpy(source + qsizetype(y) * rowBytes, pixels + y * stride, size_t(rowBytes));
        std::fill(sums, sums + rowBytes, 0);
        for (int y = 0; y <= boxRadius && y < height; ++y) {
            const uchar *held = source + qsizetype(y) * rowBytes;
            for (int i = 0; i < rowBytes; ++i)
                sums[i] += held[i];
        }
        // Where the row entering the window is the same as the one leaving it, the sums hold
        // and the next row is a copy of this one.
        bool sumsHeld = false;
        for (int y = 0; y < height; ++y) {
            uchar *row = pixels + y * stride;
            if (sumsHeld) {
                std::memcpy(row, row - stride, size_t(rowBytes));
            } else {
                for (int i = 0; i < rowBytes; ++i)
                    row[i] = quotient[sums[i]];
            }
            const int leaving = y - boxRadius;
            const int entering = y + boxRadius + 1;
            sumsHeld = leaving >= 0 && entering < height &&
                       std::memcmp(source + qsizetype(leaving) * rowBytes,
                                   source + qsizetype(entering) * rowBytes, size_t(rowBytes)) == 0;
            if (sumsHeld)
                continue;
            if (leaving >= 0) {
                const uchar *held = source + qsizetype(leaving) * rowBytes;
                for (int i = 0; i < rowBytes; ++i)
                    sums[i] -= held[i];
            }
            if (entering < height) {
                const uchar *held = source + qsizetype(entering) * rowBytes;
                for (int i = 0; i < rowBytes; ++i)
                    sums[i] += held[i];
            }
        }
    }
}

// A blur radius r is a Gaussian of about r / 2 standard deviation.
int boxRadiusFor(double blurRadius, double devicePixelRatio)
{
    return int(std::lround(blurRadius * devicePixelRatio / 2));
}

// The outline's colours: top to bottom, or around the centre clockwise from the right,
// closing on the first colour.
QBrush outlineBrush(const QRectF &bounds, const NoteOutlineEffect &effect)
{
    QList<QColor> colors;
    for (const QString &hex : effect.colors)
        colors.append(ColorMath::colorFromHex(hex).toQColor());
    if (effect.lightFromTop) {
        QLinearGradient gradient = verticalGradient(bounds);
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0,
                                colors.at(i));
        return gradient;
    }
    colors.append(colors.constFirst());
    // Qt's conical gradient turns counter-clockwise on screen: mirror the stops.
    QConicalGradient gradient(bounds.center(), 0);
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(1.0 - double(i) / double(colors.size() - 1), colors.at(i));
    return gradient;
}

void paintOutline(QPainter &painter, const QRectF &bounds, const NoteOutlineEffect &effect,
                  double o)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage glow((bounds.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (!glow.isNull()) {
        glow.fill(Qt::transparent);
        {
            QPainter glowPainter(&glow);
            glowPainter.setRenderHint(QPainter::Antialiasing);
            glowPainter.scale(ratio, ratio);
            const QRectF local(QPointF(0, 0), bounds.size());
            innerStroke(glowPainter, local, effect.glowInset, effect.glowLineWidth,
                        outlineBrush(local, effect));
        }
        boxBlur(glow, boxRadiusFor(effect.glowRadius * 0.34, ratio));
        painter.save();
        painter.setClipPath(paperShape(bounds), Qt::IntersectClip);
        painter.setOpacity(painter.opacity() * std::clamp(effect.glowOpacity * o, 0.0, 1.0));
        painter.drawImage(bounds, glow);
        painter.restore();
    }
    innerStroke(painter, bounds, 0, effect.lineWidth, outlineBrush(bounds, effect));
}

} // namespace

void paintSurface(QPainter &painter, const QRectF &bounds, const StickySurfaceStyle &style)
{
    const Rgb top = ColorMath::colorFromHex(style.topHex);
    const Rgb bottom = ColorMath::colorFromHex(style.bottomHex);
    const double x = style.paperOpacity();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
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
    const double o = std::isfinite(style.opacity) ? style.opacity : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (style.glassBorder) {
        QLinearGradient edge = diagonalGradient(bounds);
        edge.setColorAt(0, white(0.92 * o));
        edge.setColorAt(1.0 / 3, withAlpha(ColorMath::colorFromHex(u"A9D7F5"), 0.48 * o));
        edge.setColorAt(2.0 / 3, withAlpha(ColorMath::colorFromHex(u"365E7B"), 0.34 * o));
        edge.setColorAt(1, white(0.68 * o));
        innerStroke(painter, bounds, 0, 1.35, edge);
        innerStroke(painter, bounds, 1.55, 0.8, white(0.42 * o));
    } else if (style.outlineEffect && !style.outlineEffect->colors.isEmpty()) {
        paintOutline(painter, bounds, *style.outlineEffect, o);
    } else if (style.flatBorder) {
        innerStroke(painter, bounds, 0, 1.5, withAlpha(style.edgeTint, o));
    } else {
        innerStroke(painter, bounds, 0, 1.35, withAlpha(style.edgeTint, 0.52 * o));
        innerStroke(painter, bounds, 1.1, 0.95, white(0.14 * o));
    }
    painter.restore();
}

QImage shadowMask(const QSize &pixelSize, double devicePixelRatio)
{
    QImage mask(pixelSize, QImage::Format_Alpha8);
    mask.fill(0);
    if (pixelSize.isEmpty())
        return mask;
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        const QRectF bounds(0, 0, pixelSize.width() / devicePixelRatio,
                            pixelSize.height() / devicePixelRatio);
        painter.fillPath(paperShape(bounds), Qt::black);
    }
    boxBlur(mask, boxRadiusFor(NoteShadowStyle::blurRadius, devicePixelRatio));
    return mask;
}

void paintShadow(QPainter &painter, const QRectF &bounds, const NoteShadowStyle &style,
                 const QImage &blurredMask, double contentAlpha)
{
    if (!style.enabled || blurredMask.isNull())
        return;
    const double alpha = 0.16 * style.opacity * std::clamp(contentAlpha, 0.0, 1.0);
    if (!(alpha > 0))
        return;
    QImage tinted(blurredMask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(withAlpha(style.edgeTint, alpha));
    {
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, blurredMask);
    }
    tinted.setDevicePixelRatio(blurredMask.devicePixelRatio());
    painter.drawImage(bounds.translated(0, NoteShadowStyle::downwardOffset), tinted);
}

namespace {

// The blur depends on the size alone, so a change of style or opacity reuses its mask.
QImage sharedShadowMask(const QSize &pixelSize, double devicePixelRatio)
{
    static QHash<std::pair<QSize, double>, QImage> masks;
    const std::pair key(pixelSize, devicePixelRatio);
    if (const auto found = masks.constFind(key); found != masks.cend())
        return *found;
    if (masks.size() >= 32)
        masks.clear();
    return *masks.insert(key, shadowMask(pixelSize, devicePixelRatio));
}

// Whole-window images: a live resize makes a new size at every step, so the kept images are
// bounded by their bytes as well as by their number.
constexpr qsizetype keptNoteImages = 24;
constexpr qint64 mostKeptBytes = 64 * 1024 * 1024;
qint64 keptBytes = 0;

QImage drawnNoteImage(const QSize &pixelSize, double devicePixelRatio,
                      const NotePaperLayers &layers)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    if (pixelSize.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, pixelSize.width() / devicePixelRatio,
                        pixelSize.height() / devicePixelRatio);
    if (layers.shadow.enabled)
        paintShadow(painter, bounds, layers.shadow, sharedShadowMask(pixelSize, devicePixelRatio),
                    layers.surface.paperOpacity());
    paintSurface(painter, bounds, layers.surface);
    paintChrome(painter, bounds, layers.chrome);
    return image;
}

// Rows of a note's middle column drawn together, from `top` down: opaque ones of one colour, or
// partly clear ones.
struct MiddleRun
{
    int top = 0;
    int height = 0;
    bool opaque = false;
};

// A note's image, kept as its edges and one column of its middle where every column between
// them is the same: a plain paper's middle changes only from top to bottom, and the three parts
// of a 300 point note hold a quarter of its bytes.
struct NotePaper
{
    QImage left;
    QImage column; // null where the middle is not all alike: `left` is then the whole image
    QImage right;
    int middleWidth = 0;
    QList<MiddleRun> runs;

    qint64 bytes() const { return left.sizeInBytes() + column.sizeInBytes() + right.sizeInBytes(); }
};

QList<MiddleRun> middleRuns(const QImage &column)
{
    QList<MiddleRun> runs;
    for (int y = 0; y < column.height(); ++y) {
        const QRgb pixel = column.pixel(0, y);
        const bool opaque = qAlpha(pixel) == 255;
        if (!runs.isEmpty() && runs.constLast().opaque == opaque &&
            (!opaque || column.pixel(0, runs.constLast().top) == pixel))
            ++runs.last().height;
        else
            runs.append({y, 1, opaque});
    }
    return runs;
}

// The first and last of the columns around `centre` that are the same as it in every row, read
// a row at a time: a column at a time would step across rows for every pixel.
std::pair<int, int> columnsLike(const QImage &image, int centre)
{
    int first = 0;
    int last = image.width() - 1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // A row alike from end to end of the columns found so far keeps them: each pixel the
        // same as the next.
        if (std::memcmp(row + first, row + first + 1, size_t(last - first) * sizeof(QRgb)) == 0)
            continue;
        const QRgb middle = row[centre];
        int x = centre;
        while (x > first && row[x - 1] == middle)
            --x;
        first = x;
        x = centre;
        while (x < last && row[x + 1] == middle)
            ++x;
        last = x;
    }
    return {first, last};
}

// Only at one pixel a point: at other ratios the parts would meet between device pixels.
NotePaper paperFrom(const QImage &whole)
{
    // Narrower middles save too little for the two more draws.
    constexpr int narrowestMiddle = 32;
    const int centre = whole.width() / 2;
    if (whole.devicePixelRatio() != 1 || whole.width() < narrowestMiddle)
        return {whole, {}, {}, 0};
    const auto [first, last] = columnsLike(whole, centre);
    const int middleWidth = last - first + 1;
    if (middleWidth < narrowestMiddle)
        return {whole, {}, {}, 0};
    QImage column = whole.copy(centre, 0, 1, whole.height());
    QList<MiddleRun> runs = middleRuns(column);
    return {whole.copy(0, 0, first, whole.height()), std::move(column),
            whole.copy(last + 1, 0, whole.width() - last - 1, whole.height()), middleWidth,
            std::move(runs)};
}

// Draws the parts side by side at the painter's origin, in device pixels. An opaque run of the
// middle is filled with its colour, which is what copying it gives where nothing blends it
// further, in a fraction of the time. The other rows of the column are stretched across
// unfiltered, which copies them: a tiled brush of it drew the middle seven times slower than
// the whole image, the stretch less than twice.
void drawParts(QPainter &painter, const NotePaper &paper)
{
    painter.drawImage(QPointF(0, 0), paper.left);
    const int middleStart = paper.left.width();
    const bool fillsOpaqueRuns =
        painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const MiddleRun &run : paper.runs) {
        const QRect area(middleStart, run.top, paper.middleWidth, run.height);
        if (run.opaque && fillsOpaqueRuns)
            painter.fillRect(area, QColor::fromRgb(paper.column.pixel(0, run.top)));
        else
            painter.drawImage(area, paper.column, QRect(0, run.top, 1, run.height));
    }
    painter.restore();
    painter.drawImage(QPointF(middleStart + paper.middleWidth, 0), paper.right);
}

// The last paper put together whole is kept, so the frames of a press draw it without building
// it again each time.
QImage wholeImage(const NotePaper &paper)
{
    if (paper.column.isNull())
        return paper.left;
    static QImage whole;
    static qint64 wholeOf = 0;
    if (whole.isNull() || wholeOf != paper.left.cacheKey()) {
        whole = QImage(paper.left.width() + paper.middleWidth + paper.right.width(),
                       paper.left.height(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        drawParts(painter, paper);
        wholeOf = paper.left.cacheKey();
    }
    return whole;
}

// Whether every layer draws each column of the middle alike, whatever the width: the glass
// paper and edge and a conical outline are drawn across the whole width instead.
bool drawsMiddleAlike(const NotePaperLayers &layers)
{
    return layers.surface.layers() != PaperStyle::Layers::Glass && !layers.chrome.glassBorder &&
           (!layers.chrome.outlineEffect || layers.chrome.outlineEffect->lightFromTop);
}

// A wider paper whose middle is all alike is drawn this wide and its middle widened, so the
// width it repeats is not filled, stroked and blurred first: its edges, corners and shadow
// reach far less than half this far in.
constexpr int narrowPaperWidth = 160;

NotePaper builtPaper(const QSize &pixelSize, double devicePixelRatio, const NotePaperLayers &layers)
{
    if (devicePixelRatio == 1 && pixelSize.width() > narrowPaperWidth && drawsMiddleAlike(layers)) {
        NotePaper paper =
            paperFrom(drawnNoteImage(QSize(narrowPaperWidth, pixelSize.height()), 1, layers));
        if (!paper.column.isNull()) {
            paper.middleWidth = pixelSize.width() - paper.left.width() - paper.right.width();
            return paper;
        }
    }
    return paperFrom(drawnNoteImage(pixelSize, devicePixelRatio, layers));
}

NotePaper keptPaper(const QSize &pixelSize, double devicePixelRatio, const NotePaperLayers &layers)
{
    struct Kept
    {
        QSize pixelSize;
        double devicePixelRatio;
        NotePaperLayers layers;
        NotePaper paper;
    };
    // Most recently used first.
    static QList<Kept> kept;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const Kept &entry = kept.at(i);
        if (entry.pixelSize == pixelSize && entry.devicePixelRatio == devicePixelRatio &&
            entry.layers == layers) {
            kept.move(i, 0);
            return kept.constFirst().paper;
        }
    }
    keptBytes = 0;
    kept.prepend(
        {pixelSize, devicePixelRatio, layers, builtPaper(pixelSize, devicePixelRatio, layers)});
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i > 0 &&
            (i >= keptNoteImages || keptBytes + kept.at(i).paper.bytes() > mostKeptBytes)) {
            kept.resize(i);
            break;
        }
        keptBytes += kept.at(i).paper.bytes();
    }
    return kept.constFirst().paper;
}

} // namespace

qint64 keptNoteImageBytes()
{
    return keptBytes;
}

void drawNote(QPainter &painter, const QSize &pixelSize, double devicePixelRatio,
              const NotePaperLayers &layers)
{
    const NotePaper paper = keptPaper(pixelSize, devicePixelRatio, layers);
    // The parts meet exactly only where the painter moves whole pixels: a scale filters across
    // their edges, so a pressed note draws the whole image, put together for the occasion.
    const QTransform transform = painter.deviceTransform();
    if (paper.column.isNull() || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::trunc(transform.dx()) ||
        transform.dy() != std::trunc(transform.dy()))
        painter.drawImage(QPointF(0, 0), wholeImage(paper));
    else
        drawParts(painter, paper);
}

} // namespace NotePaperPainter
