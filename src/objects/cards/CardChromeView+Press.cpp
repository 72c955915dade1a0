/*
 * Turns mouse events on a card into resizing, moving, clicks, title editing and the settings menu.
 * A press records its start and zone in `m_press`; moves beyond a threshold turn it into a drag,
 * and the release either commits the new place or performs the click. Resizing is asked first at
 * each stage and takes the event if it applies. `pressRules` lets kinds of card differ in when
 * they raise, show a pressed look and commit. Callbacks may destroy the card, so a `QPointer` is
 * checked before members are used again.
 */
#include "objects/cards/CardChromeView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace {

// How far a press travels before it moves the card: from a control farther than elsewhere.
constexpr double moveThreshold = 4;
constexpr double controlMoveThreshold = 8;

} // namespace

void CardChromeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 1);
}

void CardChromeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 2);
}

void CardChromeView::press(QMouseEvent &event, int clickCount)
{
    const QPointer<CardChromeView> self(this);
    if (m_titleEditor)
        endTitleEditing(m_titleEditor->finalText(), true);
    // The card is tested first because ending the title edit may have destroyed it;
    // `beginCardResize` would then run on a dead object.
    if (!self || beginCardResize(event))
        return;
    MirvoTextView *text = hostTextView();
    if (text)
        focusTextView(*text, Qt::MouseFocusReason);

    const PressRules rules = pressRules();
    const std::optional<CardZone> zone = zoneAt(cardPoint(event.position()));
    m_press = Press{};
    m_press.active = true;
    m_press.startFrame = frame();
    // Kept in the parent's coordinates, because the card itself moves under the pointer and its
    // own coordinates would shift with it.
    m_press.startMouse = parentWidget() ? mapToParent(event.position()) : event.position();
    m_press.clickCount = clickCount;
    if (rules.everyZonePresses)
        raiseAboveTheText();

    // The click that brought the note forward only arms a move.
    if (FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp())
        return;
    // Set only after the return above, so the click that brought the note forward leaves no zone
    // for the release to act on.
    m_press.pendingZone = zone;
    // By default only a single click arms the title edit; the second press of a double click does
    // so only under `titleOpensOnAnyClick`.
    if (zone == CardZone::title)
        m_press.pendingTitleEdit = rules.titleOpensOnAnyClick || clickCount == 1;
    if (zone && (rules.everyZonePresses || isControl(*zone))) {
        m_pressedZone = zone;
        update();
    }
    if (zone && isControl(*zone))
        controlPressBegan(*zone);
    // A press beside every zone (the focus timer's margin) selects as the body does.
    if (!zone || pressSelects(*zone))
        selectCard();
}

void CardChromeView::mouseMoveEvent(QMouseEvent *event)
{
    // A resize or a control that takes the drag itself uses up the movement, so the card does not
    // move as well.
    if (continueCardResize(*event) || takesDrag(cardPoint(event->position())))
        return;
    if (!m_press.active || !parentWidget() || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF offset = mapToParent(event->position()) - m_press.startMouse;
    if (!isDragging()) {
        const bool fromControl = m_press.pendingZone && isControl(*m_press.pendingZone);
        const double threshold = fromControl ? controlMoveThreshold : moveThreshold;
        // Squared lengths spare a square root. An offset of (3, 3) gives 18, enough for the 16 of
        // an ordinary press but not for the 64 of one that began on a control.
        if (QPointF::dotProduct(offset, offset) < threshold * threshold) {
            // The focus timer's pressed look follows the pointer in and out of its control.
            if (pressRules().everyZonePresses && m_press.pendingZone) {
                const auto over = zoneAt(cardPoint(event->position())) == m_press.pendingZone
                                      ? m_press.pendingZone
                                      : std::nullopt;
                // `std::exchange` returns the former zone, so the card repaints only when the
                // pressed look changes.
                if (std::exchange(m_pressedZone, over) != over)
                    update();
            }
            return;
        }
        beginMove();
    }
    if (m_delegate.move)
        m_delegate.move(*this, m_press.startFrame.toQRectF().topLeft() + offset);
    // Near the note's top or bottom edge the note scrolls, and the card goes with it.
    const QPointer<CardChromeView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, event->position(), [self](double scrolled) {
        if (self && self->m_delegate.move)
            self->m_delegate.move(*self, self->frame().toQRectF().topLeft() + QPointF(0, scrolled));
    });
}

