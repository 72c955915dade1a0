#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>

class QObject;
class QWidget;
class StackRegistry;

// Windows' alphas eased together for the bubble and stack fades, timed by the stacks'
// scheduler. The fade writes a frame only while `isCurrent` holds, so a newer fade or a cancel
// silences an older one; `finished` runs at the end whatever it finds, and does its own checks.
// A window gone meanwhile is skipped. The fade ends with its owner, running nothing more.
namespace BubbleWindowFade {

void fadeOut(StackRegistry &stacks, QObject &owner, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished);
// Every window from its own alpha to `to`.
void fade(StackRegistry &stacks, QObject &owner, const QList<QPointer<QWidget>> &windows, double to,
          double seconds, QEasingCurve::Type easing, std::function<bool()> isCurrent,
          std::function<void()> finished);

} // namespace BubbleWindowFade
