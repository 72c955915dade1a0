#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <optional>

class QMouseEvent;
class QWheelEvent;
class QWidget;

// Sits on the text view's viewport. Floating-object views take no mouse events of their own;
// the router asks them front to back whether a point is theirs (FloatingObjectView::hitTest)
// and gives a press, its moves and its release to the first that answers, else lets the event
// through to the text. Hovering is the text view's: its cursor rules ask widgetAt() too.
class FloatingHitRouter final : public QObject
{
    Q_OBJECT

public:
    explicit FloatingHitRouter(QWidget &viewport);

    // The widget that takes a point of the viewport, if any object does.
    QWidget *widgetAt(const QPoint &viewportPoint) const;
    // The cursor an object shows near it at a point no object takes, if one does.
    std::optional<Qt::CursorShape> cursorNear(const QPoint &viewportPoint) const;
    // The widget that has the current press, until its release.
    QWidget *grabber() const { return m_grabber; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool routeMouse(QMouseEvent &event);
    bool routeWheel(QWheelEvent &event);
    // Whether the viewport's window holds the keyboard, so that a press is no activating one.
    bool windowHasFocus() const;
    void deliver(QWidget &target, QMouseEvent &event);

    QWidget &m_viewport;
    QPointer<QWidget> m_grabber;
};
