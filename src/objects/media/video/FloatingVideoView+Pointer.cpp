/*
 * Turns pointer and key input into actions on the object: what lies under a point, which cursor it
 * shows, and whether a press works the player, resizes or moves. pressTargetAt maps points to
 * targets for both hitTest and press, while cursorAt reads the same zones for the cursor. A press
 * records the starting frame and mouse position, mouseMoveEvent measures from them, and
 * mouseReleaseEvent ends the gesture. New positions and widths go to the delegate as proposals;
 * this code does not set the frame itself.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "objects/media/video/VideoGeometry.h"
#include "objects/media/video/VideoPlaybackControls.h"
#include "platform/input/CursorStack.h"
#include "platform/media/MediaPlayer.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

using namespace VideoViewGeometry;

namespace {

// Half open, as the body's own edges are.
bool videoPointerHolds(const QRectF &rect, const QPointF &point)
{
    // A rect from x 0 to 100 holds 0 but not 100, so of two zones that share an edge only one
    // claims a point on it. QRectF::contains would count the edge for both.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

bool videoPointerHolds(const std::optional<QRectF> &rect, const QPointF &point)
{
    return rect && videoPointerHolds(*rect, point);
}

} // namespace

// The frame less its margin on all sides. Audio also gives up a strip on the right for its badges,
// and the width stops at zero when the frame is narrower than that strip.
QRectF FloatingVideoView::bodyRect() const
{
    constexpr double m = VideoGeometry::margin;
    QRectF body = frameInWidget().adjusted(m, m, -m, -m);
    if (isAudioOnly())
        body.setWidth(
            std::max(body.width() - VideoGeometry::badgeStripWidth(audioBadgeCount()), 0.0));
    return body;
}

int FloatingVideoView::audioBadgeCount() const
{
    if (!isAudioOnly())
        return 0;
    // A reminder badge counts only inside a text view. The result is 0, 1 or 2, and bodyRect and
    // the resize arithmetic must use the same count.
    return int(m_record.footnoteID.has_value()) + int(m_hasReminder && hostTextView());
}

double FloatingVideoView::captionBandHeight() const
{
    // The band is there while a first caption is being typed, before the record has one. A caption
    // that is present but empty keeps it too.
    return m_record.caption || isEditingCaption() ? VideoViewGeometry::captionBand : 0;
}

QRectF FloatingVideoView::mediaRect() const
{
    return VideoViewGeometry::mediaRect(bodyRect(), captionBandHeight());
}

std::optional<Corner> FloatingVideoView::resizeCorner(const QPointF &point) const
{
    return VideoViewGeometry::resizeCorner(point, bodyRect(), captionBandHeight(), isAudioOnly());
}

bool FloatingVideoView::showsControls() const
{
    // Controls stay up while paused, and during a press on them even if the pointer leaves the
    // view, so a drag on them does not lose them halfway.
    return !isAudioOnly() && m_player &&
           (m_hovering || !m_controls->isPlaying() || m_pressOnControls);
}

// The first match wins, so the order of the tests settles overlaps: the centre of the picture
// beats a resize corner, a corner beats a badge, and a badge beats the zones that move the object.
FloatingVideoView::PressTarget FloatingVideoView::pressTargetAt(const QPointF &point) const
{
    const QRectF body = bodyRect();
    const QRectF media = mediaRect();
    // For audio this is an empty rect, which by the half-open test holds no point, so the player
    // is not chosen for it here.
    const QRectF centre = isAudioOnly() ? QRectF() : centerPassThroughRect(media);
    const BadgeFrames badges = badgeFrames();
    if (!isEditingCaption() && videoPointerHolds(centre, point))
        return PressTarget::player;
    // Corners count only on a selected object. They are tested before the body, so a corner area
    // reaching past the body's edge still works.
    if (isSelected() && resizeCorner(point))
        return PressTarget::handle;
    // bodyRect leaves the audio badge strip out, so these badges must be tested before points
    // outside the body are turned away. Video badges are tested after that check.
    if (isAudioOnly()) {
        if (videoPointerHolds(badges.reminder, point))
            return PressTarget::reminderBadge;
        if (videoPointerHolds(badges.footnote, point))
            return PressTarget::footnoteBadge;
    }
    if (!videoPointerHolds(body, point))
        return PressTarget::nothing;
    if (videoPointerHolds(badges.reminder, point))
        return PressTarget::reminderBadge;
    if (videoPointerHolds(badges.footnote, point))
        return PressTarget::footnoteBadge;
    if (isAudioOnly())
        return PressTarget::object;
    if (anyContains(moveZoneRects(body, captionBandHeight(), centre), point) ||
        anyContains(sideMoveStripRects(body, media), point))
        return PressTarget::object;
    // The rest of the picture belongs to the player's strips; the caption band to the object.
    return videoPointerHolds(media, point) ? PressTarget::player : PressTarget::object;
}

// The caption editor comes before all zones. Audio controls are asked only where a press would
// otherwise take hold of the object, so badges and resize corners win over them. Player and handle
// points return this view, whose press method deals with them.
QWidget *FloatingVideoView::hitTest(const QPointF &point)
{
    if (m_captionEditor && m_captionEditor->geometry().contains(point.toPoint()))
        return m_captionEditor;
    if (m_audioControls && pressTargetAt(point) == PressTarget::object) {
        // hitTarget gets the point measured from the controls' own top left corner.
        if (QWidget *control =
                m_audioControls->hitTarget(point - m_audioControls->geometry().topLeft()))
            return control;
    }
    switch (pressTargetAt(point)) {
    case PressTarget::nothing:
        return nullptr;
    case PressTarget::footnoteBadge:
        layOutBadges();
        return m_footnoteBadge;
    case PressTarget::reminderBadge:
        layOutBadges();
        return m_reminderBadge;
    default:
        return this;
    }
}

// Empty outside the body and its active corners, which makes trackHover drop the cursor.
std::optional<Qt::CursorShape> FloatingVideoView::cursorAt(const QPointF &point) const
{
    const QRectF body = bodyRect();
    if (isSelected()) {
        if (const std::optional<Corner> corner = resizeCorner(point)) {
            for (const Handle &handle : handleRects(body, captionBandHeight()))
                if (handle.corner == *corner)
                    return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
                        true, Point::from(handle.rect.center()), Point::from(body.center())));
        }
    }
    if (isAudioOnly() && videoPointerHolds(body, point))
        return Qt::OpenHandCursor;
    const QRectF media = mediaRect();
    if (!isAudioOnly() &&
        (anyContains(moveZoneRects(body, captionBandHeight(), centerPassThroughRect(media)),
                     point) ||
         anyContains(sideMoveStripRects(body, media), point)))
        return Qt::OpenHandCursor;
    if (videoPointerHolds(body, point))
        return Qt::ArrowCursor;
    return std::nullopt;
}

void FloatingVideoView::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    // Read before m_hovering changes, because the animation starts from where the badges were.
    const BadgeFrames shown = badgeFrames();
    m_hovering = hovering;
    update();
    animateBadgesFrom(shown);
}

void FloatingVideoView::trackHover(const QPointF &point)
{
    // Hover counts only in the window that has the keyboard, as the pointer's tracking does.
    const bool inside = rect().contains(point.toPoint()) && window()->isActiveWindow();
    setHovering(inside);
    // During a gesture the cursor held by pushCursor stays, even when the pointer crosses other
    // zones.
    if (!inside || isDragging() || isResizing())
        return;
    if (const std::optional<Qt::CursorShape> shape = cursorAt(point))
        setCursor(*shape);
    else
        unsetCursor();
}

// Held from the start of a move or resize until popCursor, which runs on release or when the drag
// leaves the note sideways.
void FloatingVideoView::pushCursor(Qt::CursorShape shape)
{
    m_heldCursor.hold(QCursor(shape));
}

void FloatingVideoView::popCursor()
{
    m_heldCursor.release();
}

void FloatingVideoView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, false);
}

// Qt sends this in place of the second press, so it must start a gesture as a press does.
// Otherwise a drag begun with a double click would do nothing.
void FloatingVideoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, true);
}

// Player and badge presses return early without touching focus or selection. The rest settle the
// focus first, then the caption edit, then the selection, and last begin a resize or a move.
void FloatingVideoView::press(QMouseEvent &event, bool doubleClick)
{
    const QPointF point = event.position();
    switch (pressTargetAt(point)) {
    case PressTarget::nothing:
        return;
    case PressTarget::player: {
        // The player's own controls take it; the object stays as it is.
        const QRectF media = mediaRect();
        const QRectF centre = centerPassThroughRect(media);
        // The result is kept because it sends the following moves and the release to the controls
        // instead of to a drag of the object.
        m_pressOnControls = m_controls->press(point, VideoViewGeometry::controls(media, centre),
                                              centre, showsControls());
        update();
        return;
    }
    case PressTarget::footnoteBadge:
    case PressTarget::reminderBadge:
        // The badge views take their own presses.
        return;
    case PressTarget::handle:
    case PressTarget::object:
        break;
    }
    const auto firstMouse = FloatingObjectsProcessState::firstMouseEventNumber();
    // The press counts as the one that activated the note when its timestamp equals the recorded
    // number. Such a click leaves the selection alone.
    const bool focusClick = firstMouse && *firstMouse == event.timestamp();
    MirvoTextView *textView = hostTextView();
    // The click that brought the note forward gives the keyboard to the text.
    if (focusClick && textView)
        focusTextView(*textView, Qt::MouseFocusReason);
    else
        setFocus(Qt::MouseFocusReason);
    if (doubleClick && m_record.caption && !m_record.caption->isEmpty() &&
        captionStripRect(bodyRect()).contains(point)) {
        // Returns before a gesture begins, so the release after this double click has no move to
        // end.
        beginCaptionEdit();
        return;
    }
    const bool extends = event.modifiers().testFlag(Qt::ControlModifier);
    FloatingVideoViewDelegate *host = delegate();
    const QSet<QUuid> group = textView ? floatingMultiSelectedIDs(*textView) : QSet<QUuid>();
    // An object that is alone in the multiple selection is treated as a plain click. In a group of
    // two or more the click is held back until the release shows whether it was a drag.
    if (group.contains(videoID())) {
        if (!focusClick) {
            if (group.size() < 2) {
                if (host)
                    host->floatingVideoViewDidClick(*this, extends);
            } else {
                // The group stays selected, so a drag moves it all.
                m_dragLeadsMultiSelection = true;
            }
        }
    } else if (!focusClick && host) {
        host->floatingVideoViewDidClick(*this, extends);
    }
    // Measured in the parent, because the view moves under the pointer during a drag and its own
    // coordinates would shift with it.
    const QPointF inParent = mapToParent(point);
    // A focus click on an unselected object selects nothing, but a drag from it still moves.
    if (isSelected())
        if (const std::optional<Corner> corner = resizeCorner(point)) {
            beginResize(*corner, inParent);
            return;
        }
    beginMove(inParent);
}

void FloatingVideoView::beginResize(Corner corner, const QPointF &inParent)
{
    setResizing(true);
    m_activeResizeCorner = corner;
    m_dragStartFrame = frame();
    m_dragStartMouse = inParent;
    // cursorAt expects a point in the view, so the parent's point is mapped back.
    if (const std::optional<Qt::CursorShape> shape = cursorAt(mapFromParent(inParent)))
        pushCursor(*shape);
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewWillBeginGesture(*this);
}

void FloatingVideoView::beginMove(const QPointF &inParent)
{
    setDragging(true);
    m_dragStartFrame = frame();
    m_dragStartMouse = inParent;
    pushCursor(Qt::ClosedHandCursor);
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewWillBeginGesture(*this);
}

void FloatingVideoView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressOnControls) {
        m_controls->drag(event->position());
        return;
    }
    const QPointF inParent = mapToParent(event->position());
    if (isResizing() && m_activeResizeCorner) {
        // Margins and badge strip are taken off as in bodyRect, so a pointer that has not moved
        // proposes the width the body already has.
        double startWidth = m_dragStartFrame.width() - 2 * VideoGeometry::margin;
        if (const int badges = audioBadgeCount(); badges > 0)
            startWidth -= VideoGeometry::badgeStripWidth(badges);
        // On the west side, moving left makes the object wider. From a width of 300, a pointer 40
        // to the left gives -40 * -1 + 300 = 340 at a west corner and 260 at an east one, before
        // the lower limit applies.
        const double sign = isWestCorner(*m_activeResizeCorner) ? -1 : 1;
        // The height follows from the width: vertical motion does nothing.
        const double proposed = std::max(VideoGeometry::smallestBodyWidth,
                                         (inParent.x() - m_dragStartMouse.x()) * sign + startWidth);
        if (FloatingVideoViewDelegate *host = delegate())
            host->floatingVideoViewDidResize(*this, *m_activeResizeCorner, proposed,
                                             m_dragStartFrame);
        return;
    }
    if (isDragging())
        dragMove(inParent, event->position(), event->globalPosition());
}

void FloatingVideoView::dragMove(const QPointF &inParent, const QPointF &inView,
                                 const QPointF &global)
{
    const QRect note = window()->frameGeometry();
    // Leaving the note sideways takes the media file out; above or below it only scrolls.
    if (hostTextView() && window() != this && !note.contains(global.toPoint()) &&
        (global.x() < note.left() || global.x() > note.right())) {
        // The move is over before the drag out starts: later mouse moves no longer shift the
        // object, and the release finds no gesture to end.
        setDragging(false);
        popCursor();
        FloatingDragAutoScroll::shared().stop();
        if (FloatingVideoViewDelegate *host = delegate())
            host->beginFloatingVideoDragOut(*this);
        return;
    }
    FloatingVideoViewDelegate *host = delegate();
    if (!host)
        return;
    // Taken from the start of the drag, not from the last event, so small errors do not add up. A
    // frame that began at x 100 with the mouse at 300 goes to 120 when the mouse reaches 320.
    const QPointF offset = inParent - m_dragStartMouse;
    host->floatingVideoViewDidMove(
        *this, {m_dragStartFrame.minX() + offset.x(), m_dragStartFrame.minY() + offset.y()});
    // The shared auto-scroll keeps this callback beyond the present call, so the view may be
    // deleted in between. The delegate is looked up anew for the same reason.
    const QPointer<FloatingVideoView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, inView, [self](double scrolled) {
        if (!self || !self->delegate())
            return;
        // Scrolling shifts the text under a resting pointer, so the scrolled distance is added to
        // the present frame rather than to the one at the start.
        self->delegate()->floatingVideoViewDidMove(
            *self, {self->frame().minX(), self->frame().minY() + scrolled});
    });
}

void FloatingVideoView::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that went to the controls started no gesture, so it ends here without a report to
    // the delegate.
    if (std::exchange(m_pressOnControls, false)) {
        m_controls->release();
        update();
        return;
    }
    const bool moved = frame().origin != m_dragStartFrame.origin;
    // Worked out before the gesture state is reset below, since isResizing() would then be false
    // even after a resize.
    const bool selectAfterwards = m_dragLeadsMultiSelection && !moved && !isResizing();
    m_dragLeadsMultiSelection = false;
    if (isDragging() || isResizing()) {
        if (isDragging())
            FloatingDragAutoScroll::shared().stop();
        // The state is cleared before endGesture, so the delegate is told of a gesture that is
        // already over in this view.
        setDragging(false);
        setResizing(false);
        m_activeResizeCorner.reset();
        popCursor();
        endGesture();
    }
    // A click without motion on one of several selected objects selects it alone (or, with
    // Ctrl, takes it out).
    if (selectAfterwards)
        if (FloatingVideoViewDelegate *host = delegate())
            host->floatingVideoViewDidClick(*this,
                                            event->modifiers().testFlag(Qt::ControlModifier));
}

void FloatingVideoView::endGesture()
{
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewDidEndGesture(*this);
}

void FloatingVideoView::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

void FloatingVideoView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        deleteObject();
        return;
    // Escape hands the keyboard back to the text and goes no further. Keys not handled here go to
    // the base class.
    case Qt::Key_Escape:
        if (MirvoTextView *textView = hostTextView())
            focusTextView(*textView, Qt::OtherFocusReason);
        return;
    default:
        FloatingObjectView::keyPressEvent(event);
    }
}
