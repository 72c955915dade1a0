/*
 * Connects bubble views to the stack features: what a view asks or reports is passed to the part
 * that handles it, such as the Spring dock for docking and reordering, or the stack bubbles for
 * collapsing, dragging and dropping. Each part is fetched through m_stacks at the time of the
 * call, so the methods carry nothing over from one call to the next. Stacks arrive as plain
 * QObjects and are cast back to NoteStack here.
 */
#include "stacks/bubbles/BubbleViewOwner.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/press/StackTitleTaps.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QMenu>
#include <chrono>

bool BubbleViewOwner::isSpringMember(const SpringMemberRef &member) const
{
    return m_stacks.springDock().isSpringMember(member);
}

bool BubbleViewOwner::isNoteWindowOnScreen(const QUuid &noteID) const
{
    return m_stacks.stackBubbles().isNoteWindowShowing(noteID);
}

void BubbleViewOwner::configureStackBubbleView(QObject &stack)
{
    // An object that is not a NoteStack is ignored without a word, here and in the other calls
    // that take a stack by reference.
    if (auto *noteStack = qobject_cast<NoteStack *>(&stack))
        m_stacks.stackBubbles().configureStackBubbleView(*noteStack);
}

void BubbleViewOwner::configureNoteBubbleView(const QUuid &noteID)
{
    m_stacks.stackBubbles().configureNoteBubbleView(noteID);
}

void BubbleViewOwner::expandNoteBubble(const QUuid &noteID)
{
    m_stacks.stackBubbles().expandNoteBubble(noteID);
}

void BubbleViewOwner::toggleStackCollapse(QObject &stack)
{
    if (auto *noteStack = qobject_cast<NoteStack *>(&stack))
        m_stacks.stackBubbles().toggleStackCollapse(*noteStack);
}

bool BubbleViewOwner::isFreshTap()
{
    return m_stacks.stackTitleTaps().isFreshStackTap();
}

Point BubbleViewOwner::clampedBubbleOrigin(Point wanted, Point current) const
{
    return m_stacks.stackBubbles().clampBubbleOriginToScreen(wanted, current);
}

void BubbleViewOwner::updateBubbleDragTarget(const std::optional<QUuid> &noteID, QObject *stack)
{
    // The cast of a null stack is null again, so a dragged note passes through with only its ID
    // set.
    m_stacks.stackBubbles().updateBubbleDragHighlight(noteID, qobject_cast<NoteStack *>(stack));
}

void BubbleViewOwner::clearBubbleDragTarget()
{
    m_stacks.stackBubbles().clearBubbleDragHighlight();
}

// The result comes straight from the bubbles, so the view learns from it whether the drop was
// taken.
bool BubbleViewOwner::dropDraggedBubble(const std::optional<QUuid> &noteID, QObject *stack)
{
    return m_stacks.stackBubbles().performBubbleDrop(noteID, qobject_cast<NoteStack *>(stack));
}

void BubbleViewOwner::noteBubbleDidMove(const QUuid &noteID)
{
    m_stacks.stackBubbles().finishNoteBubbleMove(noteID);
}

void BubbleViewOwner::stackBubbleDidMove(QObject &stack)
{
    if (auto *noteStack = qobject_cast<NoteStack *>(&stack))
        m_stacks.stackBubbles().stackBubbleDidMove(*noteStack);
}

void BubbleViewOwner::showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view)
{
    m_stacks.springMenus().showNoteBubbleMenu(noteID, view);
}

std::unique_ptr<QMenu> BubbleViewOwner::stackBubbleMenu(QObject &stack)
{
    auto *noteStack = qobject_cast<NoteStack *>(&stack);
    // Null is a regular answer here, for a foreign object or a stack that is no longer live, and
    // the caller has to check for it before showing the menu.
    if (!noteStack || !m_stacks.isLive(noteStack))
        return nullptr;
    return m_stacks.stackMenus().stackBubbleMenu(*noteStack);
}

void BubbleViewOwner::setBubbleMenuTracking(bool tracking)
{
    m_stacks.bubbleRegistry().bubbleMenuTracking = tracking;
}

