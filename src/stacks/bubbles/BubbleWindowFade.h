#pragma once

#include <QtCore/QEasingCurve>
#include <functional>

class StackController;
class QWidget;

// A note window's alpha eased to 0 for the bubble fades, or to 1 as a stack comes back from its
// bubble, timed by the stacks' scheduler. The fade writes a frame only while `isCurrent` holds,
// so a newer fade or a cancel silences an older one; `finished` runs at the end whatever it
// finds, and does its own checks. The fade ends with the controller, running nothing more.
namespace BubbleWindowFade {

void fadeOut(StackController &controller, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished);
void fadeIn(StackController &controller, QWidget &window, double seconds, QEasingCurve::Type easing,
            std::function<bool()> isCurrent, std::function<void()> finished = {});

} // namespace BubbleWindowFade
