/*
 * Carries an image through a live gesture and then writes the result into its record. While the
 * gesture runs only the view changes, with the text wrap and height following; imageViewDidEnd()
 * reads frame, width and angle back from the view and applies them as one named step. Flip,
 * rotation reset, outline, caption and crop work on the record directly. Both ways build a changed
 * record list with changedRecords() and hand it to apply().
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/views/CaptionStepName.h"
#include "objects/media/images/FloatingImageView.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

void ImageHosting::refreshLayoutAfterLiveStep()
{
    updateFloatingWrap(m_host);
    if (!m_slot.records().isEmpty())
        updateFloatingHeight(m_host);
}

void ImageHosting::imageViewWillBeginGesture(FloatingImageView &view)
{
    // Raising the image would leave it above the embedded title, so the title views are raised
    // after it.
    view.raise();
    MirvoTextView &text = textView();
    titleStripForObjects(text).raiseEmbeddedTitleViews();
    titleStripForObjects(text).layoutEmbeddedTitle(visibleTop(text));
}

void ImageHosting::imageViewDidMove(FloatingImageView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    // The clamped frame is set before the multi-drag continues, so the view already stands at its
    // allowed place by then.
    view.setFrame({clampedFrameOrigin(proposedOrigin, frame.size), frame.size});
    view.update();
    continueFloatingMultiDrag(m_host, view.imageID());
    refreshLayoutAfterLiveStep();
}

// Each step is worked out from the frame and width at the start of the drag, not from the previous
// step, so clamping and rounding do not add up along the way.
void ImageHosting::imageViewDidResize(FloatingImageView &view, Corner corner, double proposedWidth,
                                      const Rect &startFrame)
{
    const Size natural = view.naturalSize();
    const FloatingImage *record = m_slot.record(view.imageID());
    FloatingImageGeometry::ResizeRequest request;
    request.corner = corner;
    request.proposedWidth = proposedWidth;
    request.startFrame = startFrame;
    request.startWidth = view.dragStartBodyImageWidth();
    // Height over width: 400 by 300 gives 0.75. The lower bound of 1 keeps an empty natural size
    // from dividing by zero.
    request.aspect = natural.height / std::max(1.0, natural.width);
    request.rotation = view.rotation();
    request.caption = record ? record->caption : std::nullopt;
    request.layoutWidth = layoutWidth();
    const auto result = FloatingImageGeometry::resized(request);
    view.setFrame({clampedFrameOrigin(result.frame.origin, result.frame.size), result.frame.size});
    // The frame also allows for rotation and caption, so the picture's own width is kept apart
    // from it for imageViewDidEnd() to read.
    view.setBodyImageWidth(result.width);
    view.update();
    refreshLayoutAfterLiveStep();
}

void ImageHosting::imageViewDidRotate(FloatingImageView &view, double angle)
{
    // A turned image is shown without its caption.
    if (view.caption())
        view.setCaption(std::nullopt);
    const Size natural = view.naturalSize();
    // The angle is the whole rotation and the frame is turned from the drag's start, so repeated
    // calls do not build on each other.
    const Rect frame =
        FloatingImageGeometry::rotatedFrame(view.dragStartFrame(), view.bodyImageWidth(),
                                            natural.height / std::max(1.0, natural.width), angle);
    view.setFrame({clampedFrameOrigin(frame.origin, frame.size), frame.size});
    view.setRotation(angle);
    refreshLayoutAfterLiveStep();
}

// None without a scroll area; restoreScrollOrigin() then does nothing.
std::optional<QPoint> ImageHosting::scrollOrigin() const
{
    const QScrollArea *area = enclosingScrollArea(textView());
    if (!area)
        return std::nullopt;
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void ImageHosting::imageViewDidEnd(FloatingImageView &view, FloatingImageGesture gesture)
{
    // Read before anything is applied, since the edit may scroll the text.
    const std::optional<QPoint> origin = scrollOrigin();
    MirvoTextView &text = textView();
    TextScrollGuard::of(text).setSuppressScrollToVisibleUntil(systemUptime(text) +
                                                              gestureScrollGuardSeconds);
    // The multi-drag is ended only for a move; its answer picks the name of the step below.
    const bool movedOthers =
        gesture == FloatingImageGesture::move && endFloatingMultiDrag(m_host, view.imageID());

    const double width = view.bodyImageWidth();
    const Size natural = view.naturalSize();
    // The height the picture has at its current width: 800 by 600 shown 400 wide is 300 high.
    // Without a natural width it counts as square.
    const double imageHeight = natural.width > 0 ? natural.height / natural.width * width : width;
    const double bodyHeight = imageHeight + view.captionAreaHeight();
    const Rect frame = view.frame();
    const Rect start = view.dragStartFrame();
    const double L = layoutWidth();
    const auto records = m_slot.changedRecords(view.imageID(), [&](FloatingImage &image) {
        switch (gesture) {
        case FloatingImageGesture::resize:
            image.widthPoints = width;
            // The width as a share of the layout: 300 in a layout of 600 is 0.5. A layout of 1 or
            // less gives no usable share, so the points are stored instead.
            image.widthFraction = L > 1 ? width / L : width;
            // Resizing shifts the image as well, so it goes on to store the position.
            [[fallthrough]];
        case FloatingImageGesture::move:
            // The record holds the top-left corner of the unturned body, while the frame may be
            // the larger box around a turned one. The two share their centre, so the corner is
            // found from there: a frame centred at 200 with a width of 100 gives 150.
            image.x = frame.midX() - width / 2;
            image.y = frame.midY() - bodyHeight / 2;
            break;
        // If the clamp pushed the frame 12 points to the right, x grows by 12; with no clamping
        // both shifts are 0.
        case FloatingImageGesture::rotate:
            // Only the shift the clamp caused moves the image.
            image.x += frame.midX() - start.midX();
            image.y += frame.midY() - start.midY();
            image.rotation = view.rotation();
            // The view dropped its caption during the turn; the record follows in the same step.
            image.caption.reset();
            break;
        }
    });
    if (records) {
        switch (gesture) {
        case FloatingImageGesture::move:
            apply(*records,
                  movedOthers ? QStringLiteral("Move Items") : QStringLiteral("Move Image"));
            break;
        case FloatingImageGesture::resize:
            apply(*records, QStringLiteral("Resize Image"));
            break;
        case FloatingImageGesture::rotate:
            apply(*records, QStringLiteral("Rotate Image"));
            break;
        }
    }
    // Restored now and once more from a posted task, because layout that settles later could move
    // the bars again.
    restoreScrollOrigin(origin);
    textViewScheduler(text).post(this, [this, origin] { restoreScrollOrigin(origin); });
}

void ImageHosting::restoreScrollOrigin(const std::optional<QPoint> &origin)
{
    QScrollArea *area = enclosingScrollArea(textView());
    if (!origin || !area)
        return;
    // A scroll bar holds its value within its current range, so a note that became shorter ends up
    // at its last possible position.
    area->horizontalScrollBar()->setValue(origin->x());
    area->verticalScrollBar()->setValue(origin->y());
    MirvoTextView &text = textView();
    // The title is laid out from visibleTop(), so this has to come after the bars have moved.
    titleStripForObjects(text).raiseEmbeddedTitleViews();
    titleStripForObjects(text).layoutEmbeddedTitle(visibleTop(text));
}

void ImageHosting::flip(const QUuid &id, bool horizontal)
{
    const auto records = m_slot.changedRecords(id, [&](FloatingImage &image) {
        bool &flag = horizontal ? image.isFlippedHorizontally : image.isFlippedVertically;
        flag = !flag;
    });
    if (!records)
        return;
    apply(*records,
          horizontal ? QStringLiteral("Flip Horizontally") : QStringLiteral("Flip Vertically"));
}

void ImageHosting::resetRotation(const QUuid &id)
{
    const FloatingImage *found = m_slot.record(id);
    // An image that is not turned gets no step.
    if (!found || found->rotation == 0)
        return;
    apply(*m_slot.changedRecords(id, [](FloatingImage &image) { image.rotation = 0; }),
          QStringLiteral("Reset Rotation"));
}

void ImageHosting::toggleOutline(const QUuid &id)
{
    const FloatingImage *found = m_slot.record(id);
    if (!found)
        return;
    // Read before the edit, so the name tells what the edit did: an outlined image gives "Remove
    // Outline".
    const bool was = found->isOutlined;
    apply(*m_slot.changedRecords(
              id, [](FloatingImage &image) { image.isOutlined = !image.isOutlined; }),
          was ? QStringLiteral("Remove Outline") : QStringLiteral("Outline Image"));
}

void ImageHosting::setCaption(const QUuid &id, const std::optional<QString> &caption)
{
    const FloatingImage *found = m_slot.record(id);
    if (!found)
        return;
    // A missing and an empty caption compare as equal, so going from one to the other applies
    // nothing.
    const QString old = found->caption.value_or(QString());
    const QString now = caption.value_or(QString());
    if (old == now)
        return;
    apply(*m_slot.changedRecords(id,
                                 [&](FloatingImage &image) {
                                     // An empty caption is stored as none, which leaves the record
                                     // one way to say it has no caption.
                                     image.caption =
                                         now.isEmpty() ? std::nullopt : std::optional(now);
                                 }),
          captionStepName(old, now));
    // Reached only after a real change; the early returns leave the selection alone.
    deselectAllFloatingObjects(textView());
}

void ImageHosting::setCrop(const QUuid &id, const std::optional<Rect> &crop)
{
    const FloatingImage *found = m_slot.record(id);
    // Resetting an image that has no crop also ends here, as none equals none.
    if (!found || found->cropRect == crop)
        return;
    // The geometry returns a whole record for the new crop and layout width, so the edit replaces
    // the record instead of setting cropRect alone.
    const FloatingImage cropped = FloatingImageGeometry::cropped(*found, crop, layoutWidth());
    apply(*m_slot.changedRecords(id, [&](FloatingImage &image) { image = cropped; }),
          crop ? QStringLiteral("Crop Image") : QStringLiteral("Reset Crop"));
}
