#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class QScrollArea;
class QWidget;
class Scheduler;

// Scrolls the note while an object is dragged near the top or bottom edge of the visible area.
// One per process: only one object is dragged at a time. A band is armed once the pointer has
// been outside it during the drag, so a drag that starts in a band does not scroll at once.
// The speed grows with the depth into the band (squared) and doubles over the first 48 ticks.
// Downward scrolling past the content without the dragged objects goes on only while drag
// events keep coming. Main thread only.
class FloatingDragAutoScroll final : public QObject
{
    Q_OBJECT

public:
    static constexpr double bandDepth = 22;
    static constexpr double tickSeconds = 1.0 / 60;
    static constexpr double restSeconds = 0.12;

    static FloatingDragAutoScroll &shared();

    // With every drag event of a moving object: the pointer in the dragged view's coordinates.
    void begin(QWidget &draggedView, QPointF pointerInView, std::function<void(double)> onScroll);
    // At mouse up, and by the tick itself when the button is up or the scroll view is gone.
    void stop();
    void tick();

    bool isRunning() const { return m_timer.isPending(); }
    bool armedTop() const { return m_armedTop; }
    bool armedBottom() const { return m_armedBottom; }
    int tickCount() const { return m_tickCount; }
    // The pointer in the scrolled document's coordinates.
    QPointF pointer() const { return m_pointer; }

    // Where time and the mouse button come from (tests drive both).
    void setScheduler(Scheduler *scheduler);
    std::function<bool()> isLeftButtonDown;

private:
    FloatingDragAutoScroll();
    Scheduler &scheduler() const;
    void armTimer();

    Scheduler *m_scheduler = nullptr;
    QPointer<QScrollArea> m_scrollArea;
    QPointer<QWidget> m_document;
    std::function<void(double)> m_onScroll;
    ScheduledWork m_timer;
    bool m_armedTop = false;
    bool m_armedBottom = false;
    double m_titleInset = 0;
    int m_tickCount = 0;
    double m_lastDragUptime = -1e300;
    QPointF m_pointer;
    std::optional<double> m_exactTop;
};
