#include "objects/media/VideoHosting.h"

#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingFootnotes.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingUndoGroup.h"

void VideoHosting::setCaption(FloatingVideoView &view, const std::optional<QString> &caption)
{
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
    if (!m_slot.record(id))
        return;
    std::optional<QUuid> made;
    const QString name = QStringLiteral("Insert Footnote");
    inFloatingUndoGroup(m_host.undoManager(), name, [&] {
        made = m_host.footnotes().createFootnote();
        if (made)
            apply(*changed(id, [&](FloatingVideo &video) { video.footnoteID = made; }), name);
    });
    if (made)
        m_host.scheduleFootnoteBalloon(*made);
}

void VideoHosting::removeFootnote(const QUuid &id)
{
    const FloatingVideo *found = m_slot.record(id);
    if (!found || !found->footnoteID)
        return;
    const QUuid footnote = *found->footnoteID;
    FloatingFootnotes &footnotes = m_host.footnotes();
    footnotes.dismissBalloonIfShowing(footnote);
    const QString name = QStringLiteral("Remove Footnote");
    inFloatingUndoGroup(m_host.undoManager(), name, [&] {
        footnotes.removeFootnote(footnote);
        apply(*changed(id, [](FloatingVideo &video) { video.footnoteID.reset(); }), name);
    });
}

void VideoHosting::deleteVideo(const QUuid &id)
{
    const FloatingVideo *found = m_slot.record(id);
    if (!found || !m_host.confirmDeletion({m_slot.traits().deletionStatus(*found)}))
        return;
    // The question may have run its own event loop, in which the object may have gone.
    if (!m_slot.record(id))
        return;
    const QString name = QStringLiteral("Delete Video");
    inFloatingUndoGroup(m_host.undoManager(), name, [&] {
        removeFootnote(id);
        QList<FloatingVideo> kept = m_slot.records();
        kept.removeIf([&](const FloatingVideo &video) { return video.id == id; });
        if (m_slot.selectedID() == id)
            m_slot.setSelectedID(std::nullopt);
        apply(kept, name);
    });
}

bool VideoHosting::deleteSelected()
{
    const auto selected = m_slot.selectedID();
    if (!selected || !m_slot.record(*selected))
        return false;
    deleteVideo(*selected);
    return true;
}
