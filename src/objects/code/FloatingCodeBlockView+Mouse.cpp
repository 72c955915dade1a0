/*
 * Turns mouse input into hover states, clicks, moves, resizes and menus. A press picks one path:
 * title editing, a footer control, a resize handle, a group drag, or an armed press that becomes a
 * click or a drag depending on how far the pointer travels. Moves past the threshold go to drag,
 * which starts the gesture once and then sends each new position or size to the hosting. The
 * release reads the state, clears it and only then reports the result, so the press must have set
 * that state first.
 */
#include "objects/code/FloatingCodeBlockView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace CodeBlockCardGeometry;

namespace {

// Left squared to save the root; the caller squares its threshold to match.
double squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace

// Returning true keeps Escape from reaching the caption editor, which is closed without a commit.
// Other events pass through.
bool FloatingCodeBlockView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_captionEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        endCaptionEditing(false);
        return true;
    }
    return false;
}

void FloatingCodeBlockView::followPointer(const QPointF &local)
{
    if (rect().contains(local.toPoint())) {
        setHovering(true);
        // Runs even when setHovering refused, so the controls can still light up.
        trackPointer(local);
    } else if (m_hovering || m_menuHovered || m_copyHovered || m_hoveringHandle) {
        clearHover();
    }
}

// Looks at the blocks that share this one's parent; a block without a parent can answer only for
// itself.
bool FloatingCodeBlockView::anyBlockGesturing() const
{
    if (!parentWidget())
        return isDragging() || isResizing();
    const auto blocks =
        parentWidget()->findChildren<FloatingCodeBlockView *>(Qt::FindDirectChildrenOnly);
    return std::any_of(blocks.cbegin(), blocks.cend(), [](const FloatingCodeBlockView *view) {
        return view->isDragging() || view->isResizing();
    });
}

// Hover cannot begin while a block is being moved or resized, so blocks passed on the way do not
// light up. Ending a hover is not held back.
void FloatingCodeBlockView::setHovering(bool hovering)
{
    if (hovering == m_hovering || (hovering && anyBlockGesturing()))
        return;
    m_hovering = hovering;
    update();
}

void FloatingCodeBlockView::clearHover()
{
    const bool changed = m_hovering || m_hoveringHandle || m_menuHovered || m_copyHovered;
    m_hovering = m_hoveringHandle = m_menuHovered = m_copyHovered = false;
    if (changed)
        update();
}

void FloatingCodeBlockView::clearHoverOfAllBlocks()
{
    if (!parentWidget()) {
        clearHover();
        return;
    }
    for (FloatingCodeBlockView *view :
         parentWidget()->findChildren<FloatingCodeBlockView *>(Qt::FindDirectChildrenOnly))
        view->clearHover();
}

void FloatingCodeBlockView::trackPointer(const QPointF &point)
{
    const Layout parts = layout();
    // The hover area is grown by 3, just like the pill painted behind the glyph, while a press is
    // accepted up to 4 out.
    const bool menu = grown(parts.menu, 3).contains(point);
    const bool copy = grown(parts.copy, 3).contains(point);
    // Handles count only on a selected block, as they are drawn only there.
    const bool handle = isSelected() && handleAt(parts, point).has_value();
    if (menu != m_menuHovered || copy != m_copyHovered || handle != m_hoveringHandle) {
        m_menuHovered = menu;
        m_copyHovered = copy;
        m_hoveringHandle = handle;
        update();
    }
}

void FloatingCodeBlockView::setPressed(bool pressed)
{
    if (assignIfChanged(m_pressed, pressed))
        update();
}

void FloatingCodeBlockView::pushGestureCursor(Qt::CursorShape shape)
{
    m_heldCursor.hold(QCursor(shape));
}

void FloatingCodeBlockView::popGestureCursor()
{
    m_heldCursor.release();
}

// Returns whether the press was used up. The gear acts at once, while copy and the badges are only
// marked here and act on release. Where the grown areas overlap, the earlier test wins.
bool FloatingCodeBlockView::pressFooterControl(const QPointF &point)
{
    const Layout parts = layout();
    if (grown(parts.menu, 4).contains(point)) {
        popUpMenuFromGear();
    } else if (grown(parts.copy, 4).contains(point)) {
        m_copyPressed = true;
    } else if (parts.footnote && grown(*parts.footnote, 4).contains(point)) {
        m_pressedBadge = PressedBadge::footnote;
    } else if (parts.reminder && grown(*parts.reminder, 4).contains(point)) {
        m_pressedBadge = PressedBadge::reminder;
    } else {
        return false;
    }
    update();
    return true;
}

