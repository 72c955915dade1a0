#pragma once

#include "model/reminders/ReminderSound.h"

#include <QtCore/QString>

// The one player of the program's short sounds: the clicker's clicks and the reminder sounds
// that finished countdowns and focus timers play and that sound menus preview, all our own WAV
// files in the resources. Playing returns at once and starts the sound from its beginning,
// also when it is still playing; different sounds may sound together. A file that is missing
// or cannot be loaded sounds the system beep, and is tried again next time. Main thread only.
class SoundPlayer
{
public:
    static constexpr auto resourceFolder = ":/sounds";

    virtual ~SoundPlayer() = default;

    // A sound file by its path: a resource or, in tests, a file of their own.
    virtual void play(const QString &path) = 0;
    // Silence for `none`, without a beep.
    void play(ReminderSound sound);
    // Stops every loaded sound and forgets it; the next play loads the file again.
    virtual void releaseCachedSounds() {}

    // "drop" → ":/sounds/drop.wav".
    static QString resourcePath(const QString &name);
    // The program's player; tests lend one of their own (none puts the program's back).
    static SoundPlayer &shared();
    static void setShared(SoundPlayer *player);
};
