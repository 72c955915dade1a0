/*
 * Turns the presses on a stack's handle strip into a click, a drag, a hold or a menu, and leaves
 * the outcome to the owner. `press` records where and when it began and whether it was accepted;
 * moves, the hold timer and the release act only on an accepted press that nothing else has taken.
 * Every way out, hiding and destruction included, cancels the hold and ends the drag probe.
 */
#include "widgets/stackstrips/StackHandleStripView.h"

#include "platform/time/Scheduler.h"
#include "widgets/stackstrips/StackStripOwner.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <cmath>

namespace {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// The base gets its reference before the pointer is moved; the owner itself stays where it is, so
// that reference and `m_owner` name the same object.
StackHandleStripView::StackHandleStripView(std::unique_ptr<StackHandleStripOwner> owner,
                                           QWidget *parent)
    : StackStripView(*owner, parent), m_ownerHeld(std::move(owner)), m_owner(*m_ownerHeld)
{}

StackHandleStripView::~StackHandleStripView()
{
    // Runs while `m_ownerHeld` is still alive, since settling a drag calls the owner.
    abandonPress();
}

bool StackHandleStripView::fillsWholeStrip() const
{
    return m_owner.isStackLive() && (m_owner.isCompressed() || m_owner.isInCatcherHandoff());
}

std::optional<QUuid> StackHandleStripView::memberAt(Point point) const
{
    return m_owner.memberAt(point);
}

std::optional<QUuid> StackHandleStripView::labelledMember() const
{
    return m_owner.lastTuckedMember();
}

QString StackHandleStripView::fallbackLabel() const
{
    return tr("Move stack");
}

void StackHandleStripView::press(Point point, int clickCount, bool controlHeld)
{
    cancelHold();
    // A press whose release never came no longer counts as probing.
    endProbe();
    m_pointerGestureAccepted = false;
    if (controlHeld) {
        showMenu(point);
        return;
    }
    m_owner.cancelPendingTitleTap();
    m_pressTime = m_owner.scheduler().clock().monotonicNow();
    m_dragBegan = false;
    m_accessoryHandled = false;
    m_pressedNoteID.reset();
    m_pressedTitleWords = false;
    m_dragStart = point;
    m_clickCount = clickCount;
    // The order matters: the repair is tried only on a live stack, and the point is judged after
    // it. A refused press leaves the gesture unaccepted, so its moves and release do nothing.
    if (!m_owner.isStackLive() || !m_owner.repairBeforePress() || !m_owner.acceptsPress(point))
        return;
    m_pointerGestureAccepted = true;
    m_pressedNoteID = m_owner.memberAt(point);
    m_pressedTitleWords = m_pressedNoteID && m_owner.isOnTitleWords(*m_pressedNoteID, point);
    // A press taken here starts neither probe nor hold, and the flag makes the later moves and
    // release pass without effect.
    if (m_pressedNoteID && m_owner.takeAccessoryPress(*m_pressedNoteID, point)) {
        m_accessoryHandled = true;
        return;
    }
    m_dragProbeArmed = true;
    m_owner.beginDragProbe();
    if (clickCount == 1 && m_pressedNoteID && !m_owner.isCompressed()) {
        const QPointer<StackHandleStripView> self(this);
        m_titleHoldWork = m_owner.scheduler().schedule(Clock::seconds(holdDelay), this, [self] {
            if (self)
                self->holdFired();
        });
    }
}

void StackHandleStripView::holdFired()
{
    const double elapsed =
        std::chrono::duration<double>(m_owner.scheduler().clock().monotonicNow() - m_pressTime)
            .count();
    // Everything is checked again, as the press may have ended or changed while the timer ran. The
    // pointer is read live, which also catches travel that no move event has reported yet.
    const bool holds = m_pointerGestureAccepted && !m_accessoryHandled && !m_dragBegan &&
                       isVisible() && m_owner.isStackLive() && m_pressedNoteID &&
                       m_owner.isPrimaryButtonDown() && elapsed >= holdDelay &&
                       distance(m_dragStart, m_owner.pointerLocation()) <= holdTravelLimit;
    m_titleHoldWork = {};
    // If the owner declines, the press goes on as before and its release still counts as a click.
    if (!holds || !m_owner.holdEntersCustomSort(*m_pressedNoteID))
        return;
    // Marks the press as used up, so letting go after the hold is not also a click.
    m_accessoryHandled = true;
    endProbe();
    m_owner.cancelPendingTitleTap();
}

void StackHandleStripView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        StackStripView::mouseMoveEvent(event);
        return;
    }
    if (!m_pointerGestureAccepted || m_accessoryHandled || !m_owner.isStackLive())
        return;
    const Point point = screenPoint(*event);
    if (!m_dragBegan) {
        // Counts only until the drag begins: from (100, 100), a move to (102, 103) is about 3.6
        // away and ignored, while (103, 104) is 5 away and starts it. After that, going back near
        // the start still moves the stack.
        if (distance(point, m_dragStart) <= dragThreshold)
            return;
        cancelHold();
        m_dragBegan = true;
        // Begins at the press point and then moves to the current one, so the distance covered
        // before the threshold is not lost.
        m_owner.beginStackDrag(m_dragStart);
    }
    m_owner.stackDragMoved(point);
}

void StackHandleStripView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    cancelHold();
    if (!std::exchange(m_pointerGestureAccepted, false))
        return;
    const std::optional<QUuid> member = std::exchange(m_pressedNoteID, std::nullopt);
    endProbe();
    if (std::exchange(m_accessoryHandled, false))
        return;
    // Cleared before the owner is called: if settling the drag hides the strip, `abandonPress`
    // finds no drag left to settle a second time. A stack that died meanwhile gets neither a drag
    // end nor a click.
    if (std::exchange(m_dragBegan, false)) {
        if (m_owner.isStackLive())
            m_owner.endStackDrag(screenPoint(*event));
        return;
    }
    if (!m_owner.isStackLive())
        return;
    m_owner.handleClick({.member = member,
                         .clickCount = m_clickCount,
                         .onTitleWords = m_pressedTitleWords,
                         .pressPoint = m_dragStart,
                         .pressTime = m_pressTime});
}

void StackHandleStripView::showMenu(Point)
{
    cancelHold();
    m_owner.cancelPendingTitleTap();
    if (m_owner.isStackLive())
        m_owner.showStackMenu(*this);
}

void StackHandleStripView::hideEvent(QHideEvent *event)
{
    abandonPress();
    StackStripView::hideEvent(event);
}

void StackHandleStripView::abandonPress()
{
    cancelHold();
    endProbe();
    m_pointerGestureAccepted = false;
    m_pressedNoteID.reset();
    // A drag left without its release still settles where the pointer is.
    if (std::exchange(m_dragBegan, false) && m_owner.isStackLive())
        m_owner.endStackDrag(m_owner.pointerLocation());
}

void StackHandleStripView::cancelHold()
{
    m_titleHoldWork.cancel();
    m_titleHoldWork = {};
}

void StackHandleStripView::endProbe()
{
    // The flag pairs each `beginDragProbe` with a single `endDragProbe`, however many paths come
    // through here.
    if (std::exchange(m_dragProbeArmed, false))
        m_owner.endDragProbe();
}
