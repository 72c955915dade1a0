#pragma once

#include <QtCore/QObject>
#include <functional>

class NoteWindow;
class ScheduledTween;
class Scheduler;

// Brings a surfaced note's window from clear to whole over 0.3 s, easing out, on the
// scheduler's clock; `finished` runs once it is whole. A newer fade of the same window takes
// over from where the older one stood; the older one's `finished` does not run. It goes with
// its window.
class SurfacedWindowFadeIn final : public QObject
{
    Q_OBJECT

public:
    static constexpr double durationSeconds = 0.3;

    static void start(NoteWindow &window, Scheduler &scheduler, std::function<void()> finished);

private:
    SurfacedWindowFadeIn(NoteWindow &window, Scheduler &scheduler);

    ScheduledTween *m_tween;
};
