#pragma once

#include "objects/cards/SoundPlayer.h"

#include <QtCore/QStringList>

// Keeps the path of every sound asked for, in order, and plays nothing.
class RecordingSoundPlayer final : public SoundPlayer
{
public:
    using SoundPlayer::play;
    void play(const QString &path) override { played.append(path); }

    QStringList played;
};
