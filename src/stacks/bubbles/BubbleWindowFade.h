#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>

class StackController;
class QWidget;

// Windows' alphas eased together for the bubble and stack fades, timed by the stacks'
// scheduler. The fade writes a frame only while `isCurrent` holds, so a newer fade or a cancel
// silences an older one; `finished` runs at the end whatever it finds, and does its own checks.
// A window gone meanwhile is skipped. The fade ends with the controller, running nothing more.
namespace BubbleWindowFade {

void fadeOut(StackController &controller, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished);
// Every window from its own alpha to `to`.
void fade(StackController &controller, const QList<QPointer<QWidget>> &windows, double to,
          double seconds, QEasingCurve::Type easing, std::function<bool()> isCurrent,
          std::function<void()> finished);

} // namespace BubbleWindowFade
