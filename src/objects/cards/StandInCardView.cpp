/*
 * Follows one mouse gesture from press to release and reports its steps through callbacks. A left
 * press records where the gesture began, moves propose a frame or an origin from that start, and
 * the release commits a change or reports a click. The gesture record exists only between these
 * points, so moves and releases without it do nothing.
 */
#include "objects/cards/StandInCardView.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <cmath>
#include <utility>

StandInCardView::StandInCardView(const QUuid &objectID, Gestures gestures)
    : StandInCardView(objectID, std::move(gestures), GestureRules())
{}

StandInCardView::StandInCardView(const QUuid &objectID, Gestures gestures, GestureRules rules)
    : FloatingObjectView(objectID), m_gestures(std::move(gestures)), m_rules(rules)
{
    setCursor(Qt::ArrowCursor);
}

void StandInCardView::mousePressEvent(QMouseEvent *event)
{
    if (m_gestures.press)
        m_gestures.press(*this);
    if (event->button() != Qt::LeftButton)
        return;
    // For a body whose lower right corner is at (200, 100), the handle spans 186 to 200 across and
    // 86 to 100 down.
    const QRectF body = bodyRect();
    const QRectF corner(body.right() - resizeHandle, body.bottom() - resizeHandle, resizeHandle,
                        resizeHandle);
    // The press is kept in the parent's coordinates because the card moves under the pointer,
    // which would shift its own.
    m_gesture = Gesture{frame(), mapToParent(event->position()),
                        m_rules.resizable && corner.contains(event->position())};
    if (m_gesture->resizing)
        setResizing(true);
}

void StandInCardView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_gesture || !(event->buttons() & Qt::LeftButton))
        return;
    QPointF offset = mapToParent(event->position()) - m_gesture->press;
    // With a slop of 4, travel of 2 across and 1 down is still a click, and 2 and 2 starts the
    // move. Once started, coming back near the press does not undo it.
    if (!m_gesture->moved && offset.manhattanLength() < m_rules.clickSlop)
        return;
    const Rect start = m_gesture->startFrame;
    if (!m_gesture->moved && !m_gesture->resizing)
        setDragging(true);
    m_gesture->moved = true;
    if (m_gesture->resizing) {
        if (m_gestures.resize)
            m_gestures.resize(*this, {start.minX(), start.minY(), start.width() + offset.x(),
                                      start.height() + offset.y()});
        return;
    }
    if (dragLeavesCard(*event))
        return;
    // The offset counts from the press, not the last step, so letting go of Shift brings back the
    // full offset at the next move.
    if (m_rules.shiftKeepsToAxis && event->modifiers().testFlag(Qt::ShiftModifier)) {
        if (std::abs(offset.x()) < std::abs(offset.y()))
            offset.setX(0);
        else
            offset.setY(0);
    }
    if (m_gestures.drag)
        m_gestures.drag(*this, {start.minX() + offset.x(), start.minY() + offset.y()});
}

void StandInCardView::mouseReleaseEvent(QMouseEvent *event)
{
    finishGesture(!m_rules.onlyLeftReleaseCommits || event->button() == Qt::LeftButton);
}

bool StandInCardView::finishGesture(bool commit)
{
    // Taken out before any callback runs, so a nested call finds no gesture and cannot commit
    // twice.
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return false;
    // Still busy while the commit lands, so the lists applied meanwhile (the followers of a
    // multi-selection drag) leave this frame alone for the commit to read.
    QPointer<StandInCardView> self(this);
    if (commit && gesture->moved && m_gestures.commit)
        m_gestures.commit(*this, gesture->resizing);
    // The commit may have deleted the card, after which no member may be touched.
    if (!self)
        return true;
    setDragging(false);
    setResizing(false);
    if (commit && !gesture->moved)
        gestureClicked();
    return true;
}

void StandInCardView::abandonGesture()
{
    // The gesture is gone from here on, so the release that follows neither commits nor clicks.
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return;
    setFrame(gesture->startFrame);
    update();
    setDragging(false);
}
