#pragma once

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/values/Rgb.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

// Small painting steps the reference cards share.

// A colour at an opacity clamped to 0–1: cards tint fills, rings and inks from their palette.
inline QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

inline QColor withOpacity(const Rgb &colour, double opacity)
{
    return withOpacity(colour.toQColor(), opacity);
}

// One line of text in the painter's font, cut with an ellipsis to the line's width.
inline void drawElided(QPainter &painter, const QRectF &line, const QString &text)
{
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, int(line.width())));
}

// A card's body as the reference cards lay it: its shadow, the body's shape offset down by 2
// and spread by 2 at the surface's opacity, then its fill, 0.92 opaque in dark mode and 0.96
// in light. The body's path, for what is drawn over it.
inline QPainterPath fillCardBody(QPainter &painter, const QRectF &bodyRect, double radius,
                                 const EmbeddedObjectSurface &surface)
{
    QPainterPath body;
    body.addRoundedRect(bodyRect, radius, radius);
    QPainterPath shade;
    shade.addRoundedRect(bodyRect.adjusted(-2, 0, 2, 4), radius + 2, radius + 2);
    painter.fillPath(shade, withOpacity(surface.shadowColor, surface.shadowOpacity));
    painter.fillPath(body, withOpacity(surface.background, appIsInDarkMode() ? 0.92 : 0.96));
    return body;
}
