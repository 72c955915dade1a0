#include "objects/cards/SoundEffectPlayer.h"

#include "model/values/Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>
#include <QtWidgets/QApplication>

void SoundEffectPlayer::play(const QString &path)
{
    // Without an output the audio backend has nothing to play into (and some crash trying).
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (!std::exchange(m_reportedNoOutput, true))
            qCDebug(lcLifecycle) << "no audio output; sounds are silent";
        return;
    }
    QSoundEffect *effect = effectFor(path);
    if (!effect) {
        QApplication::beep();
        return;
    }
    switch (effect->status()) {
    case QSoundEffect::Ready:
        // Still playing, it starts again from the beginning.
        effect->stop();
        effect->play();
        break;
    case QSoundEffect::Loading:
    case QSoundEffect::Null:
        // The first play of a file waits for it to load.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
            if (effect->status() == QSoundEffect::Loading)
                return;
            disconnect(effect, &QSoundEffect::statusChanged, this, nullptr);
            if (effect->status() == QSoundEffect::Ready)
                effect->play();
            else
                failed(path);
        });
        break;
    case QSoundEffect::Error:
        failed(path);
        break;
    }
}

void SoundEffectPlayer::failed(const QString &path)
{
    QApplication::beep();
    if (QSoundEffect *effect = m_effects.take(path))
        effect->deleteLater();
}

void SoundEffectPlayer::releaseCachedSounds()
{
    for (QSoundEffect *effect : std::as_const(m_effects)) {
        effect->stop();
        effect->deleteLater();
    }
    m_effects.clear();
}

QSoundEffect *SoundEffectPlayer::effectFor(const QString &path)
{
    if (QSoundEffect *cached = m_effects.value(path))
        return cached;
    if (!QFileInfo::exists(path))
        return nullptr;
    auto *effect = new QSoundEffect(this);
    effect->setSource(path.startsWith(u':') ? QUrl(u"qrc" + path) : QUrl::fromLocalFile(path));
    m_effects.insert(path, effect);
    return effect;
}
