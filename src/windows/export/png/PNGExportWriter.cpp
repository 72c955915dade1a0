/*
 * Draws a note's paper, its captured view and its badges into one bitmap, encodes it as PNG in
 * memory and passes the finished bytes to the sibling-file writer, so a failed encode never
 * reaches the destination. Drawing is done in points; the image's device pixel ratio turns them
 * into pixels. A separate helper finds a free file name by trying numbers in turn.
 */
#include "windows/export/png/PNGExportWriter.h"

#include "store/files/TemporarySibling.h"
#include "windows/export/capture/ExportCaptureGeometry.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double pngInchesPerMetre = 1 / 0.0254;

bool writePNGFile(const QImage &image, const QString &destination)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "png").write(image))
        return false;
    return writeFileThroughTemporarySibling(png, destination).has_value();
}

} // namespace

bool renderNotePNG(const PNGExportRequest &request, const QImage &snapshot)
{
    const QSizeF size = request.capture;
    // Written as negated comparisons so that a NaN side is refused too. The limit is tested before
    // the bitmap below is allocated.
    if (!(size.width() > 0) || !(size.height() > 0) || snapshot.isNull() ||
        !bitmapFitsExportLimit(Rect(0, 0, size.width(), size.height()), request.scale))
        return false;
    QImage image(int(std::lround(size.width() * request.scale)),
                 int(std::lround(size.height() * request.scale)), QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(request.scale);
    // At scale 2 this is 72 × 2 × 39.37, rounded to 5669 dots per metre, so one point still
    // measures 1/72 inch in the file.
    const int dotsPerMetre = int(std::lround(72 * request.scale * pngInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPNGPaper(painter, size, request.paper);
        painter.drawImage(QRectF(QPointF(0, 0), size), snapshot);
        if (!request.badges.isEmpty())
            drawExportBadges(painter, request.badges,
                             exportBadgeCircles(request.badges.size(), request.badgesOnLeft,
                                                size.width(), 12, 13),
                             request.paper.tint);
    }
    return writePNGFile(image, request.destination);
}

std::optional<QString> uniqueExportPNGName(const QString &folder, const QString &baseName,
                                           int maximumNames)
{
    for (int n = 1; n <= maximumNames; ++n) {
        QString name = numberedExportName(baseName, n, u".png");
        if (!exportNameIsTaken(folder + u'/' + name))
            return name;
    }
    return std::nullopt;
}
