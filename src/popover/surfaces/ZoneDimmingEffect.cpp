/*
 * Dims what it is attached to by taking the painted source as a pixmap, darkening its pixels when
 * dark, and drawing the result back with reduced opacity. The amount drives both steps and also
 * switches the effect on or off, so draw() normally runs only above zero.
 */
#include "popover/surfaces/ZoneDimmingEffect.h"

#include <QtGui/QPainter>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <algorithm>
#include <cmath>

ZoneDimmingEffect::ZoneDimmingEffect(QObject *parent) : QGraphicsEffect(parent)
{
    setEnabled(false);
}

void ZoneDimmingEffect::setAmount(double amount)
{
    // NaN and both infinities become 0, so a bad value shows the zone at full strength.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0, 1.0) : 0.0;
    if (std::exchange(m_amount, amount) == amount)
        return;
    setEnabled(amount > 0);
    update();
}

void ZoneDimmingEffect::setDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        update();
}

void ZoneDimmingEffect::draw(QPainter *painter)
{
    if (m_amount <= 0) {
        drawSource(painter);
        return;
    }
    // Half way, at 0.5, this gives 1 - 0.39 * 0.5 = 0.805.
    const double opacity = 1 - (1 - inactiveOpacity) * m_amount;
    QPoint offset;
    const QPixmap source =
        sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_dark) {
        // A multiply by grey scales the premultiplied channels and leaves alpha alone, so
        // clear pixels stay clear.
        const double grey = 1 - (1 - inactiveDarkMultiply) * m_amount;
        for (int y = 0; y < image.height(); ++y) {
            auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x, ++pixel) {
                const auto scaled = [grey](int channel) {
                    return int(std::lround(channel * grey));
                };
                *pixel = qRgba(scaled(qRed(*pixel)), scaled(qGreen(*pixel)),
                               scaled(qBlue(*pixel)), qAlpha(*pixel));
            }
        }
    }
    painter->save();
    // The pixmap and its offset are in device coordinates, so a transform left on the painter
    // would be applied twice.
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * opacity);
    painter->drawImage(offset, image);
    painter->restore();
}
