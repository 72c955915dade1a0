/*
 * Checks whether windows may be ordered now and carries out single restacks through
 * WindowStacking. The validate functions read live state and return a verdict; an allowed batch
 * also carries a shared transaction, in which orderWindow marks a failed restack. The ordering
 * functions do not look for sheets or child windows themselves, so callers validate first.
 */
#include "stacks/ordering/StackWindowOrderingRuntime.h"

#include "platform/desktop/windows/WindowStacking.h"
#include "stacks/ordering/StackWindowInspector.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace StackWindowOrderingRuntime {

using StackWindowOrderingPolicy::BlockReason;

namespace {

bool allListed(const QList<QWidget *> &snapshot, const QList<QWidget *> &windows)
{
    return std::all_of(windows.cbegin(), windows.cend(),
                       [&](QWidget *window) { return snapshot.contains(window); });
}

} // namespace

quint64 windowNumber(const WindowStacking &stacking, const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    // Zero doubles as "no number", which is what the tests for less than 1 catch.
    return native ? stacking.windowNumber(*native) : 0;
}

Verdict validateTransaction(const QList<QWidget *> &windows)
{
    const QList<QWidget *> unique = StackWindowOrderingPolicy::uniqueWindows(windows);
    // Presentation is asked about first here, so a batch with both a sheet and a stale window is
    // deferred, not rejected.
    if (const auto block = StackWindowOrderingPolicy::presentationBlock(unique))
        return Verdict::deferred(*block);
    if (!allListed(StackWindowInspector::windows(), unique))
        return Verdict::rejected(BlockReason::staleWindow);
    return Verdict::allowed();
}

Verdict validateAnchoredTransaction(const WindowStacking &stacking, QWidget &anchor,
                                    const QList<QWidget *> &windows)
{
    const QList<QWidget *> snapshot = StackWindowInspector::windows();
    QList<QWidget *> list = windows;
    list.append(&anchor);
    list = StackWindowOrderingPolicy::uniqueWindows(list);
    // Worked out here but answered last, so a lasting refusal wins over a deferral. A hidden
    // anchor under a sheet gives hiddenAnchor, and a caller that retries only deferrals does not
    // retry it.
    const auto presentation = StackWindowOrderingPolicy::presentationBlock(list);
    if (windowNumber(stacking, anchor) < 1)
        return Verdict::rejected(BlockReason::invalidWindowNumber);
    if (!allListed(snapshot, list))
        return Verdict::rejected(BlockReason::staleWindow);
    if (!anchor.isVisible())
        return Verdict::rejected(BlockReason::hiddenAnchor);
    if (presentation)
        return Verdict::deferred(*presentation);
    return Verdict::allowed();
}

Verdict validateRelativeOrder(const WindowStacking &stacking, QWidget &moving, QWidget &anchor,
                              const QList<QWidget *> &windows)
{
    if (&moving == &anchor)
        return Verdict::rejected(BlockReason::sameWindow);
    const QList<QWidget *> snapshot = StackWindowInspector::windows();
    QList<QWidget *> list = windows;
    list.append(&moving);
    list.append(&anchor);
    // The moving window is passed as the ignored child; otherwise a shown panel that is transient
    // for its anchor would block its own ordering.
    const auto presentation = StackWindowOrderingPolicy::presentationBlock(
        StackWindowOrderingPolicy::uniqueWindows(list), &moving);
    if (windowNumber(stacking, anchor) < 1)
        return Verdict::rejected(BlockReason::invalidWindowNumber);
    // Only the two windows being ordered must still be listed; the others count for the
    // presentation check alone.
    if (!snapshot.contains(&moving) || !snapshot.contains(&anchor))
        return Verdict::rejected(BlockReason::staleWindow);
    if (!anchor.isVisible())
        return Verdict::rejected(BlockReason::hiddenAnchor);
    if (presentation)
        return Verdict::deferred(*presentation);
    // No transaction comes with this verdict, so its pointer must not be followed. The single step
    // reports through the result of orderRelative.
    return Verdict::allowed(false);
}

bool orderRelative(WindowStacking &stacking, QWidget &moving, bool above, QWidget &anchor)
{
    QWindow *movingNative = moving.windowHandle();
    QWindow *anchorNative = anchor.windowHandle();
    return movingNative && anchorNative && stacking.restack(*movingNative, *anchorNative, above);
}

void orderWindow(WindowStacking &stacking, QWidget &moving, bool above, QWidget &anchor,
                 ValidatedTransaction &transaction)
{
    // A step skipped here leaves the transaction unmarked, so it does not count as a failure.
    if (&moving == &anchor || windowNumber(stacking, anchor) < 1)
        return;
    if (!orderRelative(stacking, moving, above, anchor))
        transaction.encounteredSystemPresentationException = true;
}

} // namespace StackWindowOrderingRuntime
