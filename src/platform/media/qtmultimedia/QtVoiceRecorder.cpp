#include "platform/media/qtmultimedia/QtVoiceRecorder.h"

#include <QtCore/QElapsedTimer>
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
#include <algorithm>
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
    // The capture was started again once after no sound arrived.
    bool restarted = false;
    QTimer silenceWatch;
    // Holds the recorder's start until the input's own thread has set up (see record).
    QTimer inputSetUp;
    // Since the recorder was started, for the log.
    QElapsedTimer sinceRecord;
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
    // Deleting a stuck capture would wait for ever; the process ends with them.
    for (std::unique_ptr<Take> &stuck : m_setAside)
        (void)stuck.release();
}

void QtVoiceRecorder::start(const QUuid &requestID, std::function<void(StartResult)> answer)
{
    // One capture at a time; the backend also crashes without an input device.
    if (QMediaDevices::audioInputs().isEmpty() || !m_gate.begin(requestID)) {
        answer(StartResult::unavailable);
        return;
    }
    const std::optional<QString> base = m_makeFile(requestID);
    if (!base) {
        m_gate.end(requestID);
        answer(StartResult::unavailable);
        return;
    }
    auto take = std::make_unique<Take>();
    take->requestID = requestID;
    take->base = *base;
    take->answer = std::move(answer);
    record(std::move(take));
}

void QtVoiceRecorder::record(std::unique_ptr<Take> take)
{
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
                if (state == QMediaRecorder::RecordingState) {
                    current->answerOnce(StartResult::started);
                    current->silenceWatch.start();
                } else if (state == QMediaRecorder::StoppedState && !current->stopping &&
                           !current->answer) {
                    finishedByItself();
                }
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
        if (ms > 0 && !std::exchange(current->heard, true)) {
            current->silenceWatch.stop();
            qCInfo(lcVoice) << "voice recording took its first audio after"
                            << current->sinceRecord.elapsed() << "ms";
        }
    });
    take->silenceWatch.setSingleShot(true);
    take->silenceWatch.setInterval(silenceLimitMs);
    connect(&take->silenceWatch, &QTimer::timeout, this, [this, current] {
        if (m_take.get() == current && !current->stopping && !current->heard)
            noSoundArrived();
    });
    // Qt 6.4's FFmpeg input learns the device's format on a thread of its own, and the encoder
    // sizes the input's buffers from that format on another: an encoder ahead of the input
    // thread leaves the size at 0, and the input then hands out empty buffers for ever while
    // holding PulseAudio's lock, which stalls every later capture of the process too. A loaded
    // machine can keep a new thread waiting that long, so the input thread gets a head start.
    take->inputSetUp.setSingleShot(true);
    take->inputSetUp.setInterval(inputSetUpMs);
    connect(&take->inputSetUp, &QTimer::timeout, this, [current] {
        current->sinceRecord.start();
        current->recorder.record();
    });
    qCInfo(lcVoice) << "voice recording from" << take->input.device().description();
    m_take = std::move(take);
    current->inputSetUp.start();
}

// A source can connect and send nothing (a suspended one does); a second capture session is
// tried once. Without sound after that too, the recording fails instead of running on in
// silence.
void QtVoiceRecorder::noSoundArrived()
{
    const QUuid requestID = m_take->requestID;
    const QString base = m_take->base;
    const bool firstTry = !m_take->restarted;
    setAside(std::move(m_take));
    if (firstTry && m_makeFile(requestID)) {
        qCWarning(lcVoice) << "no sound reached the recording; starting the capture again";
        auto fresh = std::make_unique<Take>();
        fresh->requestID = requestID;
        fresh->base = base;
        fresh->restarted = true;
        record(std::move(fresh));
        return;
    }
    qCWarning(lcVoice) << "voice recording failed: no sound reached it";
    m_gate.end(requestID);
    VoiceRecorderStop stop;
    stop.kind = VoiceRecorderStop::Kind::failed;
    if (onUnexpectedStop)
        onUnexpectedStop(requestID, stop);
}

