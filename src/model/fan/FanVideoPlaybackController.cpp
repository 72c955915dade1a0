#include "model/fan/FanVideoPlaybackController.h"

#include "platform/media/MediaPlayer.h"

#include <utility>

namespace {

// A player let go of may be the sender of the signal that led here: it is deleted on a later
// turn, never inside its own call.
void releaseLater(QObject *context, std::shared_ptr<MediaPlayer> player)
{
    if (player)
        QMetaObject::invokeMethod(context, [player = std::move(player)] {}, Qt::QueuedConnection);
}

} // namespace

FanVideoPlaybackController::FanVideoPlaybackController(PlayerFactory makePlayer, QObject *parent)
    : QObject(parent), m_makePlayer(std::move(makePlayer))
{
}

FanVideoPlaybackController::~FanVideoPlaybackController() = default;

MediaPlayer *FanVideoPlaybackController::player(const QUuid &noteID, const QUuid &objectID) const
{
    if (!m_active || m_active->noteID != noteID || m_active->objectID != objectID)
        return nullptr;
    return m_active->player.get();
}

void FanVideoPlaybackController::play(const QUuid &noteID, const QUuid &objectID,
                                      const QString &filePath)
{
    if (MediaPlayer *same = player(noteID, objectID)) {
        same->play();
        return;
    }
    haltPlayer();
    if (m_active)
        releaseLater(this, std::exchange(m_active->player, nullptr));
    // A file that cannot play still becomes the active one: its player reports the failure.
    const std::shared_ptr<MediaPlayer> made = m_makePlayer(filePath);
    m_active = ActivePlayback{noteID, objectID, filePath, made};
    Q_EMIT activeChanged();
    // Unless someone told of the change already stopped it or started another.
    if (made && player(noteID, objectID) == made.get())
        made->play();
}

void FanVideoPlaybackController::haltPlayer()
{
    if (!m_active || !m_active->player)
        return;
    // Pausing tells listeners at once, and one may stop or replace the active video.
    const std::shared_ptr<MediaPlayer> player = m_active->player;
    player->pause();
    player->setSource(QString());
}

void FanVideoPlaybackController::stop()
{
    if (!m_active)
        return;
    haltPlayer();
    if (!m_active)
        return;
    releaseLater(this, std::exchange(m_active->player, nullptr));
    m_active.reset();
    Q_EMIT activeChanged();
}
