#include "model/fan/FanVideoPlaybackController.h"

#include "platform/media/MediaPlayer.h"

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
    m_active->player->pause();
    m_active->player->setSource(QString());
}

void FanVideoPlaybackController::stop()
{
    if (!m_active)
        return;
    haltPlayer();
    m_active.reset();
    Q_EMIT activeChanged();
}
