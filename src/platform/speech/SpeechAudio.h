#pragma once

#include <QtCore/QByteArray>
#include <QtCore/qglobal.h>

// Interleaved PCM audio as the microphone gives it and the speech engine takes it.
struct SpeechAudioFormat
{
    enum class Sample { uint8, int16, int32, float32 };
    Sample sample = Sample::int16;
    int sampleRate = 0;
    int channels = 0;

    // No microphone gives a format without a rate or channels.
    bool isUsable() const { return sampleRate > 0 && channels > 0; }
    int bytesPerFrame() const;
    bool operator==(const SpeechAudioFormat &) const = default;

    // What the decoder listens to: 16 kHz mono, 16-bit.
    static SpeechAudioFormat decoderFormat() { return {Sample::int16, 16'000, 1}; }
};

struct SpeechAudioBuffer
{
    SpeechAudioFormat format;
    QByteArray data;

    qint64 frames() const;
};

inline int SpeechAudioFormat::bytesPerFrame() const
{
    const int sampleBytes = sample == Sample::uint8 ? 1 : sample == Sample::int16 ? 2 : 4;
    return sampleBytes * channels;
}

inline qint64 SpeechAudioBuffer::frames() const
{
    const int frameBytes = format.bytesPerFrame();
    return frameBytes > 0 ? data.size() / frameBytes : 0;
}
