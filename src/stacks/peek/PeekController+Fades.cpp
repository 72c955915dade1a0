/*
 * Runs the opacity fades of the peeks and their delayed steps. m_fades holds the running tween for
 * each window, so a new fade first stops the old one and then starts from the opacity the window
 * has reached.
 */
#include "stacks/peek/PeekController.h"

#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void PeekController::fadeWindow(QWidget &window, const PeekFade &fade,
                                std::function<void()> finished)
{
    stopFade(window);
    // Here finished runs before fadeWindow returns, so callers must have their state stored
    // beforehand.
    if (fade.seconds <= 0 || reduceMotion()) {
        windows().setWindowAlpha(window, fade.alpha);
        if (finished)
            finished();
        return;
    }
    const QPointer<QWidget> target(&window);
    auto *tween = new ScheduledTween(
        windows().scheduler(),
        [this, target](double alpha) {
            if (target)
                windows().setWindowAlpha(*target, alpha);
        },
        this);
    m_fades.insert(&window, tween);
    const QPointer<PeekController> self(this);
    const QPointer<QObject> running(tween);
    // A fade-out stopped at 0.4 is thus reversed from 0.4, without a jump.
    tween->start(window.windowOpacity(), fade.alpha, fade.seconds,
                 QEasingCurve(fade.easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad),
                 [self, target, running, finished = std::move(finished)] {
                     // The entry is removed only if it is still this tween's; a newer fade keeps
                     // its own.
                     if (self && self->m_fades.value(target.data()) == running)
                         self->m_fades.remove(target.data());
                     if (running)
                         running->deleteLater();
                     if (finished)
                         finished();
                 });
}

void PeekController::stopFade(QWidget &window)
{
    const QPointer<QObject> running = m_fades.take(&window);
    if (auto *tween = qobject_cast<ScheduledTween *>(running.data())) {
        tween->stop();
        tween->deleteLater();
    }
}

void PeekController::afterDelay(double seconds, std::function<void()> step)
{
    // Without a delay the step runs inside this call.
    if (seconds <= 0) {
        step();
        return;
    }
    windows().scheduler().schedule(Clock::seconds(seconds), this, std::move(step));
}
