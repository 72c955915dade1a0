#pragma once

#include "platform/media/MicrophoneCaptureRequestGate.h"
#include "platform/media/VoiceRecorder.h"

#include <QtCore/QObject>
#include <memory>
#include <vector>

// VoiceRecorder over QMediaCaptureSession, QAudioInput and QMediaRecorder on the FFmpeg
// backend, in the voice recorder module (VoiceRecorderModule). Qt 6.4 gives the file it writes
// an ".mp4" of its own: the program makes that file first (0600, exclusively) and the finished
// one is renamed to ".m4a". A take's recorder starts a moment after its audio input is made
// (Qt 6.4's input otherwise races its encoder, see record). A take that hears no sound for a
// few seconds is started again once, then fails; one that never heard a sound is set aside
// rather than stopped (Qt 6.4's capture can hang in its stop then).
class QtVoiceRecorder final : public QObject, public VoiceRecorder
{
    Q_OBJECT
public:
    // Makes the empty file "<base>.mp4" for a request and answers the base path; none when the
    // staging folder or the file could not be made.
    using FileMaker = std::function<std::optional<QString>(const QUuid &requestID)>;
    explicit QtVoiceRecorder(FileMaker makeFile);
    ~QtVoiceRecorder() override;

    void start(const QUuid &requestID, std::function<void(StartResult)> answer) override;
    std::optional<VoiceRecording> stop(const QUuid &requestID) override;
    void cancel(const QUuid &requestID) override;

    // How long a stop waits for the file to be finished.
    static constexpr int finishTimeoutMs = 10'000;
    // How long a recording may run without sound before its capture is started again, once,
    // and then fails.
    static constexpr int silenceLimitMs = 4'000;
    // How long a new audio input's thread is given to set up before the recorder starts.
    static constexpr int inputSetUpMs = 500;

private:
    struct Take;
    void record(std::unique_ptr<Take> take);
    void noSoundArrived();
    void setAside(std::unique_ptr<Take> take);
    void endSetAside(Take *take);
    void failed(const QString &description);
    void finishedByItself();
    static void waitUntilStopped(Take &take);
    // Ends the recording and waits for its file; the finished file, or none. Its length is at
    // least `atLeastSeconds` (the time it ran, for one that ended by itself).
    std::optional<VoiceRecording> finish(double atLeastSeconds = 0);

    FileMaker m_makeFile;
    // The request that owns the microphone, from its start to its end, restarts included.
    MicrophoneCaptureRequestGate m_gate;
    std::unique_ptr<Take> m_take;
    // Takes that never heard a sound, kept until they do (see setAside).
    std::vector<std::unique_ptr<Take>> m_setAside;
};
