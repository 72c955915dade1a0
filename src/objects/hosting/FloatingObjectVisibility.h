#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class ClockChangeMonitor;
class QWidget;
class SystemSleepMonitor;

// Tells a live card whether the user can see it, so it can stop or slow its timer off screen.
// The card counts as visible when it exists, has a window that is shown, exposed and more than
// 0.05 opaque, is not hidden itself, and part of it is not clipped away (its visible region is
// not empty). onChange runs once per change of that answer, and also, without a change, when
// the system clock or the time zone changes or the machine wakes. The tracker starts anew by
// itself whenever its view changes parent, is shown or is hidden.
class FloatingObjectVisibility final : public QObject
{
    Q_OBJECT

public:
    static constexpr double minimumOpacity = 0.05;

    FloatingObjectVisibility(QWidget &view, std::function<void()> onChange);
    ~FloatingObjectVisibility() override;

    // Where clock, time-zone and wake events come from, for every tracker of the process (the
    // application sets them once its launch windows have painted, and trackers started before
    // register with them then; either may be none).
    static void setTimeSources(ClockChangeMonitor *clock, SystemSleepMonitor *sleep);

    // Drops every registration and registers anew for the view's current window and
    // ancestors, then reevaluates. May be called any number of times.
    void start();
    bool isVisible() const { return m_isVisible; }
    void reevaluate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWatching();
    bool computeVisible() const;

    QPointer<QWidget> m_view;
    std::function<void()> m_onChange;
    QList<QPointer<QObject>> m_watched;
    QList<QMetaObject::Connection> m_connections;
    bool m_isVisible = false;
};
