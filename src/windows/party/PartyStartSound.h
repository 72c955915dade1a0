#pragma once

#include "objects/cards/SoundEffectBackend.h"
#include "platform/time/ScheduledWork.h"
#include "windows/services/PartySound.h"

#include <QtCore/QObject>
#include <memory>

class Scheduler;

// The party's start sound, made by scripts/make-sounds.py and played through the media
// module's sound effects. Its length comes from the file, so a machine without an audio output
// ends the party as if it had played. A fade lowers the volume every 1/30 s.
class PartyStartSound final : public QObject, public PartySound
{
public:
    static constexpr auto resourcePath = ":/sounds/Bubble Pop Kit.wav";
    static constexpr double fadeStepSeconds = 1.0 / 30;

    explicit PartyStartSound(Scheduler &scheduler, QObject *parent = nullptr);
    ~PartyStartSound() override;

    std::optional<double> play() override;
    void fadeOut(double seconds) override;

private:
    void fadeStep();

    Scheduler &m_scheduler;
    std::optional<double> m_length;
    std::unique_ptr<SoundEffectBackend> m_backend;
    std::unique_ptr<SoundEffectBackend::Effect> m_effect;
    ScheduledWork m_fade;
    int m_fadeSteps = 0;
    int m_fadeStepsTaken = 0;
};
