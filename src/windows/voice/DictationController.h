#pragma once

#include "platform/speech/SpeechTranscriptionService.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class DictationTargets;
class DictationWriter;
class MicrophoneSource;
class MirvoTextView;
class Scheduler;
class SleepInhibitor;
struct AlertRequest;

// Dictation into one note at a time: the microphone's audio goes into a live speech session and
// what it hears is written into the note's text view (DictationWriter). A start is a request
// that a stop or a newer request supersedes; every later step checks it is still current. A
// dictation stops by itself 4 hours after it went live unless extended an hour at a time, and
// when its text view goes away. Owned by the window manager; main thread only.
class DictationController final : public QObject
{
    Q_OBJECT
public:
    static constexpr double toggleDebounceSeconds = 0.25;
    static constexpr double capSeconds = 14'400;
    static constexpr double extensionSeconds = 3'600;

    DictationController(DictationTargets &targets, Scheduler &scheduler,
                        std::unique_ptr<SpeechTranscriptionService> service,
                        std::unique_ptr<MicrophoneSource> microphone,
                        std::unique_ptr<SleepInhibitor> sleepInhibitor, QObject *parent = nullptr);
    ~DictationController() override;

    // Whether a speech model serves the user's language; without one nothing starts.
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }

    void toggleDictation();
    void startDictation(const QUuid &noteID);
    void stopDictation();
    void extendSession();

    bool isDictating() const { return m_isDictating; }
    std::optional<QUuid> activeNoteID() const { return m_activeNoteID; }
    std::optional<QUuid> pendingNoteID() const { return m_pendingNoteID; }
    // On the monotonic clock: a change of the wall clock moves no cap.
    std::optional<Clock::Instant> endsAt() const { return m_endsAt; }
    // Whether a dictation runs or starts into the note.
    bool isTargeting(const QUuid &noteID) const;
    const DictationWriter *writer() const { return m_writer.get(); }

Q_SIGNALS:
    // isDictating, activeNoteID, pendingNoteID or endsAt changed.
    void stateChanged();
    void announcementRequested(const QString &text);
    void alertRequested(const AlertRequest &alert);
    // Nothing to dictate into, or no language to dictate in.
    void alertSoundRequested();

private:
    void startInKeyWindow();
    void beginStart(MirvoTextView &view, const QUuid &noteID);
    void startSession(const QUuid &requestID, const QUuid &noteID);
    void sessionStarted(const QUuid &requestID, const QUuid &noteID,
                        std::expected<std::unique_ptr<SpeechTranscriptionService::LiveSession>,
                                      SpeechTranscriptionService::TranscriptionError>
                            session);
    // The first sentence of the alert when a start fails: what was missing.
    static QString startFailureCause(SpeechTranscriptionService::TranscriptionError error);
    void failStart(const QUuid &requestID, SpeechTranscriptionService::TranscriptionError cause,
                   const QString &description);
    void finishStartRequest(const QUuid &requestID);
    void tearDownAudio();
    void finishSession(std::unique_ptr<SpeechTranscriptionService::LiveSession> session);
    void dropTarget();
    void scheduleCap();
    void partialHeard(const QString &text);
    void finalHeard(const QString &text);

    DictationTargets &m_targets;
    Scheduler &m_scheduler;
    std::unique_ptr<SpeechTranscriptionService> m_service;
    std::unique_ptr<MicrophoneSource> m_microphone;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
    bool m_available = true;

    bool m_isDictating = false;
    std::optional<QUuid> m_activeNoteID;
    std::optional<QUuid> m_pendingNoteID;
    std::optional<Clock::Instant> m_endsAt;
    ScheduledWork m_cap;
    ScheduledWork m_startWork;
    std::optional<QUuid> m_startRequestID;
    bool m_microphoneRunning = false;
    std::unique_ptr<SpeechTranscriptionService::LiveSession> m_liveSession;
    std::unique_ptr<DictationWriter> m_writer;
    std::optional<Clock::Instant> m_lastToggleAt;
};
