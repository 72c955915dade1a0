#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointF>
#include <optional>

// Sent by the viewport's hit router to a floating-object view at a point of the view's own
// coordinates that the view lets presses through at: an object may still show its cursor a
// little beyond what it takes. A view that does answers with the shape; the rest ignore it.
class FloatingCursorQuery final : public QEvent
{
public:
    explicit FloatingCursorQuery(const QPointF &point) : QEvent(type()), m_point(point) {}

    static QEvent::Type type();

    QPointF point() const { return m_point; }
    std::optional<Qt::CursorShape> shape() const { return m_shape; }
    void answer(Qt::CursorShape shape) { m_shape = shape; }

private:
    QPointF m_point;
    std::optional<Qt::CursorShape> m_shape;
};
