#pragma once

#include "objects/cards/SoundEffectBackend.h"

// Sounds through QSoundEffect on the default audio output, and QApplication's beep. In the media
// module (MediaModule).
class QtSoundEffectBackend final : public SoundEffectBackend
{
public:
    bool hasAudioOutput() const override;
    std::unique_ptr<Effect> load(const QUrl &source) override;
    void beep() override;
};