void CardChromeView::beginMove()
{
    // Once dragging is set, later moves skip the threshold, so this runs once per drag even if the
    // pointer returns to its start.
    setDragging(true);
    pressBecameMove();
    m_pressedZone.reset();
    // The press is now a move, so the click and title edit it had armed are dropped.
    m_press.pendingZone.reset();
    m_press.pendingTitleEdit = false;
    pushDragCursor();
    // Cards on which every zone presses were already raised when the button went down.
    if (!pressRules().everyZonePresses)
        raiseAboveTheText();
    selectCard();
    update();
}

void CardChromeView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release that ended a resize is finished here and must not count as a click too.
    if (event->button() != Qt::LeftButton || endCardResize())
        return;
    FloatingDragAutoScroll::shared().stop();
    // A held control commits its own change.
    if (takesRelease()) {
        resetPress();
        return;
    }
    // A hold that ended before the release leaves its pressed look for the release to clear.
    if (!m_press.active) {
        resetPress();
        return;
    }
    // Emptied before anything else is called, because a click may open a menu with its own event
    // loop, and events handled there must not find this press still active. The copy holds what
    // the rest of the release needs.
    const Press ended = std::exchange(m_press, Press{});
    const bool moved = isDragging();
    const QPointer<CardChromeView> self(this);
    if (moved) {
        setDragging(false);
        if (m_delegate.commitMove)
            m_delegate.commitMove(*this);
    } else if (ended.pendingZone && zoneAt(cardPoint(event->position())) == ended.pendingZone) {
        // The pressed look goes before the click runs, or it would stay visible for as long as a
        // menu or prompt is open. A release over another zone than the pressed one performs no
        // click.
        m_pressedZone.reset();
        update();
        if (*ended.pendingZone != CardZone::title)
            performClick({*ended.pendingZone, ended.clickCount, cardPoint(event->position())});
        else if (ended.pendingTitleEdit)
            beginTitleEditing();
    }
    // The click may have run a menu or a prompt, in which the card may have gone.
    if (!self)
        return;
    // A move has committed its place above, so only a release without one commits here.
    if (!moved && pressRules().commitsPlaceOnEveryRelease && m_delegate.commitMove)
        m_delegate.commitMove(*this);
    // Checked again, since the commit calls out of the card as well.
    if (self)
        resetPress();
}

bool CardChromeView::finishGesture()
{
    // The result tells whether a resize or drag was under way and has been ended. A press that has
    // not become a move is left alone and gives false.
    if (endCardResize())
        return true;
    if (!isDragging())
        return false;
    FloatingDragAutoScroll::shared().stop();
    setDragging(false);
    if (m_delegate.commitMove)
        m_delegate.commitMove(*this);
    resetPress();
    return true;
}

void CardChromeView::endPressTracking()
{
    // Leaves `m_pressedZone` as it is; the release then finds the press inactive and clears the
    // look through `resetPress`.
    m_press.active = false;
    m_press.pendingZone.reset();
    m_press.pendingTitleEdit = false;
}

void CardChromeView::resetPress()
{
    m_press = Press{};
    setDragging(false);
    popDragCursor();
    if (m_pressedZone) {
        m_pressedZone.reset();
        update();
    }
}

void CardChromeView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // A right click in the middle of a left-button gesture is swallowed, so no menu interrupts it.
    if (isResizing() || m_press.active || isDragging() ||
        (pressRules().ignoresRightClickWithMenuOpen && m_menuOpen))
        return;
    MirvoTextView *text = hostTextView();
    // With Control held the card joins the multi-selection instead of being selected by itself;
    // without a host text view Control makes no difference.
    if (text && (event->modifiers() & Qt::ControlModifier))
        extendFloatingMultiSelection(*text, objectID());
    else
        selectCard();
    showSettingsMenu(cardPoint(event->pos()));
}

void CardChromeView::raiseAboveTheText()
{
    // Must come before the strip is raised, or the card would end up above it.
    raise();
    if (MirvoTextView *text = hostTextView()) {
        // The note's title strip stays above every object.
        titleStripForObjects(*text).raiseEmbeddedTitleViews();
        titleStripForObjects(*text).layoutEmbeddedTitle(visibleTop(*text));
    }
}

void CardChromeView::pushDragCursor()
{
    m_heldCursor.hold(QCursor(Qt::ClosedHandCursor));
}

void CardChromeView::popDragCursor()
{
    m_heldCursor.release();
}
