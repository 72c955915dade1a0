/*
 * Places one window above or below another, with checks that depend on the arguments. Given a
 * failure flag, the step goes straight to the restack; given only a stack, it checks motion and
 * presentation first and requests a refresh when it has to wait. With neither, it validates just
 * the two windows and requests nothing on refusal.
 */
#include "stacks/ordering/StackZOrder.h"

#include "stacks/StackRoom.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// A note window's own front-order hold is not consulted here: the restack goes to the window
// system directly, so a held window is ordered and keeps its hold.
bool StackZOrder::orderStackWindow(QWidget &window, bool above, QWidget &other, NoteStack *stack,
                                   bool *failure)
{
    if (&window == &other)
        return false;
    WindowStacking &stacking = room.windows.windowStacking();
    if (failure) {
        // The pass was cleared as a whole; only the window system may still refuse.
        StackWindowOrderingRuntime::ValidatedTransaction step;
        // A fresh transaction per step shows this step's own outcome. The caller's flag is set but
        // never cleared here, so one failure among many steps stays visible at the end of the
        // pass.
        StackWindowOrderingRuntime::orderWindow(stacking, window, above, other, step);
        if (step.encounteredSystemPresentationException)
            *failure = true;
        return !step.encounteredSystemPresentationException;
    }
    if (stack) {
        // Motion is tested before validation, so a stack in flight gets its retry without its
        // windows being examined.
        if (hasFlightsOtherThanLifts(*stack)) {
            requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
            return false;
        }
        const StackWindowOrderingRuntime::Verdict verdict =
            StackWindowOrderingRuntime::validateRelativeOrder(stacking, window, other,
                                                              memberWindows(*stack));
        if (verdict.isAllowed()) {
            if (StackWindowOrderingRuntime::orderRelative(stacking, window, above, other))
                return true;
            requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        } else if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred) {
            requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        }
        // A rejected verdict, such as one for a hidden anchor, arrives here without a retry,
        // unlike a deferral or a refused restack.
        return false;
    }
    return StackWindowOrderingRuntime::validateRelativeOrder(stacking, window, other,
                                                             {&window, &other})
               .isAllowed() &&
           StackWindowOrderingRuntime::orderRelative(stacking, window, above, other);
}

// Null entries are dropped and the order is kept, so callers may pass panels that do not exist.
QList<QWidget *> StackZOrder::visibleWindowsOf(const QList<QWidget *> &windows)
{
    QList<QWidget *> shown;
    for (QWidget *window : windows) {
        if (window && window->isVisible())
            shown.append(window);
    }
    return shown;
}
