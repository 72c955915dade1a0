#include "windows/export/png/PNGExportWriter.h"

#include "windows/export/capture/ExportCaptureGeometry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double pngInchesPerMetre = 1 / 0.0254;

bool writePNGFile(const QImage &image, const QString &destination)
{
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        return false;
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool renderNotePNG(const PNGExportRequest &request, const QImage &snapshot)
{
    const QSizeF size = request.capture;
    if (!(size.width() > 0) || !(size.height() > 0) || snapshot.isNull() ||
        !bitmapFitsExportLimit(Rect(0, 0, size.width(), size.height()), request.scale))
        return false;
    QImage image(int(std::lround(size.width() * request.scale)),
                 int(std::lround(size.height() * request.scale)), QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(request.scale);
    const int dotsPerMetre = int(std::lround(72 * request.scale * pngInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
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

QString uniqueExportPNGName(const QString &folder, const QString &baseName)
{
    const QDir dir(folder);
    QString name = baseName + QStringLiteral(".png");
    for (int number = 2; QFileInfo::exists(dir.filePath(name)); ++number)
        name = baseName + QStringLiteral(" (") + QString::number(number) + QStringLiteral(").png");
    return name;
}
