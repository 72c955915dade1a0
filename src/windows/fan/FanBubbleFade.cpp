#include "windows/fan/FanBubbleFade.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/fan/FanBubblePanel.h"

namespace {

const QString fadeName = QStringLiteral("fanBubbleFade");

// The tween runs linear progress; the curve is applied here because ScheduledTween takes only
// Qt's named curves, and ease-out is a Bézier of its own.
class Fade final : public ScheduledTween
{
public:
    Fade(Scheduler &scheduler, FanBubblePanel &panel, double from, double to)
        : ScheduledTween(
              scheduler,
              [&panel, from, to, curve = easeOutCurve()](double progress) {
                  panel.setAlpha(progress >= 1 ? to
                                               : from + (to - from) * curve.valueForProgress(progress));
              },
              &panel),
          target(to)
    {
        setObjectName(fadeName);
    }

    const double target;
};

Fade *runningFade(const FanBubblePanel &panel)
{
    return dynamic_cast<Fade *>(
        panel.findChild<ScheduledTween *>(fadeName, Qt::FindDirectChildrenOnly));
}

} // namespace

namespace FanBubbleFade {

void stop(FanBubblePanel &panel)
{
    if (Fade *running = runningFade(panel)) {
        running->stop();
        running->setParent(nullptr);
        running->deleteLater();
    }
}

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
    auto *fade = new Fade(scheduler, panel, panel.alpha(), alpha);
    fade->start(0, 1, seconds, QEasingCurve::Linear, [fade, finished = std::move(finished)] {
        // Gone from the panel's children first: the completion may start the next fade.
        fade->setParent(nullptr);
        fade->deleteLater();
        if (finished)
            finished();
    });
}

std::optional<double> target(const FanBubblePanel &panel)
{
    if (const Fade *fade = runningFade(panel); fade && fade->isRunning())
        return fade->target;
    return std::nullopt;
}

} // namespace FanBubbleFade
