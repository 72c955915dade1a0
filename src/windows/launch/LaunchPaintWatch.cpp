/*
 * Waits until the given windows have painted once, or until patience runs out, then emits
 * `allPainted` a single time. Each first paint and the timer lead to `finish`, the paints by way
 * of `check`.
 */
#include "windows/launch/LaunchPaintWatch.h"

#include "platform/time/Scheduler.h"
#include "windows/window/reach/NoteWindowPaints.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QWidget>
#include <utility>

LaunchPaintWatch::LaunchPaintWatch(Scheduler &scheduler, const QList<NoteWindow *> &windows,
                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{
    for (NoteWindow *window : windows) {
        if (noteWindowPaintCount(*window) > 0)
            continue;
        m_waiting.append(asWidget(window));
        followNoteWindowFirstPaint(*window, this, [this] { check(); });
    }
    // Scheduled before `check`, which may finish at once when no window is left to wait for and
    // must then find the timer to cancel.
    m_patience = m_scheduler.schedule(Clock::seconds(patienceSeconds), this,
                                      [this] { finish(); });
    check();
}

void LaunchPaintWatch::check()
{
    // A window that was closed or hidden may never paint, so it no longer holds up the wait.
    m_waiting.removeIf([](const QPointer<QWidget> &window) {
        return !window || !window->isVisible() || noteWindowPaintCount(*asNoteWindow(window)) > 0;
    });
    if (m_waiting.isEmpty())
        finish();
}

void LaunchPaintWatch::finish()
{
    // A late paint can call this again before the posted signal is sent; only the first call goes
    // on.
    if (std::exchange(m_finishing, true))
        return;
    m_patience.cancel();
    // The paint that ended the wait is flushed to the screen once its turn is over.
    m_scheduler.post(this, [this] { Q_EMIT allPainted(); });
}
