/*
 * Holds stateless painting helpers that take the painter, bounds and appearance from the caller.
 * The card and the face are built in the same order: translucent fills over one rounded path, then
 * a border just inside the edge, then a sheen that fades out by mid-height. Later layers blend
 * over earlier ones, so the order is part of the look. Both restore the painter's state when done.
 */
#include "popover/surfaces/PopoverSurfaces.h"

#include "widgets/color/ChooserInks.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QColor>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>
#include <QtGui/QPen>

namespace PopoverSurfaces {

namespace {

constexpr double hairline = 0.5;

QColor white(double alpha)
{
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}

QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

QPen hairlinePen(const QBrush &brush)
{
    QPen pen(brush, hairline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

// A stroke inside the shape's edge: the shape inset by half the line, so nothing spills out.
void strokeInside(QPainter &painter, const QRectF &bounds, double radius, const QColor &color)
{
    if (color.alpha() == 0)
        return;
    // The pen is centred on its path: an inset of 0.25 for the 0.5 line puts its outer side
    // exactly on the bounds. The radius shrinks by the same amount to keep the corners parallel.
    const double half = hairline / 2;
    painter.strokePath(continuousRoundedRect(bounds.adjusted(half, half, -half, -half),
                                             radius - half),
                       hairlinePen(color));
}

// A hairline along the shape inset by half a point, from `topAlpha` white at the top edge to
// clear at the middle.
void strokeTopSheen(QPainter &painter, const QRectF &bounds, double radius, double topAlpha)
{
    // In bounds 40 high the white fades over the top 20; below that the gradient holds its last
    // colour, which is clear, so the lower half gets no sheen.
    QLinearGradient gradient(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    gradient.setColorAt(0, white(topAlpha));
    gradient.setColorAt(1, white(0));
    painter.strokePath(continuousRoundedRect(bounds.adjusted(hairline, hairline, -hairline,
                                                             -hairline),
                                             radius - hairline),
                       hairlinePen(gradient));
}

} // namespace

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 1, and exactly 0.5 counts as light.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

void paintSectionCard(QPainter &painter, const QRectF &bounds, double cornerRadius, bool dark,
                      const std::optional<QColor> &tint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRoundedRect(bounds, cornerRadius);
    painter.fillPath(shape, dark ? white(0.07) : black(0.045));
    if (tint)
        painter.fillPath(shape, ColorMixing::withAlpha(*tint, dark ? 0.16 : 0.1));
    // A tint replaces the neutral border colour in both appearances, while the sheen after it
    // stays white.
    strokeInside(painter, bounds, cornerRadius,
                 tint   ? ColorMixing::withAlpha(*tint, 0.45)
                 : dark ? white(0.08)
                        : black(0.06));
    strokeTopSheen(painter, bounds, cornerRadius, dark ? 0.06 : 0.3);
    painter.restore();
}

QColor faceTint(bool dark)
{
    return dark ? QColor::fromRgbF(0.146f, 0.15f, 0.169f, 0.55f) : white(0.22);
}

QColor faceMaterial(bool dark, bool blurredBehind)
{
    // Without blur the fill must hide everything behind it, hence full alpha.
    const double alpha = blurredBehind ? 0.72 : 1;
    return dark ? QColor::fromRgbF(0.12f, 0.12f, 0.13f, float(alpha))
                : QColor::fromRgbF(0.95f, 0.95f, 0.96f, float(alpha));
}

void paintFaceBackground(QPainter &painter, const QRectF &bounds, double cornerRadius, bool dark,
                         bool blurredBehind)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRoundedRect(bounds, cornerRadius);
    painter.fillPath(shape, faceMaterial(dark, blurredBehind));
    // Over a blur the two fills add up: the dark face covers 1 - 0.28 x 0.45, about 87%, of what
    // is behind it, and the light face 1 - 0.28 x 0.78, about 78%.
    painter.fillPath(shape, faceTint(dark));
    strokeInside(painter, bounds, cornerRadius, dark ? white(0.18) : black(0.1));
    strokeTopSheen(painter, bounds, cornerRadius, dark ? 0.07 : 0.4);
    painter.restore();
}

void paintDivider(QPainter &painter, const QRectF &bounds, const DividerStyle &style, bool dark)
{
    const QRectF line(bounds.left() + style.inset, bounds.top(),
                      bounds.width() - 2 * style.inset, style.thickness);
    // Bounds no wider than both insets together, 28 in that case, leave nothing to draw.
    if (line.width() <= 0)
        return;
    painter.fillRect(line, dark ? white(style.darkOpacity) : black(style.lightOpacity));
}

QColor strongInk(bool dark)
{
    return ChooserInks::strong(dark);
}

QColor mutedInk(bool dark)
{
    return ChooserInks::muted(dark);
}

} // namespace PopoverSurfaces
