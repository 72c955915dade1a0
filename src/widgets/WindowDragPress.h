#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <optional>

class QMouseEvent;
class QWidget;

// Turns left-button presses on a widget into window drags and clicks, as a title bar does. A
// press whose pointer gets 4 points or more from where it went down moves the widget's window
// (the window manager's own move, or following the pointer where it offers none) and is no click
// any more, even if the pointer comes back; a release short of that is a click. The widget
// forwards its mouse events; a new press forgets an unfinished one (the window manager may keep
// the release of its move).
class WindowDragPress
{
public:
    static constexpr double clickSlop = 4;

    explicit WindowDragPress(QWidget &owner) : m_owner(owner) {}

    // Each returns whether it took the event (a left-button press and what follows it).
    bool press(const QMouseEvent &event);
    bool move(const QMouseEvent &event);
    // True when the press ended as a click.
    bool release(const QMouseEvent &event);

    bool isDraggingWindow() const { return m_dragging; }

private:
    void startWindowMove();

    QWidget &m_owner;
    std::optional<QPointF> m_pressAt; // global, points
    bool m_dragging = false;
    std::optional<QPoint> m_windowOriginByHand; // set while following the pointer ourselves
};
