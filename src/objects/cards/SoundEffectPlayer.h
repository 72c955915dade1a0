#pragma once

#include "objects/cards/SoundPlayer.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

class QSoundEffect;

// Plays through QSoundEffect, one cached effect per file, stopped and replayed from its start.
// A file that cannot be loaded sounds the system beep instead and is not kept; a machine
// without an audio output plays nothing.
class SoundEffectPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    using QObject::QObject;

    void play(const QString &path) override;
    void releaseCachedSounds() override;

private:
    QSoundEffect *effectFor(const QString &path);
    void failed(const QString &path);

    QHash<QString, QSoundEffect *> m_effects;
    bool m_reportedNoOutput = false;
};
