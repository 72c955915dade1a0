/*
 * Turns pointer and key input on a card into clicks, drags, resizes and menu requests. Positions
 * arrive in widget coordinates and are converted by framePoint; partAt then decides which part is
 * hit, for the cursor, the hover state and the press alike. A left press is remembered as a
 * pressed badge, a pressed action or a Press record, and the move and release handlers act on
 * whichever one is set. Moves and resizes are proposed to the host step by step, then committed by
 * finishGesture or undone by abandonGesture. Since host callbacks can re-enter or destroy the
 * card, press state is taken out of its member before the ending of a gesture is reported.
 */
#include "objects/references/frame/ReferenceCardFrameView.h"

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingHoverRelay.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "platform/input/CursorStack.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <cmath>

ReferenceCardFrameView::ReferenceCardFrameView(const QUuid &id, ReferenceCardFrame frameValues,
                                               ReferenceCardGesturePolicy policy, Names names,
                                               const Clock &clock)
    : FloatingObjectView(id), m_frameValues(frameValues), m_policy(std::move(policy)),
      m_names(std::move(names)), m_clock(clock)
{
    // Reads the member, as the policy parameter was moved from in the initialiser list.
    setFocusPolicy(m_policy.focus);
    new FloatingHoverRelay(*this, {.moved =
                                       [this](const QPointF &point, Qt::MouseButtons buttons) {
                                           // Movement with a button held is left to the press
                                           // handlers, so hover does not change the cursor in the
                                           // middle of a drag.
                                           if (buttons == Qt::NoButton)
                                               hover(framePoint(point));
                                       },
                                   .left = [this] { hover(std::nullopt); }});
}

ReferenceCardFrameView::~ReferenceCardFrameView()
{
    // A card destroyed during a press would otherwise leave its held cursor in place.
    popCursor();
}

void ReferenceCardFrameView::setHasEnabledReminder(bool reminded)
{
    if (assignIfChanged(m_hasReminder, reminded))
        update();
}

// While the caption is being edited the card counts as captioned even with no text, which keeps
// the strip open for the editor. A kind whose strip is 0 is not captioned whatever its text.
ReferenceCardMarks ReferenceCardFrameView::marks() const
{
    const std::optional<QString> shown = caption();
    const bool captioned =
        m_frameValues.captionStrip > 0 && (m_editingCaption || (shown && !shown->isEmpty()));
    return {m_hasReminder, hasFootnote(), captioned};
}

Rect ReferenceCardFrameView::bodyInFrame() const
{
    return ReferenceCardGeometry::bodyRect(m_frameValues, frame().size, marks());
}

QRectF ReferenceCardFrameView::bodyRect() const
{
    return bodyInFrame().toQRectF().translated(frameInWidget().topLeft());
}

// Takes off the margin around the frame: with the frame at (12, 12) in the widget, the widget
// point (50, 40) becomes (38, 28).
Point ReferenceCardFrameView::framePoint(const QPointF &widgetPoint) const
{
    const QPointF origin = frameInWidget().topLeft();
    return {widgetPoint.x() - origin.x(), widgetPoint.y() - origin.y()};
}

std::optional<QRectF> ReferenceCardFrameView::footnoteAnchor(const QUuid &id) const
{
    const std::optional<Rect> badge =
        ReferenceCardGeometry::footnoteBadgeRect(m_frameValues, bodyInFrame(), marks());
    // None for another footnote's id, and none when the geometry gives no badge.
    if (footnoteID() != id || !badge)
        return std::nullopt;
    return badge->toQRectF().translated(frameInWidget().topLeft());
}

