#include "platform/media/qtmultimedia/QtVoiceRecorder.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioInput>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaFormat>
#include <QtMultimedia/QMediaRecorder>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcVoice, "com.mirvo.app.Voice")

} // namespace

struct QtVoiceRecorder::Take
{
    QUuid requestID;
    // The file's name without its extension.
    QString base;
    std::function<void(StartResult)> answer;
    bool stopping = false;
    bool heard = false;
    QMediaCaptureSession session;
    QAudioInput input;
    QMediaRecorder recorder;

    QString placeholder() const { return base + QStringLiteral(".mp4"); }
    QString written() const
    {
        const QString actual = recorder.actualLocation().toLocalFile();
        return actual.isEmpty() ? placeholder() : actual;
    }
    void removeFiles() const
    {
        QFile::remove(written());
        QFile::remove(placeholder());
    }
    void answerOnce(StartResult result)
    {
        if (auto pending = std::exchange(answer, {}))
            pending(result);
    }
};

QtVoiceRecorder::QtVoiceRecorder(FileMaker makeFile) : m_makeFile(std::move(makeFile)) {}

QtVoiceRecorder::~QtVoiceRecorder()
{
    if (m_take)
        cancel(m_take->requestID);
}

void QtVoiceRecorder::start(const QUuid &requestID, std::function<void(StartResult)> answer)
{
    // One capture at a time; the backend also crashes without an input device.
    if (m_take || QMediaDevices::audioInputs().isEmpty()) {
        answer(StartResult::unavailable);
        return;
    }
    const std::optional<QString> base = m_makeFile(requestID);
    if (!base) {
        answer(StartResult::unavailable);
        return;
    }
    auto take = std::make_unique<Take>();
    take->requestID = requestID;
    take->base = *base;
    take->answer = std::move(answer);
    take->session.setAudioInput(&take->input);
    take->session.setRecorder(&take->recorder);
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    take->recorder.setMediaFormat(format);
    take->recorder.setAudioSampleRate(44100);
    take->recorder.setAudioChannelCount(1);
    take->recorder.setQuality(QMediaRecorder::NormalQuality);
    // Without an extension: Qt adds its own to whatever it is given.
    take->recorder.setOutputLocation(QUrl::fromLocalFile(take->base));
    Take *current = take.get();
    connect(&take->recorder, &QMediaRecorder::recorderStateChanged, this,
            [this, current](QMediaRecorder::RecorderState state) {
                qCInfo(lcVoice) << "voice recorder state:" << state;
                if (m_take.get() != current)
                    return;
                if (state == QMediaRecorder::RecordingState)
                    current->answerOnce(StartResult::started);
                else if (state == QMediaRecorder::StoppedState && !current->stopping &&
                         !current->answer)
                    finishedByItself();
            });
    connect(&take->recorder, &QMediaRecorder::errorOccurred, this,
            [this, current](QMediaRecorder::Error, const QString &description) {
                if (m_take.get() == current && !current->stopping)
                    failed(description);
            });
    // The recorder reports its recording state before the sound source has delivered anything,
    // and the muxer holds the first 256 KiB in memory: the first encoded audio is the sign
    // that sound arrives.
    connect(&take->recorder, &QMediaRecorder::durationChanged, this, [current](qint64 ms) {
        if (ms > 0 && !std::exchange(current->heard, true))
            qCInfo(lcVoice) << "voice recording took its first audio";
    });
    qCInfo(lcVoice) << "voice recording from" << take->input.device().description();
    m_take = std::move(take);
    current->recorder.record();
}

void QtVoiceRecorder::failed(const QString &description)
{
    qCWarning(lcVoice) << "voice recording failed:" << description;
    std::unique_ptr<Take> take = std::move(m_take);
    if (take->answer) {
        take->removeFiles();
        take->answerOnce(StartResult::unavailable);
        return;
    }
    const QString path = take->written();
    VoiceRecorderStop stop;
    stop.kind = VoiceRecorderStop::Kind::failed;
    if (QFileInfo(path).isFile())
        stop.path = path;
    if (!description.isEmpty())
        stop.description = description;
    const QUuid requestID = take->requestID;
    take.reset();
    if (onUnexpectedStop)
        onUnexpectedStop(requestID, stop);
}

void QtVoiceRecorder::finishedByItself()
{
    const QUuid requestID = m_take->requestID;
    m_take->stopping = true;
    const std::optional<VoiceRecording> recording = finish();
    VoiceRecorderStop stop;
    if (recording) {
        stop.kind = VoiceRecorderStop::Kind::completed;
        stop.path = recording->path;
        stop.durationSeconds = recording->durationSeconds;
    }
    if (onUnexpectedStop)
        onUnexpectedStop(requestID, stop);
}

std::optional<VoiceRecording> QtVoiceRecorder::stop(const QUuid &requestID)
{
    if (!m_take || m_take->requestID != requestID || m_take->answer)
        return std::nullopt;
    m_take->stopping = true;
    return finish();
}

void QtVoiceRecorder::waitUntilStopped(Take &take)
{
    if (take.recorder.recorderState() == QMediaRecorder::StoppedState)
        return;
    // The file is finished on the encoder's thread; its end arrives as the stopped state.
    QEventLoop loop;
    connect(&take.recorder, &QMediaRecorder::recorderStateChanged, &loop,
            [&loop](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState)
                    loop.quit();
            });
    connect(&take.recorder, &QMediaRecorder::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(finishTimeoutMs, &loop, &QEventLoop::quit);
    take.recorder.stop();
    if (take.recorder.recorderState() != QMediaRecorder::StoppedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::optional<VoiceRecording> QtVoiceRecorder::finish()
{
    std::unique_ptr<Take> take = std::move(m_take);
    waitUntilStopped(*take);
    const QString written = take->written();
    const double seconds = double(take->recorder.duration()) / 1000.0;
    qCInfo(lcVoice) << "voice recording ended after" << seconds << "s";
    const QString finished = take->base + QStringLiteral(".m4a");
    if (written != take->placeholder())
        QFile::remove(take->placeholder());
    if (seconds <= 0 || QFileInfo(written).size() <= 0 ||
        std::rename(QFile::encodeName(written).constData(),
                    QFile::encodeName(finished).constData()) != 0) {
        take->removeFiles();
        return std::nullopt;
    }
    return VoiceRecording{finished, seconds};
}

void QtVoiceRecorder::cancel(const QUuid &requestID)
{
    if (!m_take || m_take->requestID != requestID)
        return;
    m_take->stopping = true;
    m_take->answerOnce(StartResult::superseded);
    std::unique_ptr<Take> take = std::move(m_take);
    waitUntilStopped(*take);
    take->removeFiles();
    QFile::remove(take->base + QStringLiteral(".m4a"));
}

// The module's entry point (VoiceRecorderModule).
extern "C" VoiceRecorder *mirvoCreateVoiceRecorder(QtVoiceRecorder::FileMaker makeFile)
{
    return new QtVoiceRecorder(std::move(makeFile));
}
