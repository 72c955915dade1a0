/*
 * Eases the opacity of one or more windows to a common value with a single tween. Each window's
 * starting alpha is captured up front, then every frame interpolates from that start, so windows
 * that begin at different alphas arrive together. The frame callback asks isCurrent before it
 * writes, while the end callback disposes of the tween and runs finished without asking.
 */
#include "stacks/bubbles/BubbleWindowFade.h"

#include "stacks/StackRegistry.h"
#include "stacks/peek/PeekController.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace BubbleWindowFade {

void fadeOut(StackRegistry &stacks, QObject &owner, QWidget &window, double seconds,
             QEasingCurve::Type easing, std::function<bool()> isCurrent,
             std::function<void()> finished)
{
    // The window reference becomes a guarded pointer in a one-element list, so a window destroyed
    // during the fade is noticed.
    fade(stacks, owner, {&window}, 0, seconds, easing, std::move(isCurrent), std::move(finished));
}

void fade(StackRegistry &stacks, QObject &owner, const QList<QPointer<QWidget>> &windows, double to,
          double seconds, QEasingCurve::Type easing, std::function<bool()> isCurrent,
          std::function<void()> finished)
{
    struct Faded
    {
        QPointer<QWidget> window;
        double from;
    };
    QList<Faded> faded;
    PeekController *peek = stacks.peekIfMade();
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        // A window's alpha follows one fade at a time: this one takes over from a peek's.
        if (peek)
            peek->stopFade(*window);
        // Read after the peek's fade is stopped, so this fade starts from the alpha the window was
        // left at.
        faded.append({window, window->windowOpacity()});
    }
    // Held by the owner, not a window: the end may close the windows.
    StackWindowServices &services = stacks.stackWindows();
    auto *tween = new ScheduledTween(
        services.scheduler(),
        [&services, faded, to, isCurrent = std::move(isCurrent)](double progress) {
            // Called unguarded, so callers must pass a real function; finished may be empty.
            if (!isCurrent())
                return;
            for (const Faded &entry : faded) {
                // From 0.8 to 0, a progress of 0.25 writes 0.8 + (0 - 0.8) * 0.25 = 0.6.
                if (entry.window)
                    services.setWindowAlpha(*entry.window,
                                            entry.from + (to - entry.from) * progress);
            }
        },
        &owner);
    tween->start(0, 1, seconds, easing, [tween, finished = std::move(finished)] {
        // Deferred deletion, because this callback belongs to the tween being removed.
        tween->deleteLater();
        if (finished)
            finished();
    });
}

} // namespace BubbleWindowFade