std::optional<Rect> ReferenceCardFrameView::badgeHitRect(ReferenceCardPart badge) const
{
    const Rect body = bodyInFrame();
    const std::optional<Rect> rect =
        badge == ReferenceCardPart::reminderBadge
            ? ReferenceCardGeometry::reminderBadgeRect(m_frameValues, body, marks())
            : ReferenceCardGeometry::footnoteBadgeRect(m_frameValues, body, marks());
    if (!rect)
        return std::nullopt;
    const double m = m_frameValues.badgeHitMargin;
    // The margin widens the target on all four sides: a 16 by 16 badge at (100, 4) with a margin
    // of 3 is hit within 22 by 22 at (97, 1).
    return Rect{rect->minX() - m, rect->minY() - m, rect->width() + 2 * m, rect->height() + 2 * m};
}

// Where parts overlap, the first match in the policy's hitOrder wins, and a part left out of that
// order cannot be hit. Corners count only on a selected card, so on an unselected one the same
// point falls through to the later parts.
std::optional<ReferenceCardPart> ReferenceCardFrameView::partAt(Point point) const
{
    const Rect body = bodyInFrame();
    for (const ReferenceCardPart part : m_policy.hitOrder) {
        switch (part) {
        case ReferenceCardPart::reminderBadge:
        case ReferenceCardPart::footnoteBadge:
            if (const std::optional<Rect> badge = badgeHitRect(part); badge && badge->contains(point))
                return part;
            break;
        case ReferenceCardPart::action:
            if (actionAt(point))
                return part;
            break;
        case ReferenceCardPart::corner:
            if (isSelected() && ReferenceCardGeometry::cornerAt(m_frameValues, body, point))
                return part;
            break;
        case ReferenceCardPart::caption:
            if (const auto line =
                    ReferenceCardGeometry::captionLineRect(m_frameValues, frame().size, marks());
                line && line->contains(point))
                return part;
            break;
        case ReferenceCardPart::body:
            if (body.contains(point))
                return part;
            break;
        }
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> ReferenceCardFrameView::cursorAtFramePoint(Point point) const
{
    const std::optional<ReferenceCardPart> part = partAt(point);
    if (!part)
        return std::nullopt;
    switch (*part) {
    case ReferenceCardPart::corner: {
        const Rect body = bodyInFrame();
        // partAt reports a corner only when cornerAt found one for this same body and point, so
        // the optional holds a value here.
        const Corner corner = *ReferenceCardGeometry::cornerAt(m_frameValues, body, point);
        const Rect handle = ReferenceCardGeometry::handleRect(m_frameValues, body, corner);
        return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
            true, {handle.midX(), handle.midY()}, {body.midX(), body.midY()}));
    }
    case ReferenceCardPart::action:
    case ReferenceCardPart::reminderBadge:
    case ReferenceCardPart::footnoteBadge:
        return Qt::PointingHandCursor;
    case ReferenceCardPart::body:
        return bodyCursorAt(point);
    case ReferenceCardPart::caption:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> ReferenceCardFrameView::cursorAt(const QPointF &widgetPoint) const
{
    return cursorAtFramePoint(framePoint(widgetPoint));
}

QWidget *ReferenceCardFrameView::hitTest(const QPointF &widgetPoint)
{
    // A point that hits no part, such as one in the margin kept for shadows, is not claimed by the
    // card.
    return partAt(framePoint(widgetPoint)) ? this : nullptr;
}

// No point means that the pointer has left, which resets the cursor and all hover states.
void ReferenceCardFrameView::hover(std::optional<Point> point)
{
    if (const std::optional<Qt::CursorShape> shape = point ? cursorAtFramePoint(*point) : std::nullopt)
        setCursor(*shape);
    else
        unsetCursor();
    const std::optional<int> action = point ? actionAt(*point) : std::nullopt;
    // Called on its own line because it may update the kind's state; inside the condition below,
    // short-circuiting could skip it.
    const bool own = hoverMoved(point);
    const bool hovering = point && Rect{{0, 0}, frame().size}.contains(*point);
    const bool onHandle = point && partAt(*point) == ReferenceCardPart::corner;
    if (action != m_hoveredAction || own || hovering != m_hovering ||
        onHandle != m_hoveringHandle) {
        m_hoveredAction = action;
        m_hovering = hovering;
        m_hoveringHandle = onHandle;
        update();
    }
}

void ReferenceCardFrameView::setPressedLook(bool pressed)
{
    if (std::exchange(m_pressedLook, pressed) != pressed)
        update();
}

// Tries the targets in turn: badges and action zones only record what was pressed and wait for the
// release, a corner starts a resize at once, and anything else arms a press that may become a move
// or a click.
void ReferenceCardFrameView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The note's text takes the keyboard back, which ends a caption edit.
    if (QWidget *text = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        text->setFocus(Qt::MouseFocusReason);
    const Point point = framePoint(event->position());
    const std::optional<qulonglong> first = FloatingObjectsProcessState::firstMouseEventNumber();
    // The press that brought the window forward is recognised by its timestamp. It triggers no
    // badge, action, selection or click, but it can still start a drag or a resize.
    const bool activating = first && *first == event->timestamp();
    const std::optional<ReferenceCardPart> part = partAt(point);
    if (!activating && part) {
        if (*part == ReferenceCardPart::reminderBadge || *part == ReferenceCardPart::footnoteBadge) {
            m_pressedBadge = part;
            update();
            return;
        }
        if (*part == ReferenceCardPart::action) {
            m_pressedAction = actionAt(point);
            update();
            return;
        }
    }
    if (part == ReferenceCardPart::corner) {
        m_press = Press{frame(), mapToParent(event->position()),
                        ReferenceCardGeometry::cornerAt(m_frameValues, bodyInFrame(), point)};
        setResizing(true);
        // A resize announces its gesture at the press, while a move waits until the pointer has
        // passed the drag threshold in mouseMoveEvent.
        beginGesture(false);
        pushCursor(*cursorAtFramePoint(point));
        return;
    }
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    // The click that closed a panel, a balloon or a popover does nothing more.
    if (m_policy.pressGuard && !command &&
        FloatingObjectsProcessState::isWithinPanelDismissalGrace(m_clock))
        return;
    // Ctrl on a card that opens on a click only changes the selection.
    if (command && !activating &&
        m_policy.selection == ReferenceCardGesturePolicy::Selection::never &&
        !(m_host.inMultiSelection && m_host.inMultiSelection(*this))) {
        if (m_host.clickSelect)
            m_host.clickSelect(*this);
        return;
    }
    // The start position is kept in the parent's coordinates, since the card's own shift as it
    // follows the pointer.
    m_press = Press{frame(), mapToParent(event->position())};
    m_press->armed = true;
    m_press->onBody = part == ReferenceCardPart::body;
    m_press->activating = activating;
    m_press->modifiers = event->modifiers();
    if (m_press->onBody)
        setPressedLook(!activating);
    if (!activating) {
        // A plain press on one of several selected cards leaves the selection alone, so that a
        // drag can carry the group; if no drag follows, the release calls clickSelect instead.
        if (m_host.inMultiSelection && m_host.inMultiSelection(*this) && !command)
            m_press->leadsMultiSelection = true;
        else if (m_policy.selection == ReferenceCardGesturePolicy::Selection::onPress &&
                 (command || (!isSelected() && pressSelects(point))) && m_host.clickSelect)
            m_host.clickSelect(*this);
        if (m_policy.focus != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
    }
    pushCursor(Qt::ClosedHandCursor);
}

void ReferenceCardFrameView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A second click acts at once and leaves nothing for its release.
    m_press.reset();
    m_pressedBadge.reset();
    m_pressedAction.reset();
    setPressedLook(false);
    popCursor();
    const Point point = framePoint(event->position());
    const auto line = ReferenceCardGeometry::captionLineRect(m_frameValues, frame().size, marks());
    // Only a caption with text opens for editing; a double click on an empty line goes to the
    // kind's own action.
    if (line && line->contains(point) && caption() && !caption()->isEmpty())
        beginCaptionEditing();
    else
        doubleClickAction();
}

void ReferenceCardFrameView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF offset = mapToParent(event->position()) - m_press->startMouse;
    if (m_press->corner) {
        m_press->moved = true;
        // The host may supply its own limits for the resize; without them the card's frame values
        // apply.
        const ReferenceCardFrame limits =
            m_host.resizeLimits ? m_host.resizeLimits(*this) : m_frameValues;
        // Each step is computed from the frame at the press and the total offset, not from the
        // last step, so clamping at a limit does not build up and the corner meets the pointer
        // again on the way back.
        if (m_host.resize)
            m_host.resize(*this, ReferenceCardGeometry::resizedFrame(
                                     limits, m_press->startFrame, *m_press->corner,
                                     {offset.x(), offset.y()}, marks()));
        return;
    }
    // Once pressLeavesCard returns true the press has been ended and m_press is empty, so nothing
    // below may touch it.
    if (!m_press->armed || pressLeavesCard(*event))
        return;
    if (!m_press->moved) {
        if (!m_policy.isDrag(offset.x(), offset.y())) {
            // Below the drag threshold the pressed look follows the pointer, going off when it
            // leaves the body and on again when it returns.
            if (m_pressedLook || m_press->onBody)
                setPressedLook(!m_press->activating && m_press->onBody &&
                               bodyInFrame().contains(framePoint(event->position())));
            return;
        }
        m_press->moved = true;
        setPressedLook(false);
        // A card that never selects on a press is selected once it moves.
        if (m_policy.selection == ReferenceCardGesturePolicy::Selection::never &&
            !isSelected() && !m_press->leadsMultiSelection && m_host.clickSelect)
            m_host.clickSelect(*this);
        setDragging(true);
        beginGesture(m_press->leadsMultiSelection);
    }
    dragTo(*event);
}

void ReferenceCardFrameView::dragTo(const QMouseEvent &event)
{
    QPointF offset = mapToParent(event.position()) - m_press->startMouse;
    // Shift keeps only the larger direction: an offset of (30, -12) becomes (30, 0), and a tie
    // stays horizontal. It is read at every step, so pressing or letting go of Shift during the
    // drag takes effect on the next move.
    if (event.modifiers().testFlag(Qt::ShiftModifier)) {
        if (std::abs(offset.x()) >= std::abs(offset.y()))
            offset.setY(0);
        else
            offset.setX(0);
    }
    // The position is the press-time origin plus the offset: a card that began at (100, 200) and
    // was dragged by (30, 0) is proposed at (130, 200).
    if (m_host.move)
        m_host.move(*this, {m_press->startFrame.minX() + offset.x(),
                            m_press->startFrame.minY() + offset.y()});
    // The auto-scroll is shared between cards and keeps this callback, so the card may be gone, or
    // its press over, when it runs.
    const QPointer<ReferenceCardFrameView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, event.position(), [self](double scrolled) {
        // The card stays under the pointer while the note scrolls beneath it.
        if (self && self->m_press)
            self->m_press->startFrame.origin.y += scrolled;
    });
}

