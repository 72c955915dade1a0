#pragma once

#include <QtCore/QRectF>

class QColor;
class QPainter;
class QPen;

// A table's rounded card as one paint sees it: rectangles filled inside it and its outline,
// only where the paint reaches. A tall table's card is many times the part being painted, and
// clipping to the whole rounded shape would cost the whole shape every time.
class TableCardShape
{
public:
    TableCardShape(const QRectF &card, double radius, const QRectF &exposed);

    // The part of the rectangle inside the card, with its rounded corners where it meets them.
    void fill(QPainter &painter, const QRectF &rect, const QColor &color) const;
    void fillCard(QPainter &painter, const QColor &color) const { fill(painter, m_card, color); }
    // The outline of a rounded rectangle (the card's own by default) where it can be seen.
    void stroke(QPainter &painter, const QPen &pen) const;
    void stroke(QPainter &painter, const QPen &pen, const QRectF &rect, double radius) const;

    const QRectF &card() const { return m_card; }

private:
    QRectF m_card;
    double m_radius;
    QRectF m_exposed;
};
