#include "stacks/bubbles/BubbleWindowFade.h"

#include "stacks/StackController.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

void fadeTo(StackController &controller, QWidget &window, double alpha, double seconds,
            QEasingCurve::Type easing, std::function<bool()> isCurrent,
            std::function<void()> finished)
{
    // Held by the controller, not the window: the end may close the window.
    auto *tween = new ScheduledTween(
        controller.windows.scheduler(),
        [&controller, held = QPointer<QWidget>(&window), isCurrent](double value) {
            if (held && isCurrent())
                controller.windows.setWindowAlpha(*held, value);
        },
        &controller);
    tween->start(window.windowOpacity(), alpha, seconds, easing,
                 [tween, finished = std::move(finished)] {
                     tween->deleteLater();
                     if (finished)
                         finished();
                 });
}

} // namespace

namespace BubbleWindowFade {

void fadeOut(StackController &controller, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished)
{
    fadeTo(controller, window, 0, seconds, easing, std::move(isCurrent), std::move(finished));
}

void fadeIn(StackController &controller, QWidget &window, double seconds, QEasingCurve::Type easing,
            std::function<bool()> isCurrent, std::function<void()> finished)
{
    fadeTo(controller, window, 1, seconds, easing, std::move(isCurrent), std::move(finished));
}

} // namespace BubbleWindowFade
