/*
 * Sorts another program's window into a step, and reduces a front-to-back list of steps to whether
 * the pointer reaches the stack.
 */
#include "model/stacks/hover/HoverHitStep.h"

#include "platform/desktop/windows/WindowStack.h"

#include <algorithm>

bool hoverStepsReachStack(const QList<HoverHitStep> &frontToBack)
{
    const auto deciding =
        std::find_if(frontToBack.cbegin(), frontToBack.cend(),
                     [](HoverHitStep step) { return step != HoverHitStep::PassThrough; });
    // The end is tested first because there is no step to read there.
    return deciding == frontToBack.cend() || *deciding != HoverHitStep::Blocked;
}

HoverHitStep classifyForeignHoverWindow(const StackedWindow &window,
                                        bool (*drawsPassThroughOverlays)(const StackedWindow &))
{
    if (window.kind == StackedWindow::Kind::Desktop)
        return HoverHitStep::Desktop;
    // A window on layer 0 covers without the callback being asked.
    if (window.layer != 0 && drawsPassThroughOverlays(window))
        return HoverHitStep::PassThrough;
    return HoverHitStep::Blocked;
}
