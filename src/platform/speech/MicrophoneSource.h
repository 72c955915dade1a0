#pragma once

#include "platform/speech/SpeechAudio.h"

#include <QtCore/QString>
#include <expected>
#include <functional>

// The default audio input, read while dictation runs. Buffers arrive on the main thread.
class MicrophoneSource
{
public:
    virtual ~MicrophoneSource() = default;

    // The format buffers will come in; one without a rate or channels when there is no input.
    virtual SpeechAudioFormat inputFormat() = 0;
    // The device's error when it does not start.
    virtual std::expected<void, QString> start(std::function<void(SpeechAudioBuffer)> onBuffer) = 0;
    virtual void stop() = 0;
};
