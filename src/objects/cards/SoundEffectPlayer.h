#pragma once

#include "objects/cards/SoundPlayer.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

class QSoundEffect;

// Plays through QSoundEffect, one cached effect per file, replayed from its start. A file
// that cannot be loaded sounds the system beep instead; a machine without an audio output
// plays nothing.
class SoundEffectPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    using QObject::QObject;

    void play(const QString &path) override;

private:
    QSoundEffect *effectFor(const QString &path);

    QHash<QString, QSoundEffect *> m_effects;
    bool m_reportedNoOutput = false;
};
