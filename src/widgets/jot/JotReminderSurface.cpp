/*
 * Paints the layered backgrounds and the shadow of the jot surfaces. Both background functions
 * build on the same two helpers, one for the gradient and one for the border, and restore the
 * painter's state before returning. The shadow's painting and its margin start from one shared
 * shape, so a change to blur or offset reaches both.
 */
#include "widgets/jot/JotReminderSurface.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double jotSurfaceBorderWidth = 0.8925;

RoundedRectShadow::Shape jotSurfaceShadow(double cornerRadius)
{
    return {19.635, cornerRadius, QPointF(0, 10.71)};
}

} // namespace

namespace {

void fillWithPaletteGradient(QPainter &painter, const QPainterPath &shape,
                             const JotBarAccentPalette &palette)
{
    // The gradient runs over the height of the shape's bounding box, so its end colours fall on
    // the top and bottom edges whatever the corners look like.
    const QRectF bounds = shape.boundingRect();
    QLinearGradient tint(bounds.topLeft(), bounds.bottomLeft());
    tint.setColorAt(0, palette.backgroundTop.toQColor());
    tint.setColorAt(1, palette.backgroundBottom.toQColor());
    painter.fillPath(shape, tint);
}

// The stroke is clipped to the shape, so it is drawn twice as wide.
void strokeInsideEdge(QPainter &painter, const QPainterPath &shape,
                      const JotBarAccentPalette &palette)
{
    // Intersecting keeps a clip the caller has set. The new clip stays on the painter, so this
    // must come last, between the caller's save and restore. Of the 1.785 wide stroke, the inner
    // 0.8925 remains visible.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(palette.border.toQColor(), jotSurfaceBorderWidth * 2));
}

} // namespace

void jotDropdownSurface(QPainter &painter, const QPainterPath &shape,
                        const JotBarAccentPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillWithPaletteGradient(painter, shape, palette);
    strokeInsideEdge(painter, shape, palette);
    painter.restore();
}

void jotReminderSurfaceBackground(QPainter &painter, const QPainterPath &shape, bool dark,
                                  const JotBarAccentPalette &palette)
{
    const QRectF bounds = shape.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The ground goes first, so that translucent palette colours blend with it and not with
    // whatever lies behind the surface.
    painter.fillPath(shape, JotSchemeColors::windowBackground(dark));
    fillWithPaletteGradient(painter, shape, palette);

    // The gradient ends at the vertical centre; below it the last colour, which is fully
    // transparent, carries on and leaves the lower half unchanged.
    QLinearGradient highlight(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    highlight.setColorAt(0, QColor::fromRgbF(1, 1, 1, dark ? 0.05f : 0.04f));
    highlight.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.fillPath(shape, highlight);

    strokeInsideEdge(painter, shape, palette);
    painter.restore();
}

int jotSurfaceShadowMargin(double cornerRadius)
{
    // Rounded up, as a margin even a fraction too small would cut off the shadow's outer edge.
    return int(std::ceil(RoundedRectShadow::reach(jotSurfaceShadow(cornerRadius))));
}

QRect jotSurfaceInsideShadow(const QRect &widget, double cornerRadius)
{
    const int margin = jotSurfaceShadowMargin(cornerRadius);
    // A widget no larger than twice the margin leaves an empty rectangle.
    return widget.adjusted(margin, margin, -margin, -margin);
}

void paintJotSurfaceShadow(QPainter &painter, const QRectF &surface, double cornerRadius,
                           bool dark)
{
    RoundedRectShadow::paint(painter, surface, jotSurfaceShadow(cornerRadius), Qt::black,
                             dark ? 0.45 : 0.16);
}