// A capture that never heard a sound may be stuck in Qt's audio input, where stopping or
// deleting it waits for ever: its files go now and it is kept aside, stopped only if its sound
// turns up after all. Its file keeps writing to the removed name's old inode, so a new take
// under the same name is safe.
void QtVoiceRecorder::setAside(std::unique_ptr<Take> take)
{
    take->stopping = true;
    take->silenceWatch.stop();
    take->removeFiles();
    // Not started yet: nothing can be stuck, and the take goes with its pending start.
    if (take->inputSetUp.isActive())
        return;
    Take *raw = take.get();
    connect(&raw->recorder, &QMediaRecorder::durationChanged, this, [this, raw](qint64 ms) {
        if (ms > 0)
            QTimer::singleShot(0, this, [this, raw] { endSetAside(raw); });
    });
    m_setAside.push_back(std::move(take));
}

void QtVoiceRecorder::endSetAside(Take *take)
{
    const auto found = std::find_if(m_setAside.begin(), m_setAside.end(),
                                    [take](const auto &kept) { return kept.get() == take; });
    if (found == m_setAside.end())
        return;
    std::unique_ptr<Take> late = std::move(*found);
    m_setAside.erase(found);
    waitUntilStopped(*late);
}

void QtVoiceRecorder::failed(const QString &description)
{
    qCWarning(lcVoice) << "voice recording failed:" << description;
    std::unique_ptr<Take> take = std::move(m_take);
    m_gate.end(take->requestID);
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
    m_gate.end(requestID);
    m_take->stopping = true;
    // The recorder's own time can read 0 at its end: the time it ran counts then.
    const std::optional<VoiceRecording> recording =
        finish(double(m_take->sinceRecord.elapsed()) / 1000.0);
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
    // A start still under way keeps the gate until its cancel.
    if (!m_gate.isCurrent(requestID) || !m_take || m_take->answer)
        return std::nullopt;
    m_gate.end(requestID);
    if (!m_take->heard) {
        setAside(std::move(m_take));
        return std::nullopt;
    }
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

std::optional<VoiceRecording> QtVoiceRecorder::finish(double atLeastSeconds)
{
    std::unique_ptr<Take> take = std::move(m_take);
    waitUntilStopped(*take);
    const QString written = take->written();
    const double recorderSeconds = double(take->recorder.duration()) / 1000.0;
    qCInfo(lcVoice) << "voice recording ended after" << std::max(recorderSeconds, atLeastSeconds)
                    << "s";
    const std::optional<double> seconds =
        recordedSeconds(recorderSeconds, atLeastSeconds, QFileInfo(written).size());
    const QString finished = take->base + QStringLiteral(".m4a");
    if (written != take->placeholder())
        QFile::remove(take->placeholder());
    if (!seconds || std::rename(QFile::encodeName(written).constData(),
                                QFile::encodeName(finished).constData()) != 0) {
        take->removeFiles();
        return std::nullopt;
    }
    return VoiceRecording{finished, *seconds};
}

void QtVoiceRecorder::cancel(const QUuid &requestID)
{
    if (!m_gate.end(requestID) || !m_take || m_take->requestID != requestID)
        return;
    m_take->stopping = true;
    m_take->answerOnce(StartResult::superseded);
    std::unique_ptr<Take> take = std::move(m_take);
    QFile::remove(take->base + QStringLiteral(".m4a"));
    if (!take->heard) {
        setAside(std::move(take));
        return;
    }
    waitUntilStopped(*take);
    take->removeFiles();
}

// The module's entry point (VoiceRecorderModule).
extern "C" VoiceRecorder *mirvoCreateVoiceRecorder(QtVoiceRecorder::FileMaker makeFile)
{
    return new QtVoiceRecorder(std::move(makeFile));
}
