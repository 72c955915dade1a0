/*
 * Plays a bundled WAV through a sound effect backend and fades it out in timed steps. play()
 * returns the length even when no effect could be loaded, and both play() and fadeOut() cancel a
 * running fade before they start anything, so one chain of fadeStep() calls exists at a time.
 */
#include "windows/party/PartyStartSound.h"

#include "objects/media/MediaModule.h"
#include "platform/time/Scheduler.h"
#include "windows/party/WavLength.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <algorithm>

PartyStartSound::PartyStartSound(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{}

PartyStartSound::~PartyStartSound() = default;

std::optional<double> PartyStartSound::play()
{
    if (!m_length) {
        QFile file(QString::fromLatin1(resourcePath));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        m_length = WavLength::seconds(file.readAll());
        if (!m_length)
            return std::nullopt;
    }
    if (!m_backend)
        m_backend = MediaModule::createSoundEffectBackend();
    // Without an audio output m_effect stays null, and the next play() tries again.
    if (!m_effect && m_backend->hasAudioOutput())
        m_effect = m_backend->load(QUrl(u"qrc" + QString::fromLatin1(resourcePath)));
    m_fade.cancel();
    if (m_effect) {
        m_effect->stop();
        m_effect->setVolume(1);
        if (m_effect->status() == SoundEffectBackend::Effect::Status::loading)
            m_effect->whenLoaded([this] {
                if (m_effect && m_effect->status() == SoundEffectBackend::Effect::Status::ready)
                    m_effect->play();
            });
        else
            m_effect->play();
    }
    return m_length;
}

void PartyStartSound::fadeOut(double seconds)
{
    m_fade.cancel();
    // 0.5 s gives 15 steps, the first of which sets the volume to 14/15; anything under two steps,
    // zero included, becomes one step that just stops the sound after 1/30 s.
    const int steps = int(seconds / fadeStepSeconds);
    m_fadeSteps = steps < 2 ? 1 : steps;
    m_fadeStepsTaken = 0;
    m_fade = m_scheduler.schedule(Clock::seconds(fadeStepSeconds), this, [this] { fadeStep(); });
}

void PartyStartSound::fadeStep()
{
    ++m_fadeStepsTaken;
    if (m_fadeStepsTaken >= m_fadeSteps) {
        if (m_effect) {
            m_effect->stop();
            m_effect->setVolume(1);
        }
        return;
    }
    if (m_effect)
        m_effect->setVolume(std::max(0.0, 1.0 - double(m_fadeStepsTaken) / m_fadeSteps));
    m_fade = m_scheduler.schedule(Clock::seconds(fadeStepSeconds), this, [this] { fadeStep(); });
}
