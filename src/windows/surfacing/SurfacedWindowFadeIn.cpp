/*
 * Runs one fade per window as a child object that owns its tween. The tween writes the window's
 * alpha, and its end disposes of the fade and then calls `finished`.
 */
#include "windows/surfacing/SurfacedWindowFadeIn.h"

#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"
#include "windows/window/NoteWindow.h"

void SurfacedWindowFadeIn::start(NoteWindow &window, Scheduler &scheduler,
                                 std::function<void()> finished)
{
    // Deleting the older fade stops its tween, so its `finished` never runs.
    qDeleteAll(window.findChildren<SurfacedWindowFadeIn *>(Qt::FindDirectChildrenOnly));
    auto *fade = new SurfacedWindowFadeIn(window, scheduler);
    // Starts from the present alpha: a window at 0.4 goes from 0.4 to 1, still over the full 0.3
    // s.
    fade->m_tween->start(window.alphaValue(), 1, durationSeconds, easeOutCurve(),
                         [fade, finished = std::move(finished)] {
                             fade->deleteLater();
                             if (finished)
                                 finished();
                         });
}

SurfacedWindowFadeIn::SurfacedWindowFadeIn(NoteWindow &window, Scheduler &scheduler)
    : QObject(&window),
      m_tween(new ScheduledTween(
          scheduler, [&window](double alpha) { window.setAlphaValue(alpha); }, this))
{}
