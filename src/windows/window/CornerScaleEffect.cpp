/*
 * Draws a widget's rendered pixmap at a scale that holds one top corner still. setScale() stores
 * scale and corner and asks for a repaint, and map() gives callers the matching position of a
 * point.
 */
#include "windows/window/CornerScaleEffect.h"

#include <QtGui/QPainter>

CornerScaleEffect::CornerScaleEffect(QObject *parent) : QGraphicsEffect(parent) {}

void CornerScaleEffect::setScale(double scale, bool anchoredLeft)
{
    if (scale == m_scale && anchoredLeft == m_anchoredLeft)
        return;
    m_scale = scale;
    m_anchoredLeft = anchoredLeft;
    update();
}

QPointF CornerScaleEffect::map(const QPointF &point, double width) const
{
    const double anchorX = m_anchoredLeft ? 0 : width;
    // At width 200, scale 0.5 and a right anchor, x = 100 lands at 200 + (100 - 200) * 0.5 = 150.
    return {anchorX + (point.x() - anchorX) * m_scale, point.y() * m_scale};
}

QRectF CornerScaleEffect::map(const QRectF &rect, double width) const
{
    return {map(rect.topLeft(), width), map(rect.bottomRight(), width)};
}

void CornerScaleEffect::draw(QPainter *painter)
{
    if (m_scale == 1) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    const double width = sourceBoundingRect(Qt::LogicalCoordinates).width();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF anchor = QPointF(offset) + QPointF(m_anchoredLeft ? 0 : width, 0);
    // The painter applies the last transform first: anchor to the origin, scale, then back.
    painter->translate(anchor);
    painter->scale(m_scale, m_scale);
    painter->translate(-anchor);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
