/*
 * Turns mouse input on one image into clicks, badge presses, moves, resizes, rotations and
 * drag-outs, and decides which points the image takes and with which cursor. A press stores the
 * mouse point, frame, rotation and width; later mouse moves compute from those stored values, and
 * the release reports the finished gesture after endPress has cleared the state. In crop mode
 * presses, moves and releases go to the crop functions instead. Points pass through three spaces:
 * the widget's, the view's (toView) and the unrotated body's (viewToBody). Frame, width and angle
 * are not set here but proposed to the delegate.
 */
#include "objects/media/images/FloatingImageView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "objects/media/images/ImageCaptionEditor.h"
#include "platform/input/CursorStack.h"
#include "platform/input/HapticFeedback.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>

namespace {

// Negative insets move each side outwards: grown by 10, a handle 12 wide takes presses over a
// width of 32.
Rect grownImageRect(const Rect &rect, double by)
{
    return rect.insetBy(-by, -by);
}

} // namespace

// The flag goes with the mask: were it left set, alphaMaskHits would read the empty mask as a
// built one.
void FloatingImageView::clearHitTestBitmapCache()
{
    m_alphaMask = ImageAlphaMask();
    m_alphaMaskBuilt = false;
}

// Takes a point of the unrotated body and turns it into a fraction of the shown picture, then into
// a fraction of the source, which is what the mask is asked about. Points that are not finite
// never hit.
bool FloatingImageView::alphaMaskHits(Point body)
{
    if (!std::isfinite(body.x) || !std::isfinite(body.y))
        return false;
    const Layout l = layout();
    // Written as a negated comparison so that a size that is not a number is caught too. Without a
    // usable size there is nothing to divide by, and the point counts as a hit.
    if (!(l.width > 0) || !(l.imageHeight() > 0))
        return true;
    // Built on the first test that needs it and then kept, so code that replaces m_image has to
    // call clearHitTestBitmapCache, or the old picture's shape goes on deciding hits.
    if (!m_alphaMaskBuilt) {
        m_alphaMask = ImageAlphaMask::of(m_image);
        m_alphaMaskBuilt = true;
    }
    // The mask is read where the pixel is drawn: mirrored with the picture, then into the crop.
    Point unit{body.x / l.width, body.y / l.imageHeight()};
    if (m_flippedHorizontally)
        unit.x = 1 - unit.x;
    if (m_flippedVertically)
        unit.y = 1 - unit.y;
    // The crop is held in fractions of the source. A point at 100 of a shown width of 400 is 0.25,
    // or 0.75 once mirrored; with a crop starting at 0.25 and 0.5 wide it reads the source at 0.25
    // + 0.75 * 0.5 = 0.625.
    if (m_crop)
        unit = {m_crop->x() + unit.x * m_crop->width(), m_crop->y() + unit.y * m_crop->height()};
    return m_alphaMask.isVisibleAt(unit);
}

// Works in view coordinates, not the body's. Where the grown handles of a small image overlap, the
// corner that comes first in allCorners wins.
std::optional<Corner> FloatingImageView::resizeCornerAt(Point view) const
{
    const Layout l = layout();
    for (const Corner corner : allCorners)
        if (grownImageRect(l.resizeHandleRect(corner), handleHitSlop).contains(view))
            return corner;
    return std::nullopt;
}

bool FloatingImageView::isOnRotationHandle(Point view) const
{
    return grownImageRect(layout().rotationHandleRect(), handleHitSlop).contains(view);
}

// The badge is laid out on the unrotated body and converted to the view, the space badgeAt
// compares in.
std::optional<Rect> FloatingImageView::footnoteBadgeRect() const
{
    if (!m_footnoteID)
        return std::nullopt;
    const Layout l = layout();
    return l.bodyRectToView(l.footnoteBadgeRect());
}

// Answers only for this image's own footnote. Adding the frame's offset undoes toView, so the
// result is in widget coordinates.
std::optional<QRectF> FloatingImageView::footnoteAnchor(const QUuid &footnoteID) const
{
    const std::optional<Rect> badge = footnoteBadgeRect();
    if (m_footnoteID != footnoteID || !badge)
        return std::nullopt;
    return badge->toQRectF().translated(frameInWidget().topLeft());
}

// Needs both a delegate to ask and a text view to lie on. The layout is told whether a footnote is
// present as well.
std::optional<Rect> FloatingImageView::reminderBadgeRect() const
{
    if (!m_delegate || !textView() || !m_delegate->imageHasEnabledReminder(*this))
        return std::nullopt;
    const Layout l = layout();
    return l.bodyRectToView(l.reminderBadgeRect(m_footnoteID.has_value()));
}

