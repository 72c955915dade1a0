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
        effect->play();
        break;
    case QSoundEffect::Loading:
    case QSoundEffect::Null:
        // The first play of a file waits for it to load.
        connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Loading)
                return;
            QObject::disconnect(effect, &QSoundEffect::statusChanged, nullptr, nullptr);
            if (effect->status() == QSoundEffect::Ready)
                effect->play();
            else
                QApplication::beep();
        });
        break;
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    }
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
