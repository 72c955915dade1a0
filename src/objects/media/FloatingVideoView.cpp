/*
 * Keeps what the views of video and audio objects share: the record, the badge count worked out
 * from it and the player of the media file. Changes to the record or the reminder recount the
 * badges and call recordDidChange; a new path goes to loadPlayer, which replaces the player.
 */
#include "objects/media/FloatingVideoView.h"

#include "objects/hosting/FloatingAccessibility.h"
#include "objects/media/MediaPlayer.h"
#include "objects/media/VideoGeometry.h"

#include <QtCore/QFileInfo>

FloatingVideoView::FloatingVideoView(const FloatingVideo &record, PlayerFactory playerFactory)
    : FloatingObjectView(record.id), m_record(record), m_playerFactory(std::move(playerFactory)),
      m_badgeCount(int(record.footnoteID.has_value()))
{}

FloatingVideoView::~FloatingVideoView() = default;

void FloatingVideoView::apply(const FloatingVideo &record)
{
    if (record == m_record)
        return;
    m_record = record;
    m_badgeCount = int(record.footnoteID.has_value()) + int(m_hasReminder);
    recordDidChange();
    updateAccessibility();
}

void FloatingVideoView::setHasReminder(bool hasReminder)
{
    if (hasReminder == m_hasReminder)
        return;
    m_hasReminder = hasReminder;
    // A footnote and a reminder count one each, so an object with both has 2.
    m_badgeCount = int(m_record.footnoteID.has_value()) + int(m_hasReminder);
    recordDidChange();
}

void FloatingVideoView::setMediaPath(const QString &path)
{
    if (path == m_mediaPath) {
        if (m_mediaWasMissing && QFileInfo::exists(path))
            loadPlayer();
        return;
    }
    m_mediaPath = path;
    loadPlayer();
}

void FloatingVideoView::loadPlayer()
{
    if (MediaPlayer *old = m_player) {
        // The pointer is cleared before the old player is paused, so anything that reacts to the
        // pause finds no player here. deleteLater lets calls still running in the old one finish.
        m_player = nullptr;
        old->pause();
        old->deleteLater();
    }
    m_mediaWasMissing = m_mediaPath.isEmpty() || !QFileInfo(m_mediaPath).isFile();
    if (!m_mediaWasMissing && usesPlayer() && m_playerFactory)
        m_player = m_playerFactory(m_mediaPath, this);
    // Also sent when no player was made, so a listener must expect player() to be null.
    Q_EMIT playerChanged();
}

void FloatingVideoView::pausePlayback()
{
    if (m_player)
        m_player->pause();
}

void FloatingVideoView::setEditingCaption(bool editing)
{
    m_editingCaption = editing;
}

QRectF FloatingVideoView::bodyRect() const
{
    constexpr double m = VideoGeometry::margin;
    QRectF body = frameInWidget().adjusted(m, m, -m, -m);
    // With the margin of 8, a frame 200 wide gives a body of 184, less the badge strip for audio.
    // A strip wider than that gives 0, not a negative width.
    if (isAudioOnly())
        body.setWidth(std::max(body.width() - VideoGeometry::badgeStripWidth(m_badgeCount), 0.0));
    return body;
}

QString FloatingVideoView::accessibleLabel() const
{
    return FloatingAccessibility::label(&m_record);
}
