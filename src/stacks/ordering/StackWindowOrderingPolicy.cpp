/*
 * Decides whether something now on show forbids ordering a set of windows. The scan in
 * presentationBlock does the work, and the other checks gather windows and hand them to it. One of
 * them also turns a block into refresh requests to the stacks concerned.
 */
#include "stacks/ordering/StackWindowOrderingPolicy.h"

#include "stacks/ordering/StackWindowInspector.h"
#include "stacks/ordering/StackZOrder.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace StackWindowOrderingPolicy {

QList<QWidget *> uniqueWindows(const QList<QWidget *> &windows)
{
    QList<QWidget *> unique;
    unique.reserve(windows.size());
    for (QWidget *window : windows) {
        // A linear search keeps the first-seen order: {A, B, A} gives {A, B}.
        if (!unique.contains(window))
            unique.append(window);
    }
    return unique;
}

std::optional<BlockReason> presentationBlock(const QList<QWidget *> &uniqueWindows,
                                             const QWidget *ignoredChild)
{
    const QList<QWidget *> all = StackWindowInspector::windows();
    // Sheets are looked for first, so a modal window that also hangs off an asked window is
    // reported as a sheet.
    if (std::any_of(all.cbegin(), all.cend(),
                    [](const QWidget *window) { return StackWindowInspector::isSheet(*window); }))
        return BlockReason::sheetPresentation;
    // One walk over the program's windows, not one per window asked about.
    const QSet<const QWidget *> asked(uniqueWindows.cbegin(), uniqueWindows.cend());
    for (const QWidget *candidate : all) {
        // The asked windows are candidates too: one that hangs off another blocks, unless it is
        // chrome or the ignored child.
        if (candidate != ignoredChild && candidate->isVisible() &&
            !StackWindowInspector::isStackChrome(*candidate) &&
            StackWindowInspector::hangsOffAny(*candidate, asked))
            return BlockReason::transientChildPresentation;
    }
    return std::nullopt;
}

std::optional<BlockReason> blockReason(const StackZOrder &order, const NoteStack &stack)
{
    return presentationBlock(uniqueWindows(order.memberWindows(stack)));
}

bool foreignPresentationBlock(StackZOrder &order, const QList<QWidget *> &windows,
                              const QList<NoteStack *> &stacks)
{
    if (!presentationBlock(uniqueWindows(windows)))
        return true;
    QList<NoteStack *> asked;
    for (NoteStack *stack : stacks) {
        // Stacks {A, null, A} lead to a single request, for A.
        if (stack && !asked.contains(stack)) {
            asked.append(stack);
            order.requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        }
    }
    return false;
}

} // namespace StackWindowOrderingPolicy
