/*
 * Turns the sample note's centre into fractions of the canvas.
 */
#include "settings/notedesign/PreviewGlowPosition.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QRectF>

void PreviewGlowPosition::updateCenter(const QRectF &noteFrame, const QSizeF &canvasSize)
{
    // Negated so that a NaN size also returns here, before the division.
    if (!(canvasSize.width() > 0) || !(canvasSize.height() > 0))
        return;
    const QPointF center(noteFrame.center().x() / canvasSize.width(),
                         noteFrame.center().y() / canvasSize.height());
    if (assignIfChanged(m_center, center))
        Q_EMIT centerChanged();
}
