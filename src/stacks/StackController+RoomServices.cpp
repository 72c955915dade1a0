#include "stacks/StackController.h"

#include "stacks/spring/dock/SpringDock.h"

// The stack services the features' own classes answer.

void StackController::refreshSpringBubbleControls()
{
    m_springDock->refreshSpringBubbleControls();
}
void StackController::applySpringBubbleTheme()
{
    m_springDock->applySpringColor();
}
void StackController::layoutSpringMirrors()
{
    m_springDock->syncSpringMirrorPanels();
}
void StackController::prepareSpringForTour()
{
    m_springDock->prepareSpringForTour();
}
void StackController::setSpringEnabled(bool enabled)
{
    m_springDock->setSpringEnabled(enabled);
}
void StackController::setAlwaysShowFanBubble(bool on)
{
    m_springDock->setAlwaysShowFanBubble(on);
}
void StackController::dockFanInSpring()
{
    m_springDock->includeFanInSpring();
}
void StackController::receiveFanCollapse(bool springIncludedFan)
{
    m_springDock->springFanDidClose(springIncludedFan);
}
void StackController::handleFanBubbleRemoveFromSpring()
{
    m_springDock->handleFanBubbleRemoveFromSpring();
}
bool StackController::fanBubbleMovedInSpring()
{
    return m_springDock->fanBubbleMovedInSpring();
}
void StackController::detachFanFromSpringForTour()
{
    m_springDock->removeFanFromSpring();
}
void StackController::dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion)
{
    m_springDock->dockNoteBubbleForTour(noteID, std::move(completion));
}
void StackController::endSpringTourPreparation()
{
    m_springDock->endSpringTourPreparation();
}
