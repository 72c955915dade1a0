/*
 * Plays sound files through a backend and keeps one loaded effect per path. A play finds or loads
 * the effect, then starts it, waits for its loading to end, or beeps and drops it, depending on
 * its status. The map owns the effects, and callers here hold plain pointers that last only as
 * long as their entry.
 */
#include "objects/cards/SoundEffectPlayer.h"

#include "model/values/Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

using EffectStatus = SoundEffectBackend::Effect::Status;

SoundEffectPlayer::SoundEffectPlayer(std::unique_ptr<SoundEffectBackend> backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend))
{}

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::play(const QString &path)
{
    // Without an output the audio backend has nothing to play into (and some crash trying).
    if (!m_backend->hasAudioOutput()) {
        // The flag is set by the first silent play, so the message is logged once per player and
        // not for every sound.
        if (!std::exchange(m_reportedNoOutput, true))
            qCDebug(lcLifecycle) << "no audio output; sounds are silent";
        return;
    }
    SoundEffectBackend::Effect *effect = effectFor(path);
    if (!effect) {
        m_backend->beep();
        return;
    }
    switch (effect->status()) {
    case EffectStatus::ready:
        // Still playing, it starts again from the beginning.
        effect->stop();
        effect->play();
        break;
    // Several plays during loading sound once, since each new callback replaces the one before.
    case EffectStatus::loading:
        // The first play of a file waits for it to load.
        effect->whenLoaded([this, effect, path] {
            if (effect->status() == EffectStatus::ready)
                effect->play();
            else
                failed(path);
        });
        break;
    case EffectStatus::failed:
        failed(path);
        break;
    }
}

void SoundEffectPlayer::failed(const QString &path)
{
    m_backend->beep();
    // Dropping the entry makes the next play load the file afresh. It also destroys the effect,
    // possibly from within its own loading callback, which the backend's contract allows.
    m_effects.erase(path);
}

void SoundEffectPlayer::releaseCachedSounds()
{
    for (const auto &[path, effect] : m_effects)
        effect->stop();
    m_effects.clear();
}

SoundEffectBackend::Effect *SoundEffectPlayer::effectFor(const QString &path)
{
    // A cached effect is returned without looking at the disk, so a file deleted after loading
    // still plays.
    if (const auto cached = m_effects.find(path); cached != m_effects.end())
        return cached->second.get();
    if (!QFileInfo::exists(path))
        return nullptr;
    // Resource paths need a URL scheme: ":/sounds/drop.wav" becomes "qrc:/sounds/drop.wav".
    auto loaded = m_backend->load(path.startsWith(u':') ? QUrl(u"qrc" + path)
                                                        : QUrl::fromLocalFile(path));
    return m_effects.emplace(path, std::move(loaded)).first->second.get();
}
