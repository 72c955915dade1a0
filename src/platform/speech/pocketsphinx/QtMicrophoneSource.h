#pragma once

#include "platform/speech/MicrophoneSource.h"

#include <QtCore/QObject>
#include <QtMultimedia/QAudioFormat>
#include <memory>

class QAudioSource;
class QIODevice;

// MicrophoneSource over QAudioSource on the default input: 16 kHz mono 16-bit where the device
// takes it, else the device's preferred format. Reads in buffers of 4,096 frames.
class QtMicrophoneSource final : public QObject, public MicrophoneSource
{
    Q_OBJECT
public:
    static constexpr qint64 bufferFrames = 4'096;

    QtMicrophoneSource();
    ~QtMicrophoneSource() override;

    SpeechAudioFormat inputFormat() override;
    std::expected<void, QString> start(std::function<void(SpeechAudioBuffer)> onBuffer) override;
    void stop() override;

private:
    void read();

    QAudioFormat m_format;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
    std::function<void(SpeechAudioBuffer)> m_onBuffer;
    bool m_heard = false;
};
