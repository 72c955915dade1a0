/*
 * Runs a recording from the request to its end and keeps it apart from dictation.
 * startVoiceRecording stores the target note and a fresh request id, then waits for the recorder's
 * answer, which sets the deadline, holds off sleep and arms the cap timer. Recorder events are
 * matched against that id, so one from an ended request cannot disturb a newer recording. A stop,
 * whether by the user, the timer or the recorder, first clears the shared state and then hands
 * over any file for saving.
 */
#include "windows/voice/VoiceMemos.h"

#include "model/values/Logging.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/media/VoiceRecorderModule.h"
#include "platform/session/LogindSleepInhibitor.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceCaptureState.h"
#include "windows/voice/VoiceMemoRules.h"

#include <QtCore/QPointer>

// The context is read only here; the four objects behind it are kept as references and must
// outlive their use by this one.
VoiceMemos::VoiceMemos(const NoteWindowRoomContext &context, NoteDictation &dictation)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_dictation(dictation)
{}

// Defined here because the header only declares VoiceCaptureState, and unique_ptr needs the
// complete type to delete it.
VoiceMemos::~VoiceMemos() = default;

// Creates the state on first use. Const queries test m_voice themselves, so asking about a
// recording does not create it.
VoiceCaptureState &VoiceMemos::voice()
{
    if (!m_voice)
        m_voice = std::make_unique<VoiceCaptureState>();
    return *m_voice;
}

void VoiceMemos::setVoiceRecorder(std::unique_ptr<VoiceRecorder> recorder)
{
    voice().recorder = std::move(recorder);
    // Wired here so that a lent recorder and the default one both report stops of their own.
    // `recorder` must not be null.
    m_voice->recorder->onUnexpectedStop = [self = QPointer(this)](const QUuid &requestID,
                                                                  const VoiceRecorderStop &stop) {
        if (self)
            self->handleVoiceRecorderUnexpectedStop(requestID, stop);
    };
}

void VoiceMemos::setVoiceMemoTranscriber(VoiceMemoTranscriber transcriber)
{
    voice().transcriber = std::move(transcriber);
}

std::optional<QUuid> VoiceMemos::activeRecordingNoteID() const
{
    return m_voice ? m_voice->activeRecordingNoteID : std::nullopt;
}

std::optional<Date> VoiceMemos::voiceRecordingEndsAt() const
{
    if (!m_voice || !m_voice->endsAt)
        return std::nullopt;
    const Clock &clock = m_scheduler.clock();
    // The deadline is monotonic, so it is turned into a date by adding the time left to the
    // current one: 5,400 seconds left at 14:00 gives 15:30. Setting the wall clock changes the
    // date shown but not the length of the recording.
    return Date(clock.now().secondsSinceReference() +
                std::chrono::duration<double>(*m_voice->endsAt - clock.monotonicNow()).count());
}

QString VoiceMemos::voiceRecordingCommandTitle(const QUuid &noteID) const
{
    // An empty optional equals no id, so an idle state gives "Record Audio" for each note.
    return activeRecordingNoteID() == noteID ? tr("Stop Recording") : tr("Record Audio");
}

void VoiceMemos::toggleVoiceRecording(const QUuid &noteID)
{
    // For a note other than the one recording this goes to startVoiceRecording, which refuses; the
    // running recording is not stopped.
    if (activeRecordingNoteID() == noteID)
        stopVoiceRecording();
    else
        startVoiceRecording(noteID);
}

void VoiceMemos::startVoiceRecording(const QUuid &noteID)
{
    VoiceCaptureState &state = voice();
    if (state.activeRecordingNoteID) {
        qCInfo(lcWindows) << "voice recording refused: a note records already";
        return;
    }
    // One microphone capture at a time: a dictation, or its start, gives way.
    m_dictation.stopDictation();
    // The module and its capture libraries load with the first recording.
    if (!state.recorder)
        setVoiceRecorder(VoiceRecorderModule::create(m_store.paths().voiceRecordings));
    const QUuid requestID = QUuid::createUuid();
    // Set before start() is called, so an answer arriving during that call already finds its
    // request, and a second start is refused while the recorder is still starting.
    state.activeRecordingNoteID = noteID;
    state.requestID = requestID;
    Q_EMIT activeRecordingNoteIDChanged();
    state.recorder->start(requestID, [self = QPointer(this), requestID,
                                      noteID](VoiceRecorder::StartResult result) {
        if (!self)
            return;
        VoiceCaptureState &now = self->voice();
        // Stopped, cancelled or replaced while the recorder started: its late start goes.
        if (now.activeRecordingNoteID != noteID || now.requestID != requestID) {
            now.recorder->cancel(requestID);
            return;
        }
        switch (result) {
        case VoiceRecorder::StartResult::started:
            if (!now.sleepInhibitor)
                now.sleepInhibitor = std::make_unique<LogindSleepInhibitor>();
            now.sleepInhibitor->hold(tr("Recording a Mirvo voice memo"));
            // The three hours count from the moment the recorder has started, not from the
            // request.
            now.endsAt =
                self->m_scheduler.clock().monotonicNow() + Clock::seconds(voiceRecordingCapSeconds);
            Q_EMIT self->voiceRecordingEndsAtChanged();
            self->scheduleVoiceRecordingCap();
            self->m_windows.announce(tr("Voice recording started"));
            break;
        case VoiceRecorder::StartResult::unavailable:
            self->clearVoiceRecordingState(requestID);
            self->presentMicrophoneUnavailableAlert();
            break;
        case VoiceRecorder::StartResult::superseded:
            self->clearVoiceRecordingState(requestID);
            break;
        }
    });
}

