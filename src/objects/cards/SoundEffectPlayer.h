#pragma once

#include "objects/cards/SoundEffectBackend.h"
#include "objects/cards/SoundPlayer.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <map>
#include <memory>

// Plays through a sound effect backend, one cached effect per file, stopped and replayed from
// its start. A file that cannot be loaded sounds the system beep instead and is not kept; a
// machine without an audio output plays nothing.
class SoundEffectPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit SoundEffectPlayer(std::unique_ptr<SoundEffectBackend> backend,
                               QObject *parent = nullptr);
    ~SoundEffectPlayer() override;

    void play(const QString &path) override;
    void releaseCachedSounds() override;

private:
    SoundEffectBackend::Effect *effectFor(const QString &path);
    void failed(const QString &path);

    std::unique_ptr<SoundEffectBackend> m_backend;
    std::map<QString, std::unique_ptr<SoundEffectBackend::Effect>> m_effects;
    bool m_reportedNoOutput = false;
};