// The footnote is tested first and wins where the two grown badges overlap. While cropping no
// badge can be hit.
std::optional<FloatingImageView::PressedBadge> FloatingImageView::badgeAt(Point view) const
{
    if (m_cropping)
        return std::nullopt;
    if (const auto footnote = footnoteBadgeRect();
        footnote && grownImageRect(*footnote, badgeHitSlop).contains(view))
        return PressedBadge::footnote;
    if (const auto reminder = reminderBadgeRect();
        reminder && grownImageRect(*reminder, badgeHitSlop).contains(view))
        return PressedBadge::reminder;
    return std::nullopt;
}

// Derived from the direction between the handle's middle and the body's centre rather than from
// the corner's name, so the arrow still fits when the image is rotated.
Qt::CursorShape FloatingImageView::resizeCursor(Corner corner) const
{
    const Layout l = layout();
    const Rect handle = l.resizeHandleRect(corner);
    return FloatingResizeCursor::shape(
        FloatingResizeCursor::fromVector(true, {handle.midX(), handle.midY()}, l.bodyCenter()));
}

// Handles count only while the image is selected; any other point of the widget, badges included,
// gets the pointing hand.
std::optional<Qt::CursorShape> FloatingImageView::cursorAt(const QPointF &point) const
{
    if (!QRectF(rect()).contains(point))
        return std::nullopt;
    const Point view = toView(point);
    if (m_cropping)
        return cropCursorAt(view);
    if (isSelected()) {
        if (const auto corner = resizeCornerAt(view))
            return resizeCursor(*corner);
        if (isOnRotationHandle(view))
            return Qt::CrossCursor;
    }
    return Qt::PointingHandCursor;
}

// Tests from the most specific target to the least: handles, badges, the caption editor, then
// caption, picture and the ring around it. A null result means the image does not take the point.
QWidget *FloatingImageView::hitTest(const QPointF &point)
{
    const Point view = toView(point);
    // Taking a point also sets the cursor for it, so a hit test changes the widget.
    const auto take = [&] {
        setCursor(cursorAt(point).value_or(Qt::ArrowCursor));
        return this;
    };
    if (isSelected() && !m_cropping && (resizeCornerAt(view) || isOnRotationHandle(view)))
        return take();
    if (m_cropping)
        return take();
    if (badgeAt(view))
        return take();
    // The editor's geometry is in widget coordinates, hence the comparison with the raw point and
    // not with the view point.
    if (m_editingCaption && m_captionEditor &&
        QRectF(m_captionEditor->geometry())
            .adjusted(-captionEditorHitSlop, -captionEditorHitSlop, captionEditorHitSlop,
                      captionEditorHitSlop)
            .contains(point))
        return m_captionEditor->viewport();
    const Layout l = layout();
    const Point body = l.viewToBody(view);
    if (!std::isfinite(body.x) || !std::isfinite(body.y))
        return nullptr;
    if (l.captionRect().contains(body))
        return take();
    // Inside the picture the mask has the last word. Falling through on a transparent pixel would
    // reach the grown rectangle below, which contains the whole picture and would take the point
    // after all.
    if (l.imageRect().contains(body))
        return alphaMaskHits(body) ? take() : nullptr;
    if (grownImageRect(l.imageRect(), imageHitSlop).contains(body))
        return take();
    return nullptr;
}

// The press is recognised by its timestamp. For such a press, press() skips badges and reports no
// click, though a drag can still start from it.
bool FloatingImageView::isFocusClick(const QMouseEvent &event) const
{
    return FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp();
}

void FloatingImageView::pushCursor(Qt::CursorShape shape)
{
    m_heldCursor.hold(QCursor(shape));
}

// Called from endPress, aboutToBeRemoved and the destructor, whether or not a press is under way.
void FloatingImageView::popCursor()
{
    m_heldCursor.release();
}

void FloatingImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_cropping) {
        cropPress(toView(event->position()));
        return;
    }
    press(*event, 1);
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so crop mode
// needs its own branch; without it a quick second grab of a crop handle would be lost.
void FloatingImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_cropping) {
        cropPress(toView(event->position()));
        return;
    }
    press(*event, 2);
}

