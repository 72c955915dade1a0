#pragma once

#include "model/note/ReminderSound.h"

#include <QtCore/QString>

// Plays the program's short sounds (clicks, finish sounds) from its resources. Playing returns
// at once; a sound still playing is not cut off by another.
class SoundPlayer
{
public:
    static constexpr auto resourceFolder = ":/sounds";

    virtual ~SoundPlayer() = default;

    // A sound file by its path: a resource or, in tests, a file of their own.
    virtual void play(const QString &path) = 0;
    // Silence for `none`.
    void play(ReminderSound sound);

    // "drop" → ":/sounds/drop.wav".
    static QString resourcePath(const QString &name);
    // The program's player.
    static SoundPlayer &shared();
};