void VoiceMemos::stopVoiceRecording()
{
    if (!m_voice || !m_voice->activeRecordingNoteID || !m_voice->requestID)
        return;
    const QUuid noteID = *m_voice->activeRecordingNoteID;
    const QUuid requestID = *m_voice->requestID;
    // The note and request ids are copied first because this resets them. Clearing before the
    // recorder is stopped means that an unexpected stop reported for this request from here on no
    // longer matches and is ignored.
    clearVoiceRecordingState(requestID);
    const std::optional<VoiceRecording> recording = m_voice->recorder->stop(requestID);
    qCInfo(lcWindows) << "voice recording stopped:" << (recording ? "saving" : "nothing recorded");
    if (recording)
        saveVoiceMemo(recording->path, noteID);
}

void VoiceMemos::cancelVoiceRecording()
{
    if (!m_voice || !m_voice->requestID)
        return;
    const QUuid requestID = *m_voice->requestID;
    clearVoiceRecordingState(requestID);
    m_voice->recorder->cancel(requestID);
    m_windows.announce(tr("Voice recording cancelled"));
}

void VoiceMemos::extendVoiceRecording()
{
    if (!m_voice || !m_voice->activeRecordingNoteID)
        return;
    // The extension adds to the present deadline, not to the current time: with 600 seconds left,
    // 4,200 remain afterwards.
    const Clock::Instant from = m_voice->endsAt.value_or(m_scheduler.clock().monotonicNow());
    m_voice->endsAt = from + Clock::seconds(voiceRecordingExtensionSeconds);
    Q_EMIT voiceRecordingEndsAtChanged();
    scheduleVoiceRecordingCap();
}

void VoiceMemos::scheduleVoiceRecordingCap()
{
    // One timer at a time: without the cancel, the timer for an earlier deadline would stay armed
    // after an extension.
    m_voice->cap.cancel();
    if (!m_voice->endsAt)
        return;
    const Clock::Duration left =
        std::max(Clock::Duration::zero(), *m_voice->endsAt - m_scheduler.clock().monotonicNow());
    m_voice->cap = m_scheduler.schedule(left, this, [this] {
        // The deadline is checked again when the timer fires, so a recording that was extended or
        // has ended is left alone.
        if (m_voice->endsAt && *m_voice->endsAt <= m_scheduler.clock().monotonicNow() &&
            m_voice->activeRecordingNoteID)
            stopVoiceRecording();
    });
}

// With an id, only that request's state is cleared, so a late caller cannot end a newer recording;
// with none, whatever is active is cleared. m_voice must exist.
void VoiceMemos::clearVoiceRecordingState(const std::optional<QUuid> &requestID)
{
    if (requestID && m_voice->requestID != requestID)
        return;
    const bool ended = m_voice->endsAt.has_value();
    m_voice->activeRecordingNoteID.reset();
    m_voice->requestID.reset();
    m_voice->endsAt.reset();
    m_voice->cap.cancel();
    if (m_voice->sleepInhibitor)
        m_voice->sleepInhibitor->release();
    // Signals go out after the resets, so a listener that reads the state sees the recording as
    // ended. The deadline signal is sent only if there was a deadline, which a recording that
    // never started lacks.
    Q_EMIT activeRecordingNoteIDChanged();
    if (ended)
        Q_EMIT voiceRecordingEndsAtChanged();
}

void VoiceMemos::handleVoiceRecorderUnexpectedStop(const QUuid &requestID,
                                                   const VoiceRecorderStop &stop)
{
    // A report for a request that was already stopped or replaced is dropped here.
    if (!m_voice || m_voice->requestID != requestID || !m_voice->activeRecordingNoteID)
        return;
    const QUuid noteID = *m_voice->activeRecordingNoteID;
    clearVoiceRecordingState(requestID);
    if (stop.kind == VoiceRecorderStop::Kind::completed && stop.path) {
        saveVoiceMemo(*stop.path, noteID);
        return;
    }
    // After a failure, a file with at least one byte is offered to the user instead of going into
    // the note; without one, only the microphone alert is shown.
    if (!stop.path || voiceMemoFileSize(*stop.path) < 1) {
        presentMicrophoneUnavailableAlert();
        return;
    }
    offerToKeepVoiceMemo(
        *stop.path, voiceMemoFileName(), tr("Couldn't save the voice memo"),
        stop.description.value_or(tr("Mirvo couldn't save a copy into its storage. Check that your "
                                     "disk has free space.")));
}

void VoiceMemos::stopVoiceCaptureIfTargeting(const QUuid &noteID)
{
    // Both are tested separately, and a recording or dictation aimed at another note goes on.
    if (activeRecordingNoteID() == noteID)
        stopVoiceRecording();
    if (m_dictation.isDictationTargeting(noteID))
        m_dictation.stopDictation();
}

void VoiceMemos::stopAllVoiceCapture()
{
    // The recording is saved before the dictation is stopped, and the dictation is told to stop
    // even when nothing was recording.
    if (activeRecordingNoteID())
        stopVoiceRecording();
    m_dictation.stopDictation();
}

void VoiceMemos::presentMicrophoneUnavailableAlert()
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Couldn't start recording");
    alert.informativeText = tr("The microphone is unavailable. Try again in a moment, or check "
                               "that no other app is using it.");
    alert.buttons = {tr("OK")};
    alert.key = QStringLiteral("microphone-unavailable");
    m_windows.postAlert(alert);
}