void FloatingCodeBlockView::popUpMenuFromGear()
{
    m_menuPressed = true;
    update();
    // Shown without an event loop of its own, so the block may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // With the block as context, Qt drops this connection if the block is destroyed before the
    // menu closes.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        m_menuPressed = false;
        update();
    });
    const QRectF gear = layout().menu;
    menu->popup(mapToGlobal(QPointF(gear.left(), gear.bottom() + 2)).toPoint());
}

void FloatingCodeBlockView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    // A press with the timestamp of the recorded first mouse event counts as a focus click. It can
    // still move or resize the block, but it opens no title editor, footer control or editor
    // window.
    m_pressWasFocusClick =
        FloatingObjectsProcessState::firstMouseEventNumber() == event->timestamp();
    const Layout parts = layout();
    const std::optional<Corner> handle = isSelected() ? handleAt(parts, point) : std::nullopt;
    // A handle wins over the title where the two overlap, so a selected text block can still be
    // resized there.
    if (m_block.isTextBlock() && !m_pressWasFocusClick && !handle &&
        titleHitRect(titleRect()).contains(point)) {
        beginTitleEditing();
        return;
    }
    if (!m_pressWasFocusClick && pressFooterControl(point))
        return;

    MirvoTextView *text = textView();
    if (text)
        focusTextView(*text, Qt::MouseFocusReason);
    // Both start values are in the parent's coordinates. The view moves under the pointer during a
    // drag, so its local coordinates would shift along with it.
    m_dragStartFrame = frame();
    m_dragStartMouse = mapToParent(point);
    m_dragSessionActive = true;
    // A Ctrl-click never gets here: the note's floating selection takes it first.
    const QSet<QUuid> group = text ? floatingMultiSelectedIDs(*text) : QSet<QUuid>();
    // A group needs at least two blocks, this one among them; otherwise the press is handled as
    // for a single block.
    const bool leadsGroup = group.size() >= 2 && group.contains(blockID());
    if (handle) {
        m_activeResizeCorner = handle;
        pushGestureCursor(cursorAt(point));
        return;
    }
    if (leadsGroup) {
        m_dragLeadsMultiSelection = true;
        pushGestureCursor(Qt::ClosedHandCursor);
        return;
    }
    // A press on the caption, or one soon after a panel was dismissed, starts nothing, so the
    // session opened above is closed again. The caption waits for a double-click. Handles and
    // groups were dealt with earlier and are not held back.
    if (FloatingObjectsProcessState::isWithinPanelDismissalGrace(scheduler().clock()) ||
        parts.caption.contains(point)) {
        m_dragSessionActive = false;
        return;
    }
    if (!m_pressWasFocusClick) {
        // Armed means undecided: a release now is a click, and a move past the threshold makes it
        // a drag.
        m_pressArmed = true;
        setPressed(true);
    }
}

void FloatingCodeBlockView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (layout().caption.contains(event->position()))
        beginCaptionEditing();
    else
        withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
}

void FloatingCodeBlockView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragSessionActive || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF inParent = mapToParent(event->position());
    if (m_pressArmed) {
        // A distance equal to the threshold is still a click. With a threshold of 4, say, a move
        // of (3, 2) gives 13 against 16 and stays one.
        if (squaredDistance(inParent, m_dragStartMouse) <= moveThreshold * moveThreshold) {
            // The pressed look follows the pointer, and the release needs it for a click, so
            // leaving the body before letting go cancels the click.
            setPressed(bodyRect().contains(event->position()));
            return;
        }
        m_pressArmed = false;
        setPressed(false);
        // Dragging an unselected block selects it first; one already selected is left as it is.
        if (!isSelected())
            withHosting([](CodeBlockHosting &h, const QUuid &id) { h.select(id); });
        pushGestureCursor(Qt::ClosedHandCursor);
    }
    drag(inParent, event->modifiers());
}

