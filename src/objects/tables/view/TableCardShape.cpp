/*
 * Paints a rounded card piecemeal, so that the work follows the exposed area and not the card's
 * height. A fill is first cut to the exposed area and the card, then goes out as a plain aligned
 * rectangle, or as a clipped rounded path when it touches a corner. An outline is drawn whole if
 * it is fully exposed, and otherwise split into curved ends and straight sides.
 */
#include "objects/tables/view/TableCardShape.h"

#include "objects/tables/view/TableHairlines.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// The squares at the corners of a rounded rectangle where its edge curves.
bool meetsCorners(const QRectF &rect, const QRectF &rounded, double radius)
{
    const QRectF straight = rounded.adjusted(radius, radius, -radius, -radius);
    // Both directions must pass the inset, since a side alone is straight. With a 200 by 100 card
    // at the origin and radius 12, a full-width band from 20 to 50 gives false, but one from 0 to
    // 10 gives true.
    return (rect.left() < straight.left() || rect.right() > straight.right()) &&
           (rect.top() < straight.top() || rect.bottom() > straight.bottom());
}

} // namespace

TableCardShape::TableCardShape(const QRectF &card, double radius, const QRectF &exposed)
    : m_card(card), m_radius(radius), m_exposed(exposed.adjusted(-2, -2, 2, 2))
{}

void TableCardShape::fill(QPainter &painter, const QRectF &rect, const QColor &color) const
{
    const QRectF part = rect.intersected(m_exposed).intersected(m_card);
    if (part.isEmpty())
        return;
    if (!meetsCorners(part, m_card, m_radius)) {
        TableHairlines::fillAligned(painter, part, color);
        return;
    }
    // The card around the part alone, rounded where the card is, cut to the part by a plain
    // rectangle clip.
    const double top = std::max(m_card.top(), part.top() - m_radius);
    // The extra radius puts a flat end outside the clip. In a card from 0 to 1000 with radius 12,
    // a part from 5 to 40 gives a path from 0, clamped and so rounded, to 52, cut flat below the
    // part.
    const double bottom = std::min(m_card.bottom(), part.bottom() + m_radius);
    const double left = m_card.left();
    const double right = m_card.right();
    const double diameter = 2 * m_radius;
    QPainterPath around;
    if (top <= m_card.top()) {
        around.moveTo(left, top + m_radius);
        // Qt measures angles counterclockwise from three o'clock, so the negative sweeps take the
        // path clockwise, from the left side up to the top edge here.
        around.arcTo(QRectF(left, top, diameter, diameter), 180, -90);
        around.lineTo(right - m_radius, top);
        around.arcTo(QRectF(right - diameter, top, diameter, diameter), 90, -90);
    } else {
        around.moveTo(left, top);
        around.lineTo(right, top);
    }
    if (bottom >= m_card.bottom()) {
        around.lineTo(right, bottom - m_radius);
        around.arcTo(QRectF(right - diameter, bottom - diameter, diameter, diameter), 0, -90);
        around.lineTo(left + m_radius, bottom);
        around.arcTo(QRectF(left, bottom - diameter, diameter, diameter), 270, -90);
    } else {
        around.lineTo(right, bottom);
        around.lineTo(left, bottom);
    }
    around.closeSubpath();
    painter.save();
    painter.setClipRect(part, Qt::IntersectClip);
    painter.fillPath(around, color);
    painter.restore();
}

void TableCardShape::stroke(QPainter &painter, const QPen &pen) const
{
    stroke(painter, pen, m_card, m_radius);
}

void TableCardShape::stroke(QPainter &painter, const QPen &pen, const QRectF &rect,
                            double radius) const
{
    painter.save();
    painter.setPen(pen);
    // A path is filled with the current brush even when left open, so a leftover brush would
    // colour the ends.
    painter.setBrush(Qt::NoBrush);
    const double reach = pen.widthF();
    if (m_exposed.contains(rect.adjusted(-reach, -reach, reach, reach))) {
        painter.drawRoundedRect(rect, radius, radius);
        painter.restore();
        return;
    }
    // The curved ends where they can be seen, and the straight sides between them.
    const double diameter = 2 * radius;
    QPainterPath outline;
    if (m_exposed.top() < rect.top() + radius + reach) {
        outline.moveTo(rect.left(), rect.top() + radius);
        outline.arcTo(QRectF(rect.left(), rect.top(), diameter, diameter), 180, -90);
        outline.lineTo(rect.right() - radius, rect.top());
        outline.arcTo(QRectF(rect.right() - diameter, rect.top(), diameter, diameter), 90, -90);
    }
    if (m_exposed.bottom() > rect.bottom() - radius - reach) {
        // A new subpath, so no line joins it to the top end; the sides are left to the hairlines.
        outline.moveTo(rect.right(), rect.bottom() - radius);
        outline.arcTo(QRectF(rect.right() - diameter, rect.bottom() - diameter, diameter, diameter),
                      0, -90);
        outline.lineTo(rect.left() + radius, rect.bottom());
        outline.arcTo(QRectF(rect.left(), rect.bottom() - diameter, diameter, diameter), 270, -90);
    }
    painter.drawPath(outline);
    // The long straight sides as hairlines: far quicker than a stroke.
    const double top = std::max(rect.top() + radius, m_exposed.top());
    const double bottom = std::min(rect.bottom() - radius, m_exposed.bottom());
    // For a rectangle from 0 to 1000 with radius 12, an exposed span of 298 to 502 gives sides of
    // just that span. A span ending at 10 gives 12 and 10, so no sides are drawn.
    if (top < bottom)
        TableHairlines::fillLines(
            painter,
            {TableHairlines::lineRect(reach, {rect.left(), top}, {rect.left(), bottom}),
             TableHairlines::lineRect(reach, {rect.right(), top}, {rect.right(), bottom})},
            pen.color());
    painter.restore();
}
