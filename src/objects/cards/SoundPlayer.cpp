/*
 * Picks the player that sounds go through and turns a reminder sound into the path of its file. A
 * lent player takes precedence over the program's own, which is created at the first request.
 */
#include "objects/cards/SoundPlayer.h"

#include "objects/cards/SoundEffectPlayer.h"
#include "objects/media/MediaModule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

// Not owned: the lender must keep it alive until another player or null is set.
SoundPlayer *lentPlayer = nullptr;

} // namespace

void SoundPlayer::play(ReminderSound sound)
{
    if (sound != ReminderSound::none)
        play(resourcePath(Enums::rawValue(sound)));
}

QString SoundPlayer::resourcePath(const QString &name)
{
    return QLatin1StringView(resourceFolder) + u'/' + name + u".wav";
}

SoundPlayer &SoundPlayer::shared()
{
    if (lentPlayer)
        return *lentPlayer;
    // Owned by the application so it goes with it, not with static destruction.
    static QPointer<SoundEffectPlayer> instance;
    // The pointer becomes null when the application deletes the player, so a later call makes a
    // new one instead of using a dead object.
    if (!instance)
        instance = new SoundEffectPlayer(MediaModule::createSoundEffectBackend(),
                                         QCoreApplication::instance());
    return *instance;
}

void SoundPlayer::setShared(SoundPlayer *player)
{
    lentPlayer = player;
}
