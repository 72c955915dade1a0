/*
 * Turns a drag or a resize of a floating video into live changes and then at most one undoable
 * step. The beginning copies the slot's records, a move sets just the view's frame, and a resize
 * also writes the new width into the records. The end takes the view's last origin, builds the
 * final records and compares them with the copy. A gesture that never began has no copy, so its
 * end adds no step.
 */
#include "objects/media/video/VideoHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/VideoGeometry.h"

void VideoHosting::floatingVideoViewWillBeginGesture(FloatingVideoView &view)
{
    view.raise();
    MirvoTextView &textView = m_host.textView();
    titleStripForObjects(textView).raiseEmbeddedTitleViews();
    titleStripForObjects(textView).layoutEmbeddedTitle(visibleTop(textView));
    // The selection began the group's drag at the press.
    m_preGestureSnapshot = m_slot.records();
}

void VideoHosting::floatingVideoViewDidMove(FloatingVideoView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    // The body is shifted from widget coordinates into the frame's own, the same form the resize
    // passes below.
    const QRectF body = view.bodyRect().translated(-view.frameInWidget().topLeft());
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, Rect::from(body), FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin, frame.size});
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.videoID());
    m_host.refreshWrapAndContentHeight();
}

void VideoHosting::floatingVideoViewDidResize(FloatingVideoView &view, Corner corner,
                                              double proposedBodyWidth, const Rect &startFrame)
{
    constexpr double m = VideoGeometry::margin;
    const MirvoTextView &textView = m_host.textView();
    const double width =
        VideoGeometry::clampedBodyWidth(proposedBodyWidth, floatingLayoutWidth(textView));
    QList<FloatingVideo> videos = m_slot.records();
    // This points into the local list, so it holds while that list keeps its storage; it is not
    // used once the list is stored.
    FloatingVideo *resized = nullptr;
    for (FloatingVideo &video : videos)
        if (video.id == view.videoID())
            resized = &video;
    if (!resized)
        return;
    // frameFor derives the size from the record, so the new width has to be in it first.
    resized->widthPoints = width;
    const Size size = frameFor(*resized).size;
    // The corner opposite the dragged one stays where it was when the gesture began.
    const double bodyX =
        isWestCorner(corner) ? startFrame.maxX() - m - (size.width - 2 * m) : startFrame.minX() + m;
    // Say the margin is 10, the start frame ends at y 300 and the new frame is 120 high. The body
    // is 100 high, so dragging a north corner gives 300 - 10 - 100 = 190 and the body's lower edge
    // stays at 290.
    const double bodyY = isNorthCorner(corner) ? startFrame.maxY() - m - (size.height - 2 * m)
                                               : startFrame.minY() + m;
    m_slot.storeRecordsQuietly(videos);
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {bodyX - m, bodyY - m}, {m, m, width, std::max(0.0, size.height - 2 * m)},
        FloatingObjectsShared::contentBand(textView));
    view.setFrame({origin, size});
    view.update();
    m_host.refreshWrapAndContentHeight();
}

void VideoHosting::floatingVideoViewDidEndGesture(FloatingVideoView &view)
{
    // Read before the group's commit, whose reconcile puts the view back at its record.
    const Point origin = view.frame().origin;
    const bool movedOthers = m_host.endMultiDrag && m_host.endMultiDrag(view.videoID());
    // The exchange empties the member too, so a second end without a new beginning finds no
    // snapshot.
    const auto snapshot = std::exchange(m_preGestureSnapshot, std::nullopt);
    // Records hold the body's origin and the view holds the frame's: with a margin of 10, a frame
    // at x 40 is stored as 50.
    const auto placed = m_slot.changedRecords(view.videoID(), [&](FloatingVideo &video) {
        video.x = origin.x + VideoGeometry::margin;
        video.y = origin.y + VideoGeometry::margin;
    });
    // A press that changed nothing leaves both lists equal and adds no step.
    if (snapshot && placed && *placed != *snapshot) {
        // Live resizes wrote into the records; the step runs from the list the gesture began
        // with, so one undo takes back the whole gesture.
        m_slot.storeRecordsQuietly(*snapshot);
        const QString name = movedOthers          ? QStringLiteral("Move Items")
                             : view.isAudioOnly() ? QStringLiteral("Move Audio")
                                                  : QStringLiteral("Move Video");
        apply(*placed, name);
    }
    m_host.updateFloatingContentHeight();
}
