/*
 * Gives the controller its small ordering helpers: a restack of one window against another, a pick
 * of the frontmost candidate, and note queries answered by the window services. The order list
 * must run from front to back, because the lowest index wins.
 */
#include "stacks/StackController.h"

#include "platform/desktop/WindowStacking.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <limits>

// A note window's held-back front orders stay as they are: ordering it against another
// window goes to the window system directly, never through the window's own front order.
void StackController::orderChromeRelative(
    QWidget &window, bool above, QWidget &other,
    StackWindowOrderingRuntime::ValidatedTransaction &transaction)
{
    StackWindowOrderingRuntime::orderWindow(windows.windowStacking(), window, above, other,
                                            transaction);
}

QWidget *StackController::frontmostWindow(const QList<QWidget *> &candidates,
                                          const QList<quint64> &order) const
{
    const WindowStacking &stacking = windows.windowStacking();
    QWidget *frontmost = nullptr;
    qsizetype bestRank = std::numeric_limits<qsizetype>::max();
    for (QWidget *candidate : candidates) {
        // With order {40, 12, 7}, candidates numbered 7 and 12 rank 2 and 1, so the second wins.
        // An unlisted window takes the largest rank and loses to a listed one.
        const qsizetype found =
            order.indexOf(StackWindowOrderingRuntime::windowNumber(stacking, *candidate));
        const qsizetype rank = found < 0 ? std::numeric_limits<qsizetype>::max() : found;
        // The first candidate is taken whatever its rank, so null comes back only for an empty
        // list. Ties keep the earlier candidate.
        if (!frontmost || rank < bestRank) {
            frontmost = candidate;
            bestRank = rank;
        }
    }
    return frontmost;
}

QList<QUuid> StackController::visibleMemberIDs(const QList<QUuid> &noteIDs,
                                               const std::function<bool(const QUuid &)> &test) const
{
    QList<QUuid> visible;
    // Only an open window is visible.
    for (const QUuid &noteID : noteIDs) {
        // The test runs only for notes whose window is visible.
        if (windows.isNoteWindowVisible(noteID) && test(noteID))
            visible.append(noteID);
    }
    return visible;
}

bool StackController::windowJoinsActiveSpace(const QUuid &noteID) const
{
    return windows.isNoteWindowOnActiveDesktop(noteID);
}
