/*
 * Carries a pointer gesture from press through dragTo to release, with abandonPress for one that
 * ends without a release. A press belongs either to the x, held by m_pressingRemoveX until the
 * end, or to the bubble, where drag() tells a tap from a drag. A dragged Spring member may reorder
 * its column or be placed in it; otherwise the drag looks for a drop target. Owner calls on
 * release may delete the view, so what is needed afterwards is copied or guarded first.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include "model/stacks/SpringMemberRef.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QMenu>
#include <utility>

void StackBubbleView::press(const QPointF &point, Point pointer)
{
    if (removeXTakesPointer() && grown(m_removeX.frame, hitGrowth).contains(point)) {
        // Returning before drag().press keeps this gesture from becoming a drag, and sends the
        // release to the x's branch.
        m_pressingRemoveX = true;
        m_removeX.pressed = true;
        update();
        return;
    }
    if (const std::optional<SpringMemberRef> member = springMemberRef()) {
        // A placement left over from an earlier gesture ends first.
        if (m_owner.isPlacingSpringBubble(*member))
            m_owner.cancelSpringBubblePlacement();
        // Done before panelOrigin() is read below, so the drag is measured from where the bubble
        // stands once the Spring has settled.
        if (m_owner.isSpringMember(*member) && !m_owner.isSpringPinned(*member))
            m_owner.settleSpringForInteraction();
    }
    drag().press(pointer, panelOrigin());
    showPressed(true);
}

void StackBubbleView::dragTo(const QPointF &point, Point pointer)
{
    // A press on the x never moves the bubble.
    if (m_pressingRemoveX) {
        // Sliding off lifts the x and sliding back presses it again. The release tests the same
        // grown frame, so the look shows whether letting go would remove the bubble.
        m_removeX.pressed = grown(m_removeX.frame, removeXPressGrowth).contains(point);
        update();
        return;
    }
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    const std::optional<SpringMemberRef> member = springMemberRef();
    if (!drag().hasBegun()) {
        // Until the pointer has gone far enough the bubble stays put, and the press can still end
        // as a tap.
        if (!drag().beginsAt(pointer))
            return;
        tooltip.beginDragSuppression(this);
        updateRemoveXVisibility();
        // Decided once, from where the panel stood at the press: a bubble picked up outside the
        // column cannot reorder it by passing over.
        m_reorderEligible = member &&
                            m_owner.isInSpringCatchZone(drag().panelStart(), std::nullopt) &&
                            m_owner.canReorderDockedMember(*member);
    }
    StackBubblePanel *bubblePanel = panel();
    if (bubblePanel) {
        bubblePanel->setOrigin(
            m_owner.clampedBubbleOrigin(drag().followingOrigin(pointer), bubblePanel->origin()));
    }
    tooltip.reposition(this);
    // Read after the panel has moved, so the choices below go by the clamped position rather than
    // the pointer's.
    const Point origin = panelOrigin();
    if (member) {
        const bool placing = m_owner.isPlacingSpringBubble(*member);
        // Reordering holds while the bubble stays in the catch zone. Once it leaves, the placement
        // below is tried, and while one is running the reorder stays off.
        if (m_reorderEligible && !placing && m_owner.isInSpringCatchZone(origin, std::nullopt)) {
            m_owner.reorderDockedMember(*member, origin);
            return;
        }
        // When the placement takes the move, no drop target is lit for it.
        if (m_owner.updateSpringBubblePlacement(*member, origin)) {
            const std::optional<Point> snap = m_owner.springPlacementEndSnap(*member, origin);
            if (snap && bubblePanel) {
                bubblePanel->setOrigin(*snap);
                tooltip.reposition(this);
            }
            return;
        }
    }
    if (m_bubbledNoteID || m_stack)
        m_owner.updateBubbleDragTarget(m_bubbledNoteID, m_stack);
}

// What the release starts may take the bubble down: nothing of it is touched after that.
void StackBubbleView::release(const QPointF &point, Point pointer)
{
    const QPointer<StackBubbleView> self(this);
    // A local reference, because reading m_owner would touch the view after it may be gone.
    StackBubbleViewOwner &owner = m_owner;
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    // The cursor comes back before whatever the release sets off.
    drag().popCursor();
    const std::optional<SpringMemberRef> member = springMemberRef();
    // The latch is cleared as it is read, so the next press does not inherit it.
    if (std::exchange(m_pressingRemoveX, false)) {
        const bool inside = grown(m_removeX.frame, removeXPressGrowth).contains(point);
        m_removeX.pressed = false;
        update();
        tooltip.animatePress(this, false);
        if (inside && member)
            owner.removeBubble(*member);
        return;
    }
    tooltip.animatePress(this, false);
    showPressed(false);
    if (drag().hasBegun()) {
        tooltip.endDragSuppression(this);
        // A completed placement outranks a reorder or a drop. The view is touched afterwards only
        // if it survived.
        if (member && owner.completeSpringBubblePlacement(*member)) {
            if (self) {
                drag().end();
                m_reorderEligible = false;
            }
            return;
        }
    }
    const bool placing = member && owner.isPlacingSpringBubble(*member);
    // True means the column has dealt with the release and ended the drag; false lets it go on as
    // an ordinary drop.
    if (drag().hasBegun() && m_reorderEligible && !placing && releaseInSpringColumn(pointer))
        return;
    m_reorderEligible = false;
    // The result chooses between a drop and a tap, and a tap acts only if the owner calls it
    // fresh.
    if (drag().end())
        dropOrStay();
    else if (owner.isFreshTap())
        performPrimaryAction();
}

// A drag released in the column reorders it, or puts the bubble back in its slot: then a
// release close to the press counts as a click.
bool StackBubbleView::releaseInSpringColumn(Point pointer)
{
    const std::optional<SpringMemberRef> member = springMemberRef();
    // A quarter of the slot spacing: slots 60 points apart give 15, and no known spacing gives 0.
    const double slack = m_owner.springSlotSpacing().value_or(0) / 4;
    if (!member || !m_owner.isInSpringCatchZone(panelOrigin(), slack)) {
        m_owner.clearSpringReorderSnapshot();
        return false;
    }
    const QPointer<StackBubbleView> self(this);
    StackBubbleViewOwner &owner = m_owner;
    // The bubble goes back into the column, so a target lit on the way must not stay lit.
    owner.clearBubbleDragTarget();
    drag().end();
    m_reorderEligible = false;
    if (owner.hasSpringReorderSnapshot()) {
        owner.finishSpringReorder();
        return true;
    }
    // Read before the owner is called, after which the view and its drag may no longer exist.
    const double moved = drag().travel(pointer);
    owner.snapDockedMemberHome(*member);
    if (self && moved < columnClickDistance && owner.isFreshTap())
        performPrimaryAction();
    return true;
}

// Onto a target, else the bubble stays where it was released. A stack bubble whose stack is
// gone does neither.
void StackBubbleView::dropOrStay()
{
    StackBubbleViewOwner &owner = m_owner;
    if (m_bubbledNoteID) {
        // Copied, since the drop may delete the view that holds the id.
        const QUuid noteID = *m_bubbledNoteID;
        if (!owner.dropDraggedBubble(noteID, nullptr))
            owner.noteBubbleDidMove(noteID);
    } else if (const QPointer<QObject> stack = m_stack) {
        // The drop may delete the stack too, so the guarded pointer is checked again before it is
        // reported as moved.
        if (!owner.dropDraggedBubble(std::nullopt, stack) && stack)
            owner.stackBubbleDidMove(*stack);
    }
}

// Ends a gesture without its effects: nothing is tapped, dropped or removed.
void StackBubbleView::abandonPress()
{
    stopTrackingPress();
    m_pressingRemoveX = false;
    m_removeX.pressed = false;
    // No release will take the target it lit or the gap it opened in the Spring's column.
    if (drag().end()) {
        m_owner.clearBubbleDragTarget();
        cancelSpringPlacement();
    }
    m_reorderEligible = false;
    showPressed(false);
    drag().popCursor();
}

void StackBubbleView::showPressed(bool pressed)
{
    setPressed(pressed);
    setGlyphPressed(pressed);
}

void StackBubbleView::leftWindow()
{
    drag().popCursor();
    BubbleTooltipController::shared().hideUnlessHovered(this);
    cancelSpringPlacement();
}

void StackBubbleView::cancelSpringPlacement()
{
    // Whether a placement is running is known to the owner, so it is asked first.
    if (const std::optional<SpringMemberRef> member = springMemberRef();
        member && m_owner.isPlacingSpringBubble(*member))
        m_owner.cancelSpringBubblePlacement();
}

bool StackBubbleView::accessibilityShowMenu()
{
    if (m_bubbledNoteID) {
        const QUuid noteID = *m_bubbledNoteID;
        m_owner.showNoteBubbleMenu(noteID, *this);
        return true;
    }
    if (!m_stack)
        return false;
    const std::unique_ptr<QMenu> menu = m_owner.stackBubbleMenu(*m_stack);
    if (menu) {
        // exec runs its own event loop, in which a chosen action may delete the view. The local
        // reference lets menu tracking still be switched off.
        StackBubbleViewOwner &owner = m_owner;
        owner.setBubbleMenuTracking(true);
        menu->exec(mapToGlobal(QPoint(0, 0)));
        owner.setBubbleMenuTracking(false);
    }
    return true;
}

bool StackBubbleView::accessibilityPress()
{
    return performPrimaryAction();
}

QStringList StackBubbleView::accessibleNamedActions() const
{
    return {QAccessibleActionInterface::showMenuAction()};
}
