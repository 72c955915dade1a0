/*
 * Carries a dictation from request to end. beginStart records a request ID, the pending note and a
 * writer, then posts startSession; the speech service answers in sessionStarted, and only there
 * does the microphone start and the pending note become the active one. Recognised text then flows
 * through partialHeard and finalHeard into the writer. Stops by the user, failed starts,
 * conflicting edits, a lost view and the time cap all end in stopDictation, which undoes whatever
 * had been set up by then.
 */
#include "windows/voice/DictationController.h"

#include "editor/dictation/DictationWriter.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/Logging.h"
#include "model/values/text/TextRange.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/session/SleepInhibitor.h"
#include "platform/speech/MicrophoneSource.h"
#include "platform/time/Scheduler.h"
#include "windows/voice/DictationTargets.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

namespace {

using TranscriptionError = SpeechTranscriptionService::TranscriptionError;

} // namespace

DictationController::DictationController(DictationTargets &targets, Scheduler &scheduler,
                                         std::unique_ptr<SpeechTranscriptionService> service,
                                         std::unique_ptr<MicrophoneSource> microphone,
                                         std::unique_ptr<SleepInhibitor> sleepInhibitor,
                                         QObject *parent)
    : QObject(parent), m_targets(targets), m_scheduler(scheduler), m_service(std::move(service)),
      m_microphone(std::move(microphone)), m_sleepInhibitor(std::move(sleepInhibitor))
{}

DictationController::~DictationController()
{
    // The microphone's callback holds a bare this, so capture has to end before the members are
    // destroyed.
    tearDownAudio();
}

bool DictationController::isTargeting(const QUuid &noteID) const
{
    return m_activeNoteID == noteID || m_pendingNoteID == noteID;
}

void DictationController::toggleDictation()
{
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // A refused toggle does not move the mark: of toggles at 0, 0.2 and 0.3 seconds, the first and
    // third act.
    if (m_lastToggleAt && now - *m_lastToggleAt < Clock::seconds(toggleDebounceSeconds))
        return;
    m_lastToggleAt = now;
    // A start still under way counts as on, so toggling again calls it off.
    if (m_isDictating || m_pendingNoteID)
        stopDictation();
    else
        startInKeyWindow();
}

void DictationController::startDictation(const QUuid &noteID)
{
    if (m_isDictating || m_pendingNoteID)
        return;
    MirvoTextView *view = m_available ? m_targets.noteTextView(noteID) : nullptr;
    if (view && asTextEdit(*view).window()) {
        m_targets.focus(*view);
        beginStart(*view, noteID);
        return;
    }
    // Reached when the note has no text view to offer or no speech model is available. In the
    // second case the key window is not asked either, and the alert sound follows.
    startInKeyWindow();
}

void DictationController::startInKeyWindow()
{
    MirvoTextView *view = m_available ? m_targets.keyTextView() : nullptr;
    const std::optional<QUuid> noteID =
        view ? m_targets.noteOfTextView(*view) : std::optional<QUuid>();
    if (!noteID) {
        Q_EMIT alertSoundRequested();
        return;
    }
    beginStart(*view, *noteID);
}

void DictationController::beginStart(MirvoTextView &view, const QUuid &noteID)
{
    if (m_startRequestID)
        return;
    // A new ID for each start tells a late answer apart from the current request, even when both
    // are for the same note.
    const QUuid requestID = QUuid::createUuid();
    m_startRequestID = requestID;
    m_pendingNoteID = noteID;
    // The anchor is where the caret stands now; edits until the session runs are not followed.
    m_writer = std::make_unique<DictationWriter>(view, selectedRange(view).location);
    // Queued: both come from inside the text view's own change or teardown.
    connect(m_writer.get(), &DictationWriter::conflictingEdit, this,
            &DictationController::stopDictation, Qt::QueuedConnection);
    connect(m_writer.get(), &DictationWriter::viewGone, this, &DictationController::stopDictation,
            Qt::QueuedConnection);
    Q_EMIT stateChanged();
    // Posted rather than called, so the pending state is announced before the microphone and the
    // speech service are touched. The handle is kept so that stopDictation can still cancel it.
    m_startWork =
        m_scheduler.post(this, [this, requestID, noteID] { startSession(requestID, noteID); });
}