void ReferenceCardFrameView::beginGesture(bool leadsMultiSelection)
{
    if (m_host.gestureBegan)
        m_host.gestureBegan(*this, leadsMultiSelection);
}

void ReferenceCardFrameView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Point point = framePoint(event->position());
    // Taken out before anything is called, so a callback that re-enters finds no pressed badge.
    // The badge acts only if the release lands on the same one; sliding off cancels it.
    if (const auto badge = std::exchange(m_pressedBadge, std::nullopt)) {
        update();
        if (partAt(point) == badge) {
            if (*badge == ReferenceCardPart::reminderBadge)
                openReminderPanel();
            else if (*badge == ReferenceCardPart::footnoteBadge && m_host.presentFootnote)
                m_host.presentFootnote(*this);
        }
        return;
    }
    if (const auto action = std::exchange(m_pressedAction, std::nullopt)) {
        update();
        // As with badges, the zone under the release must be the one that was pressed.
        if (actionAt(point) == action)
            performAction(*action);
        return;
    }
    // A copy, because finishGesture empties m_press and the click is decided after it.
    const std::optional<Press> press = m_press;
    if (!press)
        return;
    // A corner press released without moving also passes this test, but it neither leads a
    // selection nor lies on the body, so no click follows.
    const bool clicked = !press->moved && !press->activating;
    finishGesture();
    if (!clicked)
        return;
    // A release that left the body undoes the click.
    if (press->leadsMultiSelection && m_host.clickSelect)
        m_host.clickSelect(*this);
    else if (press->onBody && bodyInFrame().contains(point))
        bodyClicked({point, press->modifiers});
}

