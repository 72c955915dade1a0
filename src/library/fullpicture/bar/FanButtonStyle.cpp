/*
 * Places a fixed-size body in the middle of a button, gives its outline as the click area, and
 * paints body and label in one pass. Painting asks the rules for a look from the two amounts,
 * scales the painter, then draws the label over the body.
 */
#include "library/fullpicture/bar/FanButtonStyle.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

FanButtonStyle::FanButtonStyle(const QSizeF &size, const FanControlBody &body,
                               const FanButtonLook::Rules &rules)
    : m_size(size), m_body(body), m_rules(rules)
{}

QColor FanButtonStyle::Label::tinted(const QColor &color) const
{
    return FanControlBody::shifted(color, brightness);
}

QRectF FanButtonStyle::frameIn(const QRectF &bounds) const
{
    QRectF frame(QPointF(), m_size);
    frame.moveCenter(bounds.center());
    return frame;
}

QPainterPath FanButtonStyle::hitShape(const QRectF &bounds) const
{
    // The press scale is left out here, so the click area keeps its full size while the drawing
    // shrinks.
    return m_body.outline(frameIn(bounds));
}

void FanButtonStyle::paint(QPainter &painter, const QRectF &bounds, double pressed, double hovered,
                           const LabelPainter &label) const
{
    const FanButtonLook::Look look = FanButtonLook::at(m_rules, pressed, hovered);
    const QRectF frame = frameIn(bounds);
    painter.save();
    if (look.scale != 1) {
        // Scaling works about the origin, so the centre is moved there and back: at scale 0.5 a
        // frame from 10 to 30 is drawn from 15 to 25.
        painter.translate(frame.center());
        painter.scale(look.scale, look.scale);
        painter.translate(-frame.center());
    }
    m_body.paint(painter, frame, look.fillBrightness, look.contentBrightness);
    if (label)
        label(painter, {frame, look.contentBrightness});
    painter.restore();
}
