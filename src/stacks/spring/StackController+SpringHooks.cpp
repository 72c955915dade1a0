#include "stacks/StackController.h"

#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

// The Spring is never revealed by hover yet: a new or restored Spring shows its anchor where it
// stands, and the anchor stays where it was dragged.

// The anchor is not dimmed while idle yet.
void StackController::scheduleSpringIdleDim() {}
void StackController::moveSpringRevealSide() {}
void StackController::revealSpringByHover(bool) {}
void StackController::endSpringHoverReveal() {}
void StackController::startSpringRevealMonitoring() {}
void StackController::stopSpringRevealMonitoring() {}
void StackController::scheduleSpringHoverHide() {}
void StackController::updateSpringRevealPillVisibility(bool) {}
void StackController::rebuildSpringRevealSpots() {}
void StackController::syncSpringRevealHintPanels() {}
void StackController::removeSpringRevealHintPanels() {}

// No pills show yet, so a Spring never sits in one to be waited for: the wait is over at once.
void StackController::waitForSpringPill(int, std::function<void()> completion)
{
    if (completion)
        completion();
}

// Without the hover reveal a Spring that would wait for it shows its anchor where it stands.
void StackController::applySpringShowOnMouseover()
{
    parkSpringAtRevealCorner();
}

void StackController::showNewSpringRevealedOnHover()
{
    parkSpringAtRevealCorner();
}

void StackController::parkSpringAtRevealCorner()
{
    SpringController &spring = springState();
    if (!spring.panel)
        return;
    spring.panel->setAlpha(1);
    spring.panel->orderFront();
}

// The anchor stays where the user dropped it; the stacks file keeps the place.
void StackController::springAnchorDidMove(Point)
{
    scheduleStackPersistence();
}

void StackController::springAnchorDragged(Point, Point) {}

Point StackController::clampSpringAnchorOrigin(Point proposed) const
{
    return proposed;
}

void StackController::cancelSpringDragSettle()
{
    SpringController &spring = springState();
    spring.dragSettleWork.cancel();
    ++spring.dragSettleGeneration;
}

void StackController::stopSpringDragLink()
{
    SpringController &spring = springState();
    if (spring.dragTicker)
        spring.dragTicker->stop();
    spring.dragLastAnchor.reset();
}

// A formed Spring docks the bubble itself; otherwise it comes on screen where it stands.
void StackController::presentLooseBubble(const QUuid &noteID)
{
    StackBubblePanel *panel = bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return;
    const SpringController *spring = springStateIfMade();
    if (spring && spring->exists() && windows.store().preferences().springEnabled)
        return;
    panel->setAlpha(1);
    panel->orderFront();
}