void ReferenceCardFrameView::bodyClicked(const BodyClick &)
{
    if (m_policy.plainClick == ReferenceCardGesturePolicy::PlainClick::primary)
        primaryAction();
}

void ReferenceCardFrameView::abandonGesture()
{
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press)
        return;
    setPressedLook(false);
    FloatingDragAutoScroll::shared().stop();
    popCursor();
    // The frame is restored only if the press had moved the card; a mere press leaves it
    // untouched.
    if (press->moved)
        setFrame(press->startFrame);
    setDragging(false);
    setResizing(false);
    update();
}

// The result tells whether a press was under way, not whether anything was committed: a plain
// click returns true without a commit.
bool ReferenceCardFrameView::finishGesture()
{
    // Emptying m_press first makes a nested call return false, so one gesture is not committed
    // twice.
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press)
        return false;
    const bool resized = press->corner.has_value();
    setPressedLook(false);
    FloatingDragAutoScroll::shared().stop();
    popCursor();
    const QPointer<ReferenceCardFrameView> self(this);
    // Still busy while the commit lands, so lists applied meanwhile leave this frame alone.
    if ((press->moved || (resized && m_policy.cornerReleaseCommits)) && m_host.commit)
        m_host.commit(*this, resized);
    // The commit may have destroyed the card, in which case no member can be touched any more.
    if (!self)
        return true;
    setDragging(false);
    setResizing(false);
    return true;
}

