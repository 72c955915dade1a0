#include "model/fan/FanVideoPlaybackController.h"

#include "platform/media/MediaPlayer.h"

FanVideoPlaybackController::FanVideoPlaybackController(PlayerFactory makePlayer, QObject *parent)
    : QObject(parent), m_makePlayer(std::move(makePlayer))
{
}

FanVideoPlaybackController::~FanVideoPlaybackController() = default;

MediaPlayer *FanVideoPlaybackController::player(const QUuid &noteID, const QUuid &objectID) const
{
    Q_UNUSED(noteID) Q_UNUSED(objectID)
    return nullptr; // placeholder
}

void FanVideoPlaybackController::play(const QUuid &noteID, const QUuid &objectID,
                                      const QString &filePath)
{
    Q_UNUSED(noteID) Q_UNUSED(objectID) Q_UNUSED(filePath)
}

void FanVideoPlaybackController::haltPlayer()
{
}

void FanVideoPlaybackController::stop()
{
}
