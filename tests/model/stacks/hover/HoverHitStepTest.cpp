/*
 * Checks how a hover looks down through the windows under the pointer to decide whether it reaches
 * a stack. One function sorts another program's window into a step by its kind, its layer and
 * whether its owner draws overlays; the other walks a list of such steps from the front.
 */
#include "model/stacks/hover/HoverHitStep.h"
#include "platform/desktop/windows/WindowStack.h"

#include <gtest/gtest.h>

namespace {

using enum HoverHitStep;

bool noOverlays(const StackedWindow &)
{
    return false;
}

bool everyOwnerOverlays(const StackedWindow &)
{
    return true;
}

} // namespace

TEST(HoverHitStepTest, TheFirstStepThatDoesNotPassThroughDecides)
{
    // A list that runs out without a deciding step reaches the stack, as the empty one does.
    // Blocked after StackWindow changes nothing, since the walk has already ended.
    const struct
    {
        QList<HoverHitStep> steps;
        bool reaches;
    } cases[] = {
        {{}, true},
        {{PassThrough, PassThrough}, true},
        {{StackWindow}, true},
        {{Desktop}, true},
        {{Blocked}, false},
        {{PassThrough, Blocked, StackWindow}, false},
        {{PassThrough, StackWindow, Blocked}, true},
        {{PassThrough, Desktop, Blocked}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hoverStepsReachStack(c.steps), c.reaches) << "case " << &c - cases;
}

TEST(HoverHitStepTest, AnotherProgramsWindowCoversUnlessItIsTheDesktopOrARaisedOverlay)
{
    const StackedWindow desktop{1, StackedWindow::Kind::Desktop, {0, 0, 100, 100}};
    const StackedWindow normal{2, StackedWindow::Kind::Foreign, {0, 0, 100, 100}};
    // Differs from normal in its layer alone, so the differing verdicts below come from the layer.
    StackedWindow raised = normal;
    raised.layer = 1;

    EXPECT_EQ(classifyForeignHoverWindow(desktop, noOverlays), Desktop);
    EXPECT_EQ(classifyForeignHoverWindow(normal, noOverlays), Blocked);
    EXPECT_EQ(classifyForeignHoverWindow(raised, noOverlays), Blocked);
    // An overlay owner's window is looked through only above the normal windows.
    EXPECT_EQ(classifyForeignHoverWindow(raised, everyOwnerOverlays), PassThrough);
    EXPECT_EQ(classifyForeignHoverWindow(normal, everyOwnerOverlays), Blocked);
}