void ReferenceCardFrameView::contextMenuEvent(QContextMenuEvent *event)
{
    // Selection comes first, so the menu opens on a card that has already been through
    // clickSelect. Cards with another selection policy open the menu without it.
    if (m_host.clickSelect && m_policy.selection == ReferenceCardGesturePolicy::Selection::onPress)
        m_host.clickSelect(*this);
    presentContextMenu(event->globalPos());
}

// Each group of keys works only if the policy turns it on; a key that is turned off or unknown
// goes on to the base class. Deleting and the primary action ignore modifiers, while copying needs
// Ctrl.
void ReferenceCardFrameView::keyPressEvent(QKeyEvent *event)
{
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    if (m_policy.copyKey && command && KeyCodeMap::shortcutKeyCharacter(*event) == QChar(u'c')) {
        copyCard();
        return;
    }
    if (m_policy.deleteKeys && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        deleteCard();
        return;
    }
    if (m_policy.primaryKeys && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                                 event->key() == Qt::Key_Space)) {
        primaryAction();
        return;
    }
    FloatingObjectView::keyPressEvent(event);
}

void ReferenceCardFrameView::pushCursor(Qt::CursorShape shape)
{
    m_heldCursor.hold(QCursor(shape));
}

// Also called when no cursor is held, for instance from the destructor after a finished press.
void ReferenceCardFrameView::popCursor()
{
    m_heldCursor.release();
}

std::optional<QColor> ReferenceCardFrameView::overrideColor() const
{
    return colorSelection().ownColor();
}

void ReferenceCardFrameView::activateFromKeyboard(bool preview)
{
    if (!preview)
        primaryAction();
}

void ReferenceCardFrameView::aboutToBeRemoved()
{
    closeColorSession();
    // Text typed into an open caption editor is committed rather than lost when the card goes;
    // with no edit open this does nothing.
    endCaptionEditing(true);
    // The shared auto-scroll would otherwise keep running for a card that is being removed.
    FloatingDragAutoScroll::shared().stop();
    popCursor();
}