void FloatingCodeBlockView::drag(const QPointF &inParent, Qt::KeyboardModifiers modifiers)
{
    // The gesture's own flag marks the first step, so the hosting hears beginGesture once, before
    // the first move or resize.
    const bool first = m_activeResizeCorner ? !isResizing() : !isDragging();
    if (first) {
        m_activeResizeCorner ? setResizing(true) : setDragging(true);
        clearHoverOfAllBlocks();
        if (m_hosting)
            m_hosting->beginGesture(*this);
    }
    // Travel is measured from the press, not from the last event, so rounding or limits in one
    // step do not add up over the drag.
    QPointF travel = inParent - m_dragStartMouse;
    if (m_activeResizeCorner) {
        // The frame holds a margin around the card; it is taken off because the resize works on
        // the card alone.
        const QRectF start =
            QRectF(m_dragStartFrame.toQRectF()).adjusted(margin, margin, -margin, -margin);
        const bool symmetric = modifiers.testFlag(Qt::AltModifier);
        const QRectF card = resizedCard(start, *m_activeResizeCorner, travel, symmetric);
        if (m_hosting)
            m_hosting->resizeView(*this, *m_activeResizeCorner, symmetric, Rect::from(card));
        return;
    }
    // Shift keeps the move on its longer axis: a travel of (30, -12) becomes (30, 0). With equal
    // lengths the horizontal one stays.
    if (modifiers.testFlag(Qt::ShiftModifier))
        (std::abs(travel.x()) >= std::abs(travel.y()) ? travel.ry() : travel.rx()) = 0;
    if (m_hosting)
        m_hosting->moveView(*this,
                            {m_dragStartFrame.x() + travel.x(), m_dragStartFrame.y() + travel.y()});
    // Near the note's top or bottom edge the note scrolls, and the block goes with it.
    const QPointer<FloatingCodeBlockView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, mapFromParent(inParent), [self](double scrolled) {
        if (self)
            self->setFrame(self->frame().offsetBy(0, scrolled));
    });
}

void FloatingCodeBlockView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    const Layout parts = layout();
    // The mark is cleared wherever the button is let go, and copying needs the pointer still on
    // the glyph, so sliding off cancels it. Returning here is enough, as a footer press starts no
    // drag session.
    if (std::exchange(m_copyPressed, false)) {
        update();
        if (grown(parts.copy, 4).contains(point))
            copyFromButton();
        return;
    }
    if (const auto badge = std::exchange(m_pressedBadge, std::nullopt)) {
        update();
        // The badge is looked up again because it may have gone between press and release.
        if (*badge == PressedBadge::footnote && parts.footnote &&
            grown(*parts.footnote, 4).contains(point))
            openFootnote();
        else if (*badge == PressedBadge::reminder && parts.reminder &&
                 grown(*parts.reminder, 4).contains(point))
            withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openReminderPanel(id); });
        return;
    }
    // Read before the resets below, which would wipe out what the gesture was.
    const bool wasDragging = isDragging();
    const bool wasResizing = isResizing();
    // Pressing a block of a multiple selection keeps the group, as a drag may follow; only a
    // release without a drag selects this block.
    const bool selectOnRelease =
        m_dragLeadsMultiSelection && !wasDragging && !wasResizing && !m_pressWasFocusClick;
    m_pressWasFocusClick = false;
    const bool isClick = m_pressArmed && m_pressed && !wasDragging && !wasResizing;
    m_pressArmed = false;
    setPressed(false);
    m_dragLeadsMultiSelection = false;
    if (wasDragging || wasResizing) {
        setDragging(false);
        setResizing(false);
        clearHoverOfAllBlocks();
    }
    // All gesture state is cleared before the hosting is called, so code it runs in turn finds the
    // block at rest.
    m_activeResizeCorner.reset();
    m_dragSessionActive = false;
    popGestureCursor();
    FloatingDragAutoScroll::shared().stop();
    if (!m_hosting)
        return;
    // At most one result is reported, and a resize or move rules out a click.
    if (wasResizing)
        m_hosting->endGesture(*this, CodeBlockHosting::Gesture::resize);
    else if (wasDragging)
        m_hosting->endGesture(*this, CodeBlockHosting::Gesture::move);
    else if (isClick)
        m_hosting->openEditorWindow(blockID());
    else if (selectOnRelease)
        m_hosting->select(blockID());
}

void FloatingCodeBlockView::contextMenuEvent(QContextMenuEvent *event)
{
    // The block is selected before the menu is built, unlike with the gear, which leaves the
    // selection alone.
    withHosting([](CodeBlockHosting &h, const QUuid &id) { h.select(id); });
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