void DictationController::startSession(const QUuid &requestID, const QUuid &noteID)
{
    const SpeechAudioFormat format = m_microphone->inputFormat();
    // The session is opened for a given audio format, so without a usable input the start fails
    // before the service is asked.
    if (!format.isUsable()) {
        failStart(requestID, TranscriptionError::audioReadFailed,
                  SpeechTranscriptionService::describe(TranscriptionError::audioReadFailed));
        return;
    }
    // The service's answers may come after the controller is gone; the guarded pointer then turns
    // them into nothing.
    const QPointer<DictationController> self(this);
    m_service->startLiveSession(
        format,
        [self](const QString &text) {
            if (self)
                self->partialHeard(text);
        },
        [self](const QString &text) {
            if (self)
                self->finalHeard(text);
        },
        [self, requestID, noteID](auto session) {
            if (self)
                self->sessionStarted(requestID, noteID, std::move(session));
        });
}

void DictationController::sessionStarted(
    const QUuid &requestID, const QUuid &noteID,
    std::expected<std::unique_ptr<SpeechTranscriptionService::LiveSession>, TranscriptionError>
        session)
{
    // The start was stopped or replaced while the service worked. A session that was made all the
    // same is finished here and never becomes m_liveSession.
    if (m_startRequestID != requestID) {
        if (session)
            finishSession(std::move(*session));
        return;
    }
    if (!session) {
        failStart(requestID, session.error(),
                  SpeechTranscriptionService::describe(session.error()));
        return;
    }
    // Stored before the microphone starts, so the first buffer has a session to go to. If the
    // microphone then fails, stopDictation finds the session here and finishes it.
    m_liveSession = std::move(*session);
    if (m_writer)
        m_writer->setTracking(true);
    const auto started = m_microphone->start([this](SpeechAudioBuffer buffer) {
        if (m_liveSession)
            m_liveSession->append(buffer);
    });
    if (!started) {
        failStart(requestID, TranscriptionError::audioReadFailed, started.error());
        return;
    }
    m_microphoneRunning = true;
    m_sleepInhibitor->hold(tr("Dictating into a Mirvo note"));
    m_isDictating = true;
    m_activeNoteID = noteID;
    m_endsAt = m_scheduler.clock().monotonicNow() + Clock::seconds(capSeconds);
    // The pending note is cleared only after the active one is set, so isTargeting stays true
    // throughout the handover.
    finishStartRequest(requestID);
    scheduleCap();
    qCInfo(lcWindows) << "Dictation started";
    Q_EMIT announcementRequested(tr("Dictation started"));
    Q_EMIT stateChanged();
}

QString DictationController::startFailureCause(TranscriptionError error)
{
    switch (error) {
    case TranscriptionError::audioReadFailed:
        return tr("Dictation needs a microphone: no audio input could be opened. Check that one is "
                  "connected and that the sound server is running.");
    case TranscriptionError::unsupportedLocale:
        return tr("There is no speech model for your language, so dictation cannot listen in it.");
    case TranscriptionError::modelUnavailable:
        return tr("Dictation needs a speech model for your language.");
    case TranscriptionError::analyzerFailed:
        return tr("The speech recognizer could not start listening.");
    }
    return {};
}

void DictationController::failStart(const QUuid &requestID, TranscriptionError cause,
                                    const QString &description)
{
    if (m_startRequestID != requestID)
        return;
    // Stops first, so that the alert goes out with the request, the writer and any live session
    // already cleared. This also announces the stop before the alert.
    stopDictation();
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Couldn't start dictation");
    // The form of arg with two arguments fills both places at once, so a percent sign inside the
    // cause is not taken for a place marker.
    alert.informativeText =
        tr("%1\n\n%2").arg(startFailureCause(cause), description);
    alert.buttons = {tr("OK")};
    alert.key = QStringLiteral("dictation-start-failed");
    qCWarning(lcWindows).noquote() << "dictation could not start:"
                                   << QString(alert.informativeText).replace(u'\n', u' ');
    Q_EMIT alertRequested(alert);
}

