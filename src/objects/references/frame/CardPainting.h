#pragma once

#include "model/values/Rgb.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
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
