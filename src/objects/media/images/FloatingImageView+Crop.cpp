/*
 * Runs cropping inside the view: entering the mode, dragging a handle or the crop as a whole, and
 * leaving by applying or cancelling. Pointer positions arrive in view coordinates, are turned into
 * body coordinates and then into fractions of the full image, the unit in which crops are held.
 * m_liveCrop is the working copy, loaded on entry and passed on to m_crop by applyCrop. Both ways
 * out go through leaveCropMode, which restores the frame height and GIF state saved on entry, and
 * then give the focus back to the text view.
 */
#include "objects/media/images/FloatingImageView.h"

#include "editor/textview/reach/TextViewFocus.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace {

// A negative inset grows the rectangle on each side, here to widen a target beyond its drawn size.
Rect grownCropRect(const Rect &rect, double by)
{
    return rect.insetBy(-by, -by);
}

} // namespace

Rect FloatingImageView::fullImageRect() const
{
    return ImageCropGeometry::fullImageRect(m_sourceSize, layout().imageRect());
}

Rect FloatingImageView::displayedCropRect() const
{
    return ImageCropGeometry::displayedCropRect(fullImageRect(), m_liveCrop);
}

ImageCropGeometry::Buttons FloatingImageView::cropButtonRects() const
{
    const Layout l = layout();
    return ImageCropGeometry::buttonRects(l.bodyCenter(), l.imageHeight(), l.captionArea,
                                          m_caption && !m_caption->isEmpty(), l.bounds.height);
}

void FloatingImageView::enterCropMode()
{
    if (m_cropping)
        return;
    // Ending an edit can change the frame, so this comes before the frame's height is saved.
    endCaptionEditing(true);
    // An image without a crop starts from the whole of it.
    m_liveCrop = m_crop.value_or(ImageCropGeometry::wholeImage);
    m_cropping = true;
    // Saved before it is overwritten, so that a GIF already hidden stays hidden after cropping.
    m_gifHiddenBeforeCrop = m_gifHidden;
    m_gifHidden = true;
    const Rect before = frame();
    // The original height is kept instead of being worked out later by taking the strip off again.
    // Only the height grows; origin and width stay.
    m_preCropFrameHeight = before.height();
    setFrame(
        {before.origin, {before.width(), before.height() + ImageViewGeometry::cropStripHeight}});
    setCropClickOutsideWatch(true);
    takeCropKeys();
    // A menu that chose "Crop…" gives the focus back as it closes: take it again after that.
    m_scheduler.post(this, [this] {
        if (m_cropping)
            takeCropKeys();
    });
    unsetCursor();
    update();
}

void FloatingImageView::takeCropKeys()
{
    setFocus(Qt::OtherFocusReason);
}

void FloatingImageView::leaveCropMode()
{
    // Emptying the saved value makes a repeated call leave the height alone. The present origin
    // and width are used, so a move made while cropping survives.
    if (const auto height = std::exchange(m_preCropFrameHeight, std::nullopt)) {
        const Rect now = frame();
        setFrame({now.origin, {now.width(), *height}});
    }
    m_cropping = false;
    m_gifHidden = m_gifHiddenBeforeCrop;
    m_activeCropHandle.reset();
    m_panningCrop = false;
    // The mode can end in the middle of a drag, with the cursor from cropPress still pushed.
    popCursor();
    setCropClickOutsideWatch(false);
}

void FloatingImageView::applyCrop()
{
    if (!m_cropping)
        return;
    // No value means the image ends up uncropped.
    const std::optional<Rect> applied = ImageCropGeometry::appliedCrop(m_liveCrop);
    leaveCropMode();
    // Compared before m_crop is overwritten. The delegate hears of the crop when it differs, so
    // confirming an untouched crop reports nothing.
    const bool unchanged = applied == m_crop;
    m_crop = applied;
    // Follows the assignment, because the shown part of the source has just changed.
    recomputeNaturalSize();
    if (MirvoTextView *text = textView())
        focusTextView(*text, Qt::OtherFocusReason);
    unsetCursor();
    update();
    updateAccessibility();
    if (!unchanged)
        withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewSetCrop(*this, applied); });
}

void FloatingImageView::cancelCrop()
{
    if (!m_cropping)
        return;
    // m_crop was not touched during the drags, so nothing needs restoring; the leftover m_liveCrop
    // is replaced at the next entry.
    leaveCropMode();
    if (MirvoTextView *text = textView())
        focusTextView(*text, Qt::OtherFocusReason);
    unsetCursor();
    update();
}

std::optional<FloatingImageView::CropHandle> FloatingImageView::cropHandleAt(Point view) const
{
    // Tested in body coordinates, where the handles lie straight however the image is turned.
    const Point body = layout().viewToBody(view);
    const Rect displayed = displayedCropRect();
    // The enlarged targets can overlap on a small crop; the first handle in this order then wins.
    for (const CropHandle handle : ImageCropGeometry::handlesInHitOrder)
        if (grownCropRect(ImageCropGeometry::handleRect(handle, displayed),
                          ImageCropGeometry::handleHitSlop)
                .contains(body))
            return handle;
    return std::nullopt;
}