// Seconds until hovering counts again. Suppressed until 12.5 with the clock at 12.0 leaves 0.5; at
// 13.0 the result is -0.5, so zero or less means the suppression is over.
double BubbleViewOwner::bubbleHoverSuppressionLeft() const
{
    // The stored end time is compared with the monotonic clock in seconds, so whoever sets it has
    // to use the same clock and unit.
    const auto now = m_stacks.stackWindows().scheduler().clock().monotonicNow().time_since_epoch();
    return m_stacks.bubbleRegistry().bubbleHoverSuppressedUntil -
           std::chrono::duration<double>(now).count();
}

// Gives a reference for any NoteStack, live or not; whether it sits in the Spring is a separate
// question for isSpringMember.
std::optional<SpringMemberRef> BubbleViewOwner::springMemberRef(QObject &stack) const
{
    if (auto *noteStack = qobject_cast<NoteStack *>(&stack))
        return SpringMemberRef::stack(*noteStack);
    return std::nullopt;
}

bool BubbleViewOwner::isSpringPinned(const SpringMemberRef &member) const
{
    // Without a Spring state nothing can be pinned, so the question is answered with false and no
    // state is asked for.
    const SpringController *spring = m_stacks.springStateIfMade();
    return spring && spring->pinnedMembers.contains(member);
}

void BubbleViewOwner::settleSpringForInteraction()
{
    m_stacks.springDock().settleSpringForInteraction();
}

bool BubbleViewOwner::isInSpringCatchZone(Point origin, std::optional<double> tolerance) const
{
    return m_stacks.springDock().isInSpringCatchZone(origin, tolerance);
}

std::optional<double> BubbleViewOwner::springSlotSpacing() const
{
    // No spacing is given until the Spring has formed, which callers must tell apart from a
    // spacing of zero.
    if (!m_stacks.stackBubbles().isSpringFormed())
        return std::nullopt;
    return BubbleGeometry::slotStep;
}

bool BubbleViewOwner::canReorderDockedMember(const SpringMemberRef &member) const
{
    return m_stacks.springDock().canReorderDockedMember(member);
}

void BubbleViewOwner::reorderDockedMember(const SpringMemberRef &member, Point origin)
{
    m_stacks.springDock().reorderDockedMember(member, origin);
}

void BubbleViewOwner::snapDockedMemberHome(const SpringMemberRef &member)
{
    m_stacks.springDock().snapDockedMemberHome(member);
}

bool BubbleViewOwner::hasSpringReorderSnapshot() const
{
    const SpringController *spring = m_stacks.springStateIfMade();
    // True only when the state exists and holds a snapshot; a missing state counts as no reorder
    // under way.
    return spring && spring->reorderSnapshot.has_value();
}

void BubbleViewOwner::clearSpringReorderSnapshot()
{
    // The state is fetched for writing only once it is known to exist, so clearing without a
    // Spring does nothing.
    if (m_stacks.springStateIfMade())
        m_stacks.springState().reorderSnapshot.reset();
}

void BubbleViewOwner::finishSpringReorder()
{
    m_stacks.springDock().finishSpringReorder();
}

bool BubbleViewOwner::isPlacingSpringBubble(const SpringMemberRef &member) const
{
    return m_stacks.springDock().isPlacingSpringBubble(member);
}

void BubbleViewOwner::cancelSpringBubblePlacement()
{
    m_stacks.springDock().cancelSpringBubblePlacement();
}

bool BubbleViewOwner::updateSpringBubblePlacement(const SpringMemberRef &member, Point origin)
{
    return m_stacks.springDock().updateSpringBubblePlacement(member, origin);
}

// An empty result means that there is no end to snap to, and the view has to be ready for it.
std::optional<Point> BubbleViewOwner::springPlacementEndSnap(const SpringMemberRef &member,
                                                             Point origin) const
{
    return m_stacks.springDock().springPlacementEndSnap(member, origin);
}

bool BubbleViewOwner::completeSpringBubblePlacement(const SpringMemberRef &member)
{
    return m_stacks.springDock().completeSpringBubblePlacement(member);
}

void BubbleViewOwner::removeBubble(const SpringMemberRef &member)
{
    m_stacks.springDock().removeBubble(member);
}
