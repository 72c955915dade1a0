#include "objects/tables/view/TableCardShadow.h"

#include "objects/text/StickerPixelPipeline.h"

#include <QtCore/QCache>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

// The shadow reaches this far around the card (three standard deviations of the blur).
double shadowMargin()
{
    return std::ceil(TableCardShadow::blurRadius * 1.5);
}

QImage blurredShadow(const QSizeF &size, const QColor &color, double devicePixelRatio)
{
    const double margin = shadowMargin();
    const QSize pixels(int(std::ceil((size.width() + 2 * margin) * devicePixelRatio)),
                       int(std::ceil((size.height() + 2 * margin) * devicePixelRatio)));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(margin, margin), size), TableCardShadow::cornerRadius,
                            TableCardShadow::cornerRadius);
        painter.fillPath(path, Qt::black);
    }
    StickerPixelPipeline::Plane plane{pixels.width(), pixels.height(), {}};
    plane.values.resize(std::size_t(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x)
            plane.values[std::size_t(y) * pixels.width() + x] = float(line[x]) / 255.0f;
    }
    // A blur radius is about two standard deviations.
    StickerPixelPipeline::gaussianBlur(plane, TableCardShadow::blurRadius / 2 * devicePixelRatio);
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const double alpha = std::clamp(
                double(plane.values[std::size_t(y) * pixels.width() + x]) * color.alphaF(), 0.0,
                1.0);
            line[x] = qPremultiply(
                qRgba(color.red(), color.green(), color.blue(), int(std::lround(alpha * 255))));
        }
    }
    shadow.setDevicePixelRatio(devicePixelRatio);
    return shadow;
}

} // namespace

namespace TableCardShadow {

void paint(QPainter &painter, const QRectF &card, const QColor &color, double opacity)
{
    if (card.isEmpty() || !(opacity > 0))
        return;
    QColor tinted = color;
    tinted.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("%1x%2 %3 %4")
                            .arg(card.width())
                            .arg(card.height())
                            .arg(tinted.rgba(), 0, 16)
                            .arg(ratio);
    static QCache<QString, QImage> kept(24);
    QImage *image = kept.object(key);
    if (!image) {
        image = new QImage(blurredShadow(card.size(), tinted, ratio));
        kept.insert(key, image);
    }
    const double margin = shadowMargin();
    painter.drawImage(QPointF(card.left() - margin, card.top() - margin + offsetY), *image);
}

} // namespace TableCardShadow
