/*
 * Records from the default microphone and passes the audio on in buffers tagged with their format.
 * `inputFormat` chooses the format and stores it in `m_format`, so it has to be called before
 * `start`, which refuses to open the device without a valid one. From then on `readyRead` drives
 * `read`, which hands each buffer to the handler until `stop` clears the device, the source and
 * the handler.
 */
#include "platform/speech/pocketsphinx/QtMicrophoneSource.h"

#include <QtCore/QIODevice>
#include <QtCore/QLoggingCategory>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioSource>
#include <QtMultimedia/QMediaDevices>

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "com.mirvo.app.Speech")

std::optional<SpeechAudioFormat::Sample> sampleOf(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return SpeechAudioFormat::Sample::uint8;
    case QAudioFormat::Int16:
        return SpeechAudioFormat::Sample::int16;
    case QAudioFormat::Int32:
        return SpeechAudioFormat::Sample::int32;
    case QAudioFormat::Float:
        return SpeechAudioFormat::Sample::float32;
    default:
        return std::nullopt;
    }
}

} // namespace

QtMicrophoneSource::QtMicrophoneSource() = default;

QtMicrophoneSource::~QtMicrophoneSource()
{
    stop();
}

SpeechAudioFormat QtMicrophoneSource::inputFormat()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    // A default format stands for no usable input, here and below where the sample type has no
    // counterpart.
    if (device.isNull())
        return {};
    QAudioFormat wanted;
    wanted.setSampleRate(16'000);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    m_format = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
    const std::optional<SpeechAudioFormat::Sample> sample = sampleOf(m_format.sampleFormat());
    if (!sample)
        return {};
    return {*sample, m_format.sampleRate(), m_format.channelCount()};
}

std::expected<void, QString>
QtMicrophoneSource::start(std::function<void(SpeechAudioBuffer)> onBuffer)
{
    // Ends an earlier recording first; `m_format` is left as `inputFormat` set it.
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull() || !m_format.isValid())
        return std::unexpected(tr("No microphone is connected."));
    m_onBuffer = std::move(onBuffer);
    m_source = std::make_unique<QAudioSource>(device, m_format);
    // Room for two reads: with 16-bit mono that is 4,096 frames of 2 bytes, twice, or 16,384
    // bytes.
    m_source->setBufferSize(int(m_format.bytesForFrames(bufferFrames)) * 2);
    m_device = m_source->start();
    // `stop` also lets go of the handler stored above, so a failed start leaves nothing behind.
    if (!m_device || m_source->error() != QAudio::NoError) {
        stop();
        return std::unexpected(tr("The microphone could not be opened."));
    }
    connect(m_device, &QIODevice::readyRead, this, &QtMicrophoneSource::read);
    m_heard = false;
    qCInfo(lcSpeech) << "dictation listens to" << device.description() << "at"
                     << m_format.sampleRate() << "Hz," << m_format.channelCount() << "channels";
    return {};
}

void QtMicrophoneSource::stop()
{
    // Disconnected first, so that stopping the source cannot call `read` again. The device belongs
    // to the source, which is why only the pointer is dropped.
    if (m_device)
        m_device->disconnect(this);
    m_device = nullptr;
    if (m_source)
        m_source->stop();
    m_source.reset();
    m_onBuffer = nullptr;
}

void QtMicrophoneSource::read()
{
    if (!m_device || !m_onBuffer)
        return;
    const SpeechAudioFormat format{*sampleOf(m_format.sampleFormat()), m_format.sampleRate(),
                                   m_format.channelCount()};
    const qint64 bufferBytes = m_format.bytesForFrames(bufferFrames);
    // One signal may announce more than one buffer, so reading goes on until nothing is left; the
    // last buffer may be shorter than 4,096 frames.
    for (QByteArray bytes = m_device->read(bufferBytes); !bytes.isEmpty();
         bytes = m_device->read(bufferBytes)) {
        if (!std::exchange(m_heard, true))
            qCInfo(lcSpeech) << "dictation took its first audio";
        m_onBuffer({format, std::move(bytes)});
        // The handler may have stopped the source.
        if (!m_device)
            return;
    }
}
