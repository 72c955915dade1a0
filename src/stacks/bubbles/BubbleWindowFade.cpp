#include "stacks/bubbles/BubbleWindowFade.h"

#include "stacks/StackController.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace BubbleWindowFade {

void fadeOut(StackController &controller, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished)
{
    // Held by the controller, not the window: the end may close the window.
    auto *tween = new ScheduledTween(
        controller.windows.scheduler(),
        [&controller, held = QPointer<QWidget>(&window), isCurrent](double alpha) {
            if (held && isCurrent())
                controller.windows.setWindowAlpha(*held, alpha);
        },
        &controller);
    tween->start(window.windowOpacity(), 0, seconds, easing,
                 [tween, finished = std::move(finished)] {
                     tween->deleteLater();
                     finished();
                 });
}

} // namespace BubbleWindowFade
