#pragma once

#include "platform/speech/SpeechAudio.h"

#include <memory>
#include <optional>

struct SwrContext;

// Converts microphone buffers to the decoder's format over libswresample. One converter runs
// for a whole session: what a buffer leaves in the resampler's filter comes out with the next.
class SpeechAudioConverter
{
public:
    // None when libswresample cannot convert between the two.
    static std::unique_ptr<SpeechAudioConverter> create(const SpeechAudioFormat &from,
                                                        const SpeechAudioFormat &to);
    ~SpeechAudioConverter();

    // Frames the output of `frames` input frames is given room for: the scaled length and 1024
    // more. None when that is no 32-bit frame count.
    static std::optional<quint32> outputCapacity(qint64 frames, double fromRate, double toRate);

    // The buffer in the target format; empty when it could not be converted or yielded no frame
    // yet.
    QByteArray convert(const SpeechAudioBuffer &buffer);

private:
    SpeechAudioConverter(SwrContext *context, SpeechAudioFormat from, SpeechAudioFormat to);

    SwrContext *m_context;
    SpeechAudioFormat m_from;
    SpeechAudioFormat m_to;
};
