/*
 * Changes caption, outline, footnote and existence of a video or audio object by its id. Caption
 * and outline edit a copy of the records and apply it whole; footnotes and deletion go through the
 * steps shared by floating objects. An id without a record changes nothing in the caption and
 * outline paths.
 */
#include "objects/media/VideoHosting.h"

#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"

void VideoHosting::setCaption(FloatingVideoView &view, const std::optional<QString> &caption)
{
    // Trimming only decides whether there is a caption: three spaces store none, while " Intro "
    // keeps its spaces.
    const std::optional<QString> stored =
        caption && !caption->trimmed().isEmpty() ? caption : std::nullopt;
    const auto videos =
        changed(view.videoID(), [&](FloatingVideo &video) { video.caption = stored; });
    if (!videos)
        return;
    apply(*videos);
    relayoutView(view);
    m_host.textView().deselectAllFloatingObjects();
}

void VideoHosting::relayoutView(FloatingVideoView &view)
{
    const FloatingVideo *video = m_slot.record(view.videoID());
    if (!video)
        return;
    view.setFrame(frameFor(*video));
    view.update();
    // Comes after the new frame is set, so the text flows around the object's current place.
    m_host.updateFloatingExclusionPaths();
}

void VideoHosting::toggleOutline(FloatingVideoView &view)
{
    if (const auto videos = changed(
            view.videoID(), [](FloatingVideo &video) { video.isOutlined = !video.isOutlined; }))
        apply(*videos, QStringLiteral("Outline Video"));
}

void VideoHosting::insertFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void VideoHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

void VideoHosting::deleteVideo(const QUuid &id)
{
    FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Video"));
}

// True means a selected video was handed to deletion, which may still ask first; false leaves the
// request to the caller.
bool VideoHosting::deleteSelected()
{
    const auto selected = m_slot.selectedID();
    if (!selected || !m_slot.record(*selected))
        return false;
    deleteVideo(*selected);
    return true;
}
