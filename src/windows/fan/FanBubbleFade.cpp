/*
 * Keeps at most one alpha fade per panel by making the tween a named direct child of that panel,
 * so no separate record is needed. A start first stops and detaches the running tween; stopping
 * and asking for the target find it by the same name.
 */
#include "windows/fan/FanBubbleFade.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/fan/FanBubblePanel.h"

namespace {

const QString fadeName = QStringLiteral("fanBubbleFade");

// A fade of the panel's alpha that knows where it heads.
class Fade final : public ScheduledTween
{
public:
    Fade(Scheduler &scheduler, FanBubblePanel &panel, double to)
        : ScheduledTween(scheduler, [&panel](double alpha) { panel.setAlpha(alpha); }, &panel),
          target(to)
    {
        setObjectName(fadeName);
    }

    const double target;
};

Fade *runningFade(const FanBubblePanel &panel)
{
    // Fade declares no Q_OBJECT of its own, so the search is for the base type and the cast picks
    // out the Fade.
    return dynamic_cast<Fade *>(
        panel.findChild<ScheduledTween *>(fadeName, Qt::FindDirectChildrenOnly));
}

} // namespace

namespace FanBubbleFade {

void start(FanBubblePanel &panel, Scheduler &scheduler, double alpha, double seconds,
           std::function<void()> finished)
{
    stop(panel);
    if (AccessibilitySettings::reduceMotion()) {
        panel.setAlpha(alpha);
        if (finished)
            finished();
        return;
    }
    auto *fade = new Fade(scheduler, panel, alpha);
    // Starts from the alpha reached so far: a fade-in replaced at 0.4 goes from 0.4 to the new
    // target without a jump.
    fade->start(panel.alpha(), alpha, seconds, easeOutCurve(), [fade, finished = std::move(finished)] {
        // Gone from the panel's children first: the completion may start the next fade.
        fade->setParent(nullptr);
        fade->deleteLater();
        if (finished)
            finished();
    });
}

void stop(FanBubblePanel &panel)
{
    if (Fade *running = runningFade(panel)) {
        running->stop();
        // deleteLater leaves the object alive until the event loop runs; detached, it can no
        // longer be found as the running fade.
        running->setParent(nullptr);
        running->deleteLater();
    }
}

std::optional<double> target(const FanBubblePanel &panel)
{
    if (const Fade *fade = runningFade(panel); fade && fade->isRunning())
        return fade->target;
    return std::nullopt;
}

} // namespace FanBubbleFade