// Tries a badge, then the double-click actions, and otherwise arms a gesture. The early returns
// leave m_pressActive unset, so mouse moves after them start no drag.
void FloatingImageView::press(QMouseEvent &event, int clickCount)
{
    const Point view = toView(event.position());
    const Layout l = layout();
    const Point body = l.viewToBody(view);
    const bool focusClick = isFocusClick(event);
    if (clickCount == 1 && !focusClick) {
        if (const auto badge = badgeAt(view)) {
            // The badge is only remembered here; its action waits for the release, which must land
            // on the same badge.
            m_pressedBadge = badge;
            update();
            return;
        }
    }
    if (clickCount == 2 && !m_editingCaption && l.captionRect().contains(body)) {
        beginCaptionEditing();
        return;
    }
    if (clickCount == 2 && l.imageRect().contains(body)) {
        runDoubleClickAction();
        return;
    }

    // Kept in the parent's coordinates, because the view itself moves during a drag and a point in
    // its own coordinates would shift with it.
    m_dragStartMouse = Point::from(mapToParent(event.position()));
    if (MirvoTextView *text = textView())
        focusTextView(*text, Qt::MouseFocusReason);
    m_dragStartFrame = frame();
    m_dragStartRotation = m_rotation;
    m_dragStartBodyImageWidth = m_bodyImageWidth;
    m_pressActive = true;

    const bool command = event.modifiers().testFlag(Qt::ControlModifier);
    const MirvoTextView *text = textView();
    const QSet<QUuid> group = text ? floatingMultiSelectedIDs(*text) : QSet<QUuid>();
    const bool inGroup = group.contains(imageID());
    const bool leads = inGroup && group.size() >= 2;
    const auto click = [&] {
        withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewDidClick(*this, command); });
    };
    // Read before click() can change the selection, so the press that selects an image does not
    // also grab one of its handles. With Control held no handle is grabbed.
    const bool grabbedHandle = !command && isSelected() && grabHandle(view);
    // Control on an image outside the group reports its click at once. A plain press on an image
    // already selected alone reports none, since there is nothing to change.
    if (command && !inGroup) {
        if (!focusClick)
            click();
    } else if (!grabbedHandle && !focusClick) {
        // A press on one of a group waits for the release: a drag moves them all.
        if (leads)
            m_dragLeadsMultiSelection = true;
        else if (!isSelected() || command)
            click();
    }
    pushCursor(Qt::ClosedHandCursor);
}

// Only notes which handle is held; the gesture itself begins with the first mouse move, so a press
// and release without movement changes nothing. The rotation handle wins where it overlaps a
// corner.
bool FloatingImageView::grabHandle(Point view)
{
    if (isOnRotationHandle(view)) {
        m_activeRotation = true;
        pushCursor(Qt::CrossCursor);
        return true;
    }
    if (const auto corner = resizeCornerAt(view)) {
        m_activeResizeCorner = corner;
        pushCursor(resizeCursor(*corner));
        return true;
    }
    return false;
}

void FloatingImageView::runDoubleClickAction()
{
    // Without a delegate this falls to QuickLook, which then does nothing, as withDelegate has no
    // one to call.
    const ImageDoubleClickAction action =
        m_delegate ? m_delegate->imageDoubleClickAction() : ImageDoubleClickAction::QuickLook;
    switch (action) {
    case ImageDoubleClickAction::Crop:
        enterCropMode();
        break;
    case ImageDoubleClickAction::AddCaption:
        requestCaption();
        break;
    case ImageDoubleClickAction::QuickLook:
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewOpen(*this); });
        break;
    }
}

// Only x is compared, so leaving over the top or bottom keeps the move going. QRect's right edge
// is left + width - 1: a window at 100 that is 800 wide ends at 899, and 900 is outside.
bool FloatingImageView::pointerLeftWindowSideways(const QPointF &global) const
{
    const QRect window = this->window()->frameGeometry();
    return global.x() < window.left() || global.x() > window.right();
}

void FloatingImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_cropping) {
        if (event->buttons() & Qt::LeftButton)
            cropDrag(toView(event->position()));
        return;
    }
    if (!m_pressActive || !(event->buttons() & Qt::LeftButton))
        return;
    // Only a plain move can leave this way; a resize or rotation goes on outside the window.
    if (!m_activeResizeCorner && !m_activeRotation && window() != this && textView() &&
        pointerLeftWindowSideways(event->globalPosition())) {
        // Out of the window sideways the image leaves the note as a file and stays put here.
        m_pressActive = false;
        m_dragLeadsMultiSelection = false;
        setDragging(false);
        popCursor();
        FloatingDragAutoScroll::shared().stop();
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewBeginDragOut(*this); });
        return;
    }
    const Point pointer = Point::from(mapToParent(event->position()));
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (m_activeRotation) {
        // Runs once per rotation, on its first move, so the delegate hears of the gesture before
        // it gets an angle.
        if (!m_rotating) {
            m_rotating = true;
            m_snappedToCardinal = false;
            Q_EMIT interactionChanged();
            withDelegate(
                [this](FloatingImageViewDelegate &d) { d.imageViewWillBeginGesture(*this); });
        }
        // The pivot comes from the frame at the press, so it holds still even when the frame
        // changes as the image turns.
        const Point centre{m_dragStartFrame.midX(), m_dragStartFrame.midY()};
        const double raw = ImageViewGeometry::rotationAngle(centre, m_dragStartMouse, pointer,
                                                            m_dragStartRotation);
        const ImageViewGeometry::RotationSnap snap =
            ImageViewGeometry::snapRotation(raw, shift, m_snappedToCardinal);
        // Carried over to the next move, because snapRotation takes the previous snap state as
        // input.
        m_snappedToCardinal = snap.snapped;
        if (snap.didSnap)
            HapticFeedback::shared().performAlignment();
        withDelegate(
            [&](FloatingImageViewDelegate &d) { d.imageViewDidRotate(*this, snap.angle); });
        return;
    }
    // The whole way since the press, not since the last event, so rounding does not add up over a
    // long drag.
    const Point travel{pointer.x - m_dragStartMouse.x, pointer.y - m_dragStartMouse.y};
    if (m_activeResizeCorner) {
        if (!isResizing()) {
            setResizing(true);
            withDelegate(
                [this](FloatingImageViewDelegate &d) { d.imageViewWillBeginGesture(*this); });
        }
        const double width = ImageViewGeometry::resizedWidth(
            m_dragStartBodyImageWidth, *m_activeResizeCorner, travel, m_rotation);
        withDelegate([&](FloatingImageViewDelegate &d) {
            d.imageViewDidResize(*this, *m_activeResizeCorner, width, m_dragStartFrame);
        });
        return;
    }
    if (!isDragging()) {
        setDragging(true);
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewWillBeginGesture(*this); });
    }
    // Counted from the frame at the press: with an offset of 30, a frame that began at x 40 is
    // proposed at 70, wherever it stands now.
    const Point offset = ImageViewGeometry::lockedOffset(travel, shift);
    withDelegate([&](FloatingImageViewDelegate &d) {
        d.imageViewDidMove(*this,
                           {m_dragStartFrame.x() + offset.x, m_dragStartFrame.y() + offset.y});
    });
    // Scrolling moves the image without a mouse event, so the callback adds its step to the
    // current frame. The guard covers a view deleted while the callback is still held.
    FloatingDragAutoScroll::shared().begin(
        *this, event->position(), [guard = QPointer(this)](double scrolled) {
            if (!guard)
                return;
            guard->withDelegate([&](FloatingImageViewDelegate &d) {
                const Rect now = guard->frame();
                d.imageViewDidMove(*guard, {now.x(), now.y() + scrolled});
            });
        });
}

void FloatingImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_cropping) {
        cropRelease();
        return;
    }
    // Taken and cleared in one step, so the badge acts at most once. Releasing anywhere else drops
    // the press without an action.
    if (const auto badge = std::exchange(m_pressedBadge, std::nullopt)) {
        update();
        if (badgeAt(toView(event->position())) != badge)
            return;
        if (*badge == PressedBadge::footnote)
            withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewShowFootnote(*this); });
        else if (textView())
            withDelegate(
                [this](FloatingImageViewDelegate &d) { d.imageViewOpenReminderPanel(*this); });
        return;
    }
    // Gesture and group click have to be read before endPress, which resets the flags they come
    // from.
    std::optional<FloatingImageGesture> gesture;
    if (m_rotating)
        gesture = FloatingImageGesture::rotate;
    else if (isResizing())
        gesture = FloatingImageGesture::resize;
    else if (isDragging())
        gesture = FloatingImageGesture::move;
    const bool clickOnGroupMember = m_pressActive && m_dragLeadsMultiSelection && !isDragging();
    endPress();
    if (gesture) {
        // The delegate is called with the gesture flags already down, so isDragging, isResizing
        // and isRotating are false for it.
        withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewDidEnd(*this, *gesture); });
        if (*gesture == FloatingImageGesture::resize)
            scheduleStaticDisplayRefresh();
    } else if (clickOnGroupMember) {
        // For a press held back on a group member, Control counts as it is at the release.
        const bool command = event->modifiers().testFlag(Qt::ControlModifier);
        withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewDidClick(*this, command); });
    }
}

// Also runs for a release without an active press. interactionChanged is emitted only if a
// rotation had really begun, to pair with the one sent at its start.
void FloatingImageView::endPress()
{
    m_dragLeadsMultiSelection = false;
    setDragging(false);
    setResizing(false);
    if (std::exchange(m_rotating, false))
        Q_EMIT interactionChanged();
    m_activeRotation = false;
    m_pressActive = false;
    m_activeResizeCorner.reset();
    FloatingDragAutoScroll::shared().stop();
    popCursor();
}
