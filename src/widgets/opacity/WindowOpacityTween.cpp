/*
 * Fades a window's opacity from its present value with a tween owned by the window.
 */
#include "widgets/opacity/WindowOpacityTween.h"

#include "widgets/ScheduledTween.h"

#include <QtWidgets/QWidget>

void tweenWindowOpacity(Scheduler &scheduler, QWidget &window, double to, double seconds,
                        QEasingCurve::Type easing, std::function<void()> finished)
{
    // Deleted at once, so that two tweens do not write the opacity in turn.
    qDeleteAll(window.findChildren<ScheduledTween *>(Qt::FindDirectChildrenOnly));
    auto *tween = new ScheduledTween(
        scheduler, [&window](double value) { window.setWindowOpacity(value); }, &window);
    tween->start(window.windowOpacity(), to, seconds, easing,
                 [tween, finished = std::move(finished)] {
                     // Not deleted directly, since this runs from the tween's own callback.
                     tween->deleteLater();
                     if (finished)
                         finished();
                 });
}
