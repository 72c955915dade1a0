/*
 * Handles presses on the strip of one fixed note. `press` sorts each into one of three: handled on
 * the spot, a double click that waits for its release, or a gesture handed to the owner. At most
 * one flag remembers which, and the release clears it and acts only for the double click.
 */
#include "widgets/stackstrips/StackMemberStripView.h"

#include "widgets/stackstrips/StackStripOwner.h"

#include <QtGui/QMouseEvent>

StackMemberStripView::StackMemberStripView(std::unique_ptr<StackMemberStripOwner> owner,
                                           const QUuid &noteID, QWidget *parent)
    : StackStripView(*owner, parent), m_ownerHeld(std::move(owner)), m_owner(*m_ownerHeld),
      m_noteID(noteID)
{}

StackMemberStripView::~StackMemberStripView() = default;

bool StackMemberStripView::fillsWholeStrip() const
{
    return m_owner.isStackLive() && m_owner.isCompressed();
}

std::optional<QUuid> StackMemberStripView::memberAt(Point) const
{
    return m_noteID;
}

std::optional<QUuid> StackMemberStripView::labelledMember() const
{
    return m_noteID;
}

QString StackMemberStripView::fallbackLabel() const
{
    return tr("Open stacked note");
}

void StackMemberStripView::press(Point point, int clickCount, bool controlHeld)
{
    // A release acts only on the press this strip took.
    m_controllerGestureArmed = false;
    m_pendingDoubleClick = false;
    m_accessoryHandled = false;
    // A refused press stops here with all flags down, so its release does nothing and a pending
    // title tap is left alone.
    if (!m_owner.isStackLive() || !m_owner.repairBeforePress() || !m_owner.isMemberStillHere())
        return;
    m_owner.cancelPendingTitleTap();
    if (controlHeld) {
        m_accessoryHandled = true;
        showMenu(point);
        return;
    }
    m_dragStart = point;
    m_pressedTitleWords = m_owner.isOnTitleWords(m_noteID, point);
    if (m_owner.takeAccessoryPress(m_noteID, point)) {
        m_accessoryHandled = true;
        return;
    }
    // Only outside the compressed state; in a compressed stack a second click goes to
    // `beginMemberGesture` with its count.
    if (!m_owner.isCompressed() && clickCount >= 2) {
        m_pendingDoubleClick = true;
        return;
    }
    m_controllerGestureArmed = true;
    m_owner.beginMemberGesture(clickCount);
}

void StackMemberStripView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The owner has had this gesture since the press, so the release is swallowed here.
    if (std::exchange(m_controllerGestureArmed, false)) {
        m_accessoryHandled = false;
        return;
    }
    if (std::exchange(m_accessoryHandled, false))
        return;
    if (!std::exchange(m_pendingDoubleClick, false) || !m_owner.isStackLive())
        return;
    // Reports the place of the press, not of the release, so a slight slip between the two does
    // not change what was clicked.
    m_owner.doubleClickReleased(m_pressedTitleWords, m_dragStart);
}

void StackMemberStripView::showMenu(Point point)
{
    m_owner.cancelPendingTitleTap();
    if (m_owner.isStackLive())
        m_owner.showMemberMenu(m_noteID, point);
}
