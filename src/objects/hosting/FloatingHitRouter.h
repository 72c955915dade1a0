#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QMouseEvent;
class QWidget;

// Sits on the text view's viewport. Floating-object views take no mouse events of their own;
// the router asks them front to back whether a point is theirs (FloatingObjectView::hitTest)
// and gives a press, its moves and its release to the first that answers, else lets the event
// through to the text. Without a button held it shows the cursor of what lies under the
// pointer the same way.
class FloatingHitRouter final : public QObject
{
    Q_OBJECT

public:
    explicit FloatingHitRouter(QWidget &viewport);

    // The widget that takes a point of the viewport, if any object does.
    QWidget *widgetAt(const QPoint &viewportPoint) const;
    // The widget that has the current press, until its release.
    QWidget *grabber() const { return m_grabber; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool routeMouse(QMouseEvent &event);
    // True when an object lies under the point.
    bool updateCursor(const QPoint &viewportPoint);
    void deliver(QWidget &target, QMouseEvent &event);

    QWidget &m_viewport;
    QPointer<QWidget> m_grabber;
    bool m_cursorFromObject = false;
};