std::optional<Qt::CursorShape> FloatingImageView::cropCursorAt(Point view) const
{
    // The buttons are tested against the untransformed view point, as they do not turn with the
    // body. The order of buttons, handles and crop matches cropPress, so the cursor foretells what
    // a press will do.
    const ImageCropGeometry::Buttons buttons = cropButtonRects();
    constexpr double slop = ImageCropGeometry::buttonHitSlop;
    if (grownCropRect(buttons.apply, slop).contains(view) ||
        grownCropRect(buttons.cancel, slop).contains(view))
        return Qt::PointingHandCursor;
    const Layout l = layout();
    const Rect displayed = displayedCropRect();
    if (const auto handle = cropHandleAt(view)) {
        const Rect r = ImageCropGeometry::handleRect(*handle, displayed);
        // Both ends of the vector are converted to view coordinates, so the cursor's direction
        // follows the rotation.
        return FloatingResizeCursor::shape(
            FloatingResizeCursor::fromVector(true, l.bodyToView({r.midX(), r.midY()}),
                                             l.bodyToView({displayed.midX(), displayed.midY()})));
    }
    const Point body = l.viewToBody(view);
    if (displayed.contains(body))
        return Qt::OpenHandCursor;
    // On the picture but outside the crop a press does nothing, hence the plain arrow.
    if (l.imageRect().contains(body))
        return Qt::ArrowCursor;
    return std::nullopt;
}

void FloatingImageView::cropPress(Point view)
{
    // The focus may have gone elsewhere since entry; Return and Escape reach the mode through this
    // view.
    takeCropKeys();
    const ImageCropGeometry::Buttons buttons = cropButtonRects();
    constexpr double slop = ImageCropGeometry::buttonHitSlop;
    if (grownCropRect(buttons.apply, slop).contains(view)) {
        applyCrop();
        return;
    }
    if (grownCropRect(buttons.cancel, slop).contains(view)) {
        cancelCrop();
        return;
    }
    const std::optional<Qt::CursorShape> cursor = cropCursorAt(view);
    const Point body = layout().viewToBody(view);
    if (const auto handle = cropHandleAt(view)) {
        m_activeCropHandle = handle;
        m_panningCrop = false;
        // The crop and pointer at the press are kept, and cropDrag works from them at each move,
        // so rounding does not build up and the crop follows the pointer back.
        m_cropDragStartRect = m_liveCrop;
        m_cropDragStartMouse = view;
        pushCursor(cursor.value_or(Qt::CrossCursor));
        return;
    }
    if (displayedCropRect().contains(body)) {
        m_activeCropHandle.reset();
        m_panningCrop = true;
        m_cropDragStartRect = m_liveCrop;
        m_cropDragStartMouse = view;
        pushCursor(Qt::ClosedHandCursor);
        return;
    }
    // A press on the picture beside the crop is a near miss and is ignored; one on the view's
    // empty part, below, applies the crop like a press outside the view.
    if (layout().imageRect().contains(body))
        return;
    applyCrop();
}

void FloatingImageView::cropDrag(Point view)
{
    const Rect full = fullImageRect();
    // An empty image rectangle would mean dividing by zero below; without a handle or pan there is
    // no drag to follow.
    if (full.isEmpty() || (!m_activeCropHandle && !m_panningCrop))
        return;
    const Layout l = layout();
    const Point body = l.viewToBody(view);
    if (m_activeCropHandle) {
        // The pointer as a fraction of the full image: with the image starting at 10 and 200 wide,
        // a body x of 60 gives 0.25.
        const Point unit{(body.x - full.minX()) / full.width(),
                         (body.y - full.minY()) / full.height()};
        m_liveCrop = ImageCropGeometry::draggedCrop(*m_activeCropHandle, m_cropDragStartRect, unit,
                                                    full.size);
    } else {
        // Both points go through the same layout, so their difference is a true distance along the
        // image's own axes. Moving 20 points over a 200 point width pans by 0.1.
        const Point start = l.viewToBody(m_cropDragStartMouse);
        m_liveCrop = ImageCropGeometry::pannedCrop(
            m_cropDragStartRect,
            {(body.x - start.x) / full.width(), (body.y - start.y) / full.height()});
    }
    update();
}

void FloatingImageView::cropRelease()
{
    // Ends the drag but not the mode: m_liveCrop keeps its new value until it is applied or
    // dropped.
    m_activeCropHandle.reset();
    m_panningCrop = false;
    popCursor();
}

void FloatingImageView::setCropClickOutsideWatch(bool watching)
{
    // The exchange records the new state and stops a repeated call from installing or removing the
    // filter twice. With no application object there is nothing to attach to.
    if (std::exchange(m_watchingClicksOutside, watching) == watching || !qApp)
        return;
    if (watching)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool FloatingImageView::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere outside the crop editor applies the crop first, then goes on to its
    // target.
    if (m_watchingClicksOutside && m_cropping && event->type() == QEvent::MouseButtonPress) {
        // An application-wide filter can meet one press several times, as it passes from the
        // window to a widget. The first pass clears m_cropping, so later ones skip this block.
        const auto *press = static_cast<const QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton &&
            !rect().contains(mapFromGlobal(press->globalPosition()).toPoint()))
            applyCrop();
    }
    return FloatingObjectView::eventFilter(watched, event);
}

void FloatingImageView::keyPressEvent(QKeyEvent *event)
{
    // Keys other than these three go on to the base class even while cropping.
    if (m_cropping) {
        if (event->key() == Qt::Key_Escape) {
            cancelCrop();
            return;
        }
        // Key_Enter is the one on the keypad.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            applyCrop();
            return;
        }
    }
    FloatingObjectView::keyPressEvent(event);
}