void DictationController::finishStartRequest(const QUuid &requestID)
{
    if (m_startRequestID != requestID)
        return;
    m_startRequestID.reset();
    m_pendingNoteID.reset();
    m_startWork = {};
}

void DictationController::stopDictation()
{
    // Stops can come twice, for example from a queued signal after a stop by hand. With nothing
    // running or pending, the second one changes nothing and announces nothing.
    if (!m_isDictating && !m_pendingNoteID && !m_liveSession && !m_microphoneRunning)
        return;
    // Cancelling keeps a posted startSession from running, and clearing the ID makes an answer
    // already on its way out of date. Both are needed, as the stop may fall on either side of that
    // step.
    m_startWork.cancel();
    m_startWork = {};
    m_startRequestID.reset();
    m_pendingNoteID.reset();
    // The microphone stops before its session is finished, so that no buffer is appended to a
    // session that is ending.
    tearDownAudio();
    finishSession(std::move(m_liveSession));
    dropTarget();
    m_isDictating = false;
    m_activeNoteID.reset();
    m_endsAt.reset();
    m_cap.cancel();
    qCInfo(lcWindows) << "Dictation stopped";
    Q_EMIT announcementRequested(tr("Dictation stopped"));
    Q_EMIT stateChanged();
}

void DictationController::tearDownAudio()
{
    // Each part is checked by itself: a stop during a start finds neither running, and the
    // destructor may follow a stop that has released both.
    if (m_microphoneRunning)
        m_microphone->stop();
    m_microphoneRunning = false;
    if (m_sleepInhibitor && m_sleepInhibitor->isHeld())
        m_sleepInhibitor->release();
}

// Runs on by itself: nobody waits for it, and the session goes once it has finished.
void DictationController::finishSession(
    std::unique_ptr<SpeechTranscriptionService::LiveSession> session)
{
    if (!session)
        return;
    std::shared_ptr<SpeechTranscriptionService::LiveSession> finishing(std::move(session));
    // The callback owns a share of the session, which keeps it alive until finish reports back and
    // the share is let go.
    finishing->finish([finishing]() mutable { finishing.reset(); });
}

void DictationController::dropTarget()
{
    m_writer.reset();
}

void DictationController::extendSession()
{
    if (!m_isDictating)
        return;
    // Added to the present end and not to the current time: with 30 minutes left, one extension
    // leaves 90.
    m_endsAt =
        m_endsAt.value_or(m_scheduler.clock().monotonicNow()) + Clock::seconds(extensionSeconds);
    scheduleCap();
    Q_EMIT stateChanged();
}

void DictationController::scheduleCap()
{
    m_cap.cancel();
    if (!m_endsAt)
        return;
    // An end already past gives a delay of zero, never a negative one.
    const Clock::Duration left =
        std::max(Clock::Duration::zero(), *m_endsAt - m_scheduler.clock().monotonicNow());
    m_cap = m_scheduler.schedule(left, this, [this] {
        // The end is read again on firing, so a dictation whose end has since moved on keeps
        // running.
        if (m_endsAt && *m_endsAt <= m_scheduler.clock().monotonicNow() && m_isDictating)
            stopDictation();
    });
}

void DictationController::partialHeard(const QString &text)
{
    // Text without a view to go to is ignored, since viewGone brings its own stop. Text the writer
    // cannot apply ends the dictation.
    if (m_writer && m_writer->view() && !m_writer->applyPartial(text))
        stopDictation();
}

void DictationController::finalHeard(const QString &text)
{
    if (!m_writer || !m_writer->view())
        return;
    // Only the fact is logged, not the words that were spoken.
    if (m_writer->applyFinal(text))
        qCInfo(lcWindows) << "dictation wrote a phrase";
    else
        stopDictation();
}
