#include "widgets/fan/FanBubbleArtwork.h"

#include "model/fan/FanCaretShape.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double pixelsPerPoint = 2;
constexpr int bladeCount = 5;
// Degrees between the outer blades of the closest and the widest hover frame.
constexpr double closedSpread = 56;
constexpr double openSpread = 140;
constexpr double iconSpread = 112;
constexpr double rootHalfWidth = 1.2;
// The clear seam that keeps overlapping blades apart.
constexpr double seamWidth = 1.4;

QImage blankImage(double width, double height)
{
    QImage image(int(std::ceil(width * pixelsPerPoint)), int(std::ceil(height * pixelsPerPoint)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelsPerPoint);
    image.fill(Qt::transparent);
    return image;
}

struct FanShape
{
    // Where the blades turn, in the image's points (top-left origin).
    QPointF pivot;
    double bladeLength;
    double bladeWidth;
    double spreadDegrees;
};

// Blades from the left one forward, each cut free of the one behind by a clear seam, then the
// rivet over their roots.
void paintFan(QPainter &painter, const FanShape &fan)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // A blade narrows from its rounded tip to its root at the pivot.
    const double radius = fan.bladeWidth / 2;
    const double tipCentre = -fan.bladeLength + radius;
    QPainterPath blade(QPointF(-rootHalfWidth, 0));
    blade.lineTo(-radius, tipCentre);
    blade.arcTo(QRectF(-radius, tipCentre - radius, fan.bladeWidth, fan.bladeWidth), 180, -180);
    blade.lineTo(rootHalfWidth, 0);
    blade.closeSubpath();
    for (int i = 0; i < bladeCount; ++i) {
        const double angle = -fan.spreadDegrees / 2 + fan.spreadDegrees * i / (bladeCount - 1);
        painter.save();
        painter.translate(fan.pivot);
        painter.rotate(angle);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.strokePath(blade, QPen(Qt::black, seamWidth));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillPath(blade, Qt::black);
        painter.restore();
    }
    const double rivet = 2.2;
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(fan.pivot, rivet + seamWidth / 2, rivet + seamWidth / 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(fan.pivot, rivet, rivet);
}

} // namespace

namespace FanBubbleArtwork {

QImage fanIcon()
{
    QImage image = blankImage(34, 24.5);
    QPainter painter(&image);
    paintFan(painter, {{17, 21}, 17, 6.4, iconSpread});
    return image;
}

QImage hoverFrame(double openness)
{
    QImage image = blankImage(48, 48);
    QPainter painter(&image);
    paintFan(painter, {{24, 36}, 22, 8.4, closedSpread + (openSpread - closedSpread) * openness});
    return image;
}

QImage caret(double value)
{
    using namespace FanCaretShape;
    QImage image = blankImage(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // The shape is given with y upward about the square's middle.
    const double endY = side / 2 - value;
    const double middleY = side / 2 + value;
    QPainterPath path({endX, endY});
    path.lineTo(middleX, middleY);
    path.lineTo(side - endX, endY);
    painter.drawPath(path);
    return image;
}

QImage tinted(const QImage &templateImage, const QColor &color)
{
    QImage image = templateImage;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), image.deviceIndependentSize()), color);
    return image;
}

} // namespace FanBubbleArtwork
