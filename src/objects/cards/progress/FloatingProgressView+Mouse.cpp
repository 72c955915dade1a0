#include "objects/cards/progress/FloatingProgressView.h"

#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace {

// A press on a control moves the card only after 8 pt; one on the title or the body after 4.
double progressDragThreshold(std::optional<FloatingProgressView::HitZone> pending)
{
    using Zone = FloatingProgressView::HitZone;
    return !pending || *pending == Zone::title || *pending == Zone::body ? 4 : 8;
}

} // namespace

bool FloatingProgressView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget())
        return false;
    if (event->type() == QEvent::MouseMove) {
        const QPointF local = mapFromParent(static_cast<QMouseEvent *>(event)->position());
        hoverAt(rect().contains(local.toPoint()) ? std::optional(cardPoint(local)) : std::nullopt);
    } else if (event->type() == QEvent::Leave) {
        hoverAt(std::nullopt);
    }
    return false;
}

void FloatingProgressView::hoverAt(const std::optional<QPointF> &point)
{
    const auto zone = point ? hitZone(*point) : std::nullopt;
    if (assignIfChanged(m_hoveredZone, zone))
        update();
}

void FloatingProgressView::setPressedZone(std::optional<HitZone> zone)
{
    if (assignIfChanged(m_pressedZone, zone))
        update();
}

void FloatingProgressView::bringToFront()
{
    raise();
    if (MirvoTextView *text = hostTextView()) {
        // The note's title strip stays above every object.
        titleStripForObjects(*text).raiseEmbeddedTitleViews();
        titleStripForObjects(*text).layoutEmbeddedTitle(visibleTop(*text));
    }
}

void FloatingProgressView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the card ends a rename and keeps what was typed.
    if (m_titleEditor)
        endTitleEditing(m_titleEditor->finalText(), true);
    if (beginCardResize(*event))
        return;
    if (MirvoTextView *text = hostTextView())
        focusTextView(*text, Qt::MouseFocusReason);

    // The click that only brings the note forward selects and presses nothing, but may drag.
    // (A Ctrl press never gets here: the note's multi-selection takes it first.)
    const QPointF point = cardPoint(event->position());
    const auto zone = hitZone(point);
    const bool activation =
        FloatingObjectsProcessState::firstMouseEventNumber() == event->timestamp();
    if (!activation && zone == HitZone::tip) {
        beginScrub(point, event->modifiers().testFlag(Qt::AltModifier));
    } else {
        m_dragStartFrame = frame();
        m_dragStartMouse = mapToParent(event->position());
        m_dragSessionActive = true;
        m_didDragPastThreshold = false;
        m_pendingZone = activation ? std::nullopt : zone;
        if (!activation) {
            setPressedZone(zone);
            if (zone == HitZone::minus || zone == HitZone::plus)
                startHoldRepeat(zone == HitZone::plus);
            else if (zone != HitZone::gear && zone != HitZone::amount && zone != HitZone::goal &&
                     !isSelected())
                select();
        }
    }
    bringToFront();
}

void FloatingProgressView::mouseMoveEvent(QMouseEvent *event)
{
    if (continueCardResize(*event))
        return;
    const QPointF point = cardPoint(event->position());
    if (!m_holdZone && m_scrubValue) {
        m_scrubDidMove = true;
        updateScrub(point, event->modifiers().testFlag(Qt::AltModifier));
        return;
    }
    if (m_holdZone && m_scrubValue) {
        // Sliding off a repeating button ends the hold and keeps what it counted.
        if (hitZone(point) != m_holdZone)
            endHoldRepeat(true);
        return;
    }
    if (!m_dragSessionActive)
        return;
    const QPointF inParent = mapToParent(event->position());
    const QPointF travel = inParent - m_dragStartMouse;
    if (!m_didDragPastThreshold) {
        const double threshold = progressDragThreshold(m_pendingZone);
        if (QPointF::dotProduct(travel, travel) < threshold * threshold) {
            // A press that slides off its zone shows released, and pressed again on return.
            const auto under = hitZone(point);
            if (under != m_pressedZone)
                setPressedZone(under == m_pendingZone ? under : std::nullopt);
            return;
        }
        dragPastThreshold();
    }
    moveLive(m_dragStartFrame.toQRectF().topLeft() + travel);
    // Near the note's top or bottom edge the note scrolls, and the card stays under the pointer.
    const QPointer<FloatingProgressView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, event->position(), [self](double scrolled) {
        if (self)
            self->moveLive(self->frame().toQRectF().topLeft() + QPointF(0, scrolled));
    });
}

void FloatingProgressView::dragPastThreshold()
{
    m_didDragPastThreshold = true;
    // A held button that has not repeated yet gives way to the move.
    stopHold();
    setDragging(true);
    if (!std::exchange(m_didPushDragCursor, true))
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
    m_pendingZone.reset();
    setPressedZone(std::nullopt);
    if (!isSelected())
        select();
}

void FloatingProgressView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (endCardResize())
        return;
    FloatingDragAutoScroll::shared().stop();
    const QPointer<FloatingProgressView> self(this);
    if (m_scrubValue) {
        stopHold();
        endScrub(true);
        m_dragSessionActive = false;
        m_pendingZone.reset();
        commitMove();
    } else {
        stopHold();
        const bool click = !m_didDragPastThreshold && m_pendingZone &&
                           hitZone(cardPoint(event->position())) == m_pendingZone;
        // A prompt or the menu may run its own event loop, in which the note may close.
        if (click)
            performClick(*m_pendingZone);
        if (!self)
            return;
        endDragSession();
    }
    popDragCursor();
}

void FloatingProgressView::performClick(HitZone zone)
{
    switch (zone) {
    case HitZone::gear:
        showSettingsMenu(QPointF(), true);
        break;
    case HitZone::minus:
        step(-m_progress.step);
        break;
    case HitZone::plus:
        step(m_progress.step);
        break;
    case HitZone::amount:
        promptForAmount();
        break;
    case HitZone::goal:
        promptForGoal();
        break;
    case HitZone::title:
        beginTitleEditing();
        break;
    case HitZone::tip:
    case HitZone::body:
        break;
    }
}

void FloatingProgressView::endDragSession()
{
    m_dragSessionActive = false;
    m_pendingZone.reset();
    setPressedZone(std::nullopt);
    // Still moving while the move lands, so the lists stored meanwhile (the followers of a
    // multi-selection) leave this frame alone for the commit to read.
    const QPointer<FloatingProgressView> self(this);
    commitMove();
    if (self)
        setDragging(false);
}

void FloatingProgressView::popDragCursor()
{
    if (std::exchange(m_didPushDragCursor, false))
        CursorStack::pop();
}

void FloatingProgressView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (isResizing() || m_dragSessionActive || isDragging() || m_scrubValue)
        return;
    select();
    showSettingsMenu(cardPoint(event->pos()), false);
}
