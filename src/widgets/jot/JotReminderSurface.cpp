#include "widgets/jot/JotReminderSurface.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/jot/JotSchemeColors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double jotSurfaceBorderWidth = 0.8925;

} // namespace

void jotReminderSurfaceBackground(QPainter &painter, const QPainterPath &shape, bool dark,
                                  const JotBarAccentPalette &palette)
{
    const QRectF bounds = shape.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, JotSchemeColors::windowBackground(dark));

    QLinearGradient tint(bounds.topLeft(), bounds.bottomLeft());
    tint.setColorAt(0, palette.backgroundTop.toQColor());
    tint.setColorAt(1, palette.backgroundBottom.toQColor());
    painter.fillPath(shape, tint);

    QLinearGradient highlight(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    highlight.setColorAt(0, QColor::fromRgbF(1, 1, 1, dark ? 0.05f : 0.04f));
    highlight.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.fillPath(shape, highlight);

    // Inside the edge: the stroke is clipped to the shape, so it is drawn twice as wide.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(palette.border.toQColor(), jotSurfaceBorderWidth * 2));
    painter.restore();
}
