#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class QWidget;
class Scheduler;

// Moves and resizes a window from its frame to a target frame in 60 frames a second on the
// scheduler's clock, eased in and out. The last frame lands on the target; a glide that is not
// done 0.03 s after its duration is ended by a fallback. Only one glide is active in the
// process: starting one cancels the one before, whose completion then never runs. A finished
// glide's completion runs on the next turn, and only while it is still the active one.
class PrefsWindowGlide final : public QObject
{
public:
    using FrameSetter = std::function<void(QWidget &window, const Rect &frame)>;

    PrefsWindowGlide(Scheduler &scheduler, FrameSetter setFrame, std::function<void()> completion);
    ~PrefsWindowGlide() override;

    static PrefsWindowGlide *active();
    static std::optional<Size> activeTargetSize();
    // Ends the active glide where it stands, without its completion.
    static void cancelActive();

    // Makes this the active glide and starts it from `from`.
    void start(QWidget &window, const Rect &from, const Rect &target, double seconds);

private:
    void tick();
    void finish();
    void release();

    Scheduler &m_scheduler;
    FrameSetter m_setFrame;
    std::function<void()> m_completion;
    QPointer<QWidget> m_window;
    Rect m_from;
    Rect m_target;
    double m_seconds = 0;
    double m_startSeconds = 0;
    ScheduledWork m_frame;
    ScheduledWork m_fallback;
    ScheduledWork m_completionTurn;
};
