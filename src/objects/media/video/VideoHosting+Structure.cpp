/*
 * Carries out what a video's view asks for outside of gestures. Most edits take one path:
 * changedRecords returns an altered copy of the list, and apply stores it, while an empty result
 * ends the edit there. A measured size is put in through restore instead, and footnotes and
 * deletion are handed to FloatingFootnoteSteps with the same host and slot.
 */
#include "objects/media/video/VideoHosting.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "objects/color/ObjectColorSelection.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/media/video/FloatingVideoView.h"

void VideoHosting::floatingVideoViewSetCaption(FloatingVideoView &view,
                                               const std::optional<QString> &caption)
{
    // A caption of nothing but blanks becomes none; any other is stored untrimmed, with the spaces
    // around it.
    const std::optional<QString> stored =
        caption && !caption->trimmed().isEmpty() ? caption : std::nullopt;
    const auto videos = m_slot.changedRecords(
        view.videoID(), [&](FloatingVideo &video) { video.caption = stored; });
    if (!videos)
        return;
    apply(*videos);
    // The layout reads the record back from the slot, so it has to follow apply.
    floatingVideoViewDidChangeLayout(view);
    select(view.videoID());
}

void VideoHosting::floatingVideoViewDidChangeLayout(FloatingVideoView &view)
{
    const FloatingVideo *video = m_slot.record(view.videoID());
    if (!video)
        return;
    // frameFor also asks whether the caption is being edited, so the frame can change while the
    // record stays the same.
    view.setFrame(frameFor(*video));
    view.update();
    m_host.updateFloatingExclusionPaths();
}

void VideoHosting::floatingVideoViewToggleOutline(FloatingVideoView &view)
{
    if (const auto videos = m_slot.changedRecords(
            view.videoID(), [](FloatingVideo &video) { video.isOutlined = !video.isOutlined; }))
        apply(*videos, QStringLiteral("Outline Video"));
}

void VideoHosting::floatingVideoViewSetColor(FloatingVideoView &view,
                                             const FloatingObjectColorSelection &color,
                                             const QString &actionName)
{
    if (const auto videos = m_slot.changedRecords(view.videoID(), [&](FloatingVideo &video) {
            video.colorTheme = color.theme;
            video.customColorHex = color.customHex;
        }))
        apply(*videos, actionName);
}

void VideoHosting::updateFloatingVideoNaturalSize(const QUuid &id, Size size)
{
    // The comparison is negated as a whole so that a NaN side, for which it is false, is turned
    // away as well.
    if (!(size.width > 1 && size.height > 1) || !std::isfinite(size.width) ||
        !std::isfinite(size.height))
        return;
    const FloatingVideo *video = m_slot.record(id);
    // Both sides must be within half a unit to count as unchanged: 1920 against 1920.4 stores
    // nothing, 1920 against 1921 does.
    if (!video || (std::abs(video->naturalWidth - size.width) <= 0.5 &&
                   std::abs(video->naturalHeight - size.height) <= 0.5))
        return;
    const auto measured = m_slot.changedRecords(id, [&](FloatingVideo &changed) {
        // Each side is capped on its own, so 2,000,000 by 500 is stored as 1,000,000 by 500.
        changed.naturalWidth = std::min(size.width, 1'000'000.0);
        changed.naturalHeight = std::min(size.height, 1'000'000.0);
    });
    // A measurement, not an edit: stored and shown, with no step to undo.
    if (measured)
        m_slot.restore(*measured);
}

void VideoHosting::insertFloatingVideoFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void VideoHosting::removeFloatingVideoFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

void VideoHosting::showFloatingVideoFootnote(const QUuid &footnoteID)
{
    m_host.openFootnoteBalloon(footnoteID);
}

void VideoHosting::deleteFloatingVideo(const QUuid &id)
{
    FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Video"));
}

bool VideoHosting::deleteSelected()
{
    // The selected object goes through the same deletion as one deleted by its id, footnote
    // handling included.
    return deleteSelectedBy([this](const QUuid &id) { deleteFloatingVideo(id); });
}
