#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QGraphicsEffect>

// Draws a widget and its children scaled about one of its top corners. Qt widgets cannot be
// transformed, so the scale is applied to what they draw; their hit areas stay where they are.
class CornerScaleEffect final : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit CornerScaleEffect(QObject *parent = nullptr);

    double scale() const { return m_scale; }
    bool anchoredLeft() const { return m_anchoredLeft; }
    // The top-left corner stays when anchored left, else the top-right one.
    void setScale(double scale, bool anchoredLeft);
    // Where a point of a widget `width` wide is drawn.
    QPointF map(const QPointF &point, double width) const;
    QRectF map(const QRectF &rect, double width) const;

protected:
    void draw(QPainter *painter) override;

private:
    double m_scale = 1;
    bool m_anchoredLeft = false;
};
