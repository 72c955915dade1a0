/*
 * Collapsing, expanding and moving a note's window change nothing here, and no window is given a
 * screen. The bubble views' owner is the one thing made.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "stacks/bubbles/BubbleViewOwner.h"

#include <QtWidgets/QWidget>

// Stand-in bodies, replaced as the collapse is built.
void StackController::collapseNoteToBubble(const QUuid &, std::optional<Point>, bool) {}
void StackController::expandBubbledNote(const QUuid &) {}
void StackController::moveWindowToScreenKeepingPlace(QWidget &, const std::optional<ScreenInfo> &)
{}
std::optional<ScreenInfo> StackController::screenForWindow(const QWidget &) const
{
    return std::nullopt;
}
StackBubbleViewOwner &StackController::bubbleViewOwner()
{
    // Made on first request and kept, so later callers share the same object.
    if (!m_bubbleViewOwner)
        m_bubbleViewOwner = std::make_unique<BubbleViewOwner>(*this);
    return *m_bubbleViewOwner;
}
