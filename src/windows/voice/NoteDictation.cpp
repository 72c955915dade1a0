/*
 * Runs dictation through a single controller built on demand and relays its signals to the note
 * windows. startDictation() and toggleDictation() go through dictation(), which builds the
 * controller when there is none. The queries and stopDictation() read m_dictation directly and
 * treat null as idle, so asking about dictation creates no speech service or microphone source.
 */
#include "windows/voice/NoteDictation.h"

#include "platform/desktop/AlertRequest.h"
#include "platform/session/LogindSleepInhibitor.h"
#include "platform/speech/MicrophoneSource.h"
#include "platform/speech/SpeechModule.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/voice/DictationController.h"
#include "windows/voice/NoteWindowDictationTargets.h"
#include "windows/voice/VoiceMemos.h"

#include <QtWidgets/QApplication>

NoteDictation::NoteDictation(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_scheduler(context.scheduler)
{}

NoteDictation::~NoteDictation() = default;

// The targets stay, so a controller built later reuses them. A start or toggle after this call
// builds a new controller.
void NoteDictation::discardController()
{
    m_dictation.reset();
}

DictationController &NoteDictation::dictation()
{
    // Services lent earlier through setDictationServices() leave m_dictation set, so the speech
    // module is not asked for its own.
    if (!m_dictation)
        setDictationServices(SpeechModule::createTranscriptionService(),
                             SpeechModule::createMicrophoneSource(),
                             SpeechModule::hasLanguageForUser());
    return *m_dictation;
}

void NoteDictation::setDictationServices(std::unique_ptr<SpeechTranscriptionService> service,
                                         std::unique_ptr<MicrophoneSource> microphone,
                                         bool available)
{
    // Reset first: assigning the new controller below would otherwise construct it while the old
    // one still exists. Destroying the old one also drops its signal connections.
    m_dictation.reset();
    // Kept across controllers. The member is declared before m_dictation, so it is destroyed after
    // the controller that was built with it.
    if (!m_dictationTargets)
        m_dictationTargets = std::make_unique<NoteWindowDictationTargets>(m_windows);
    m_dictation = std::make_unique<DictationController>(*m_dictationTargets, m_scheduler,
                                                        std::move(service), std::move(microphone),
                                                        std::make_unique<LogindSleepInhibitor>());
    m_dictation->setAvailable(available);
    connect(m_dictation.get(), &DictationController::stateChanged, this,
            &NoteDictation::dictationChanged);
    connect(m_dictation.get(), &DictationController::announcementRequested, this,
            [this](const QString &text) { m_windows.announce(text); });
    connect(m_dictation.get(), &DictationController::alertRequested, this,
            [this](const AlertRequest &alert) { m_windows.postAlert(alert); });
    connect(m_dictation.get(), &DictationController::alertSoundRequested, this,
            [] { QApplication::beep(); });
}

bool NoteDictation::isDictationTargeting(const QUuid &noteID) const
{
    return m_dictation && m_dictation->isTargeting(noteID);
}

std::optional<Date> NoteDictation::dictationEndsAt() const
{
    if (!m_dictation || !m_dictation->endsAt())
        return std::nullopt;
    const Clock &clock = m_scheduler.clock();
    // Carries the time left over from the monotonic clock to the wall clock. With an end at 500 s,
    // a monotonic now of 440 s and a wall time of 1000 s, the Date is 1060 s.
    return Date(
        clock.now().secondsSinceReference() +
        std::chrono::duration<double>(*m_dictation->endsAt() - clock.monotonicNow()).count());
}

MicSessionWarning::Sessions NoteDictation::micSessions() const
{
    const VoiceMemos &memos = m_windows.room<VoiceMemos>();
    // The dictation's note and its running flag are separate values, so a reader has to check
    // both; dictatingNoteID() combines them instead.
    return {memos.activeRecordingNoteID(), memos.voiceRecordingEndsAt(),
            m_dictation ? m_dictation->activeNoteID() : std::nullopt,
            m_dictation && m_dictation->isDictating(), dictationEndsAt()};
}

std::optional<QUuid> NoteDictation::dictatingNoteID() const
{
    return m_dictation && m_dictation->isDictating() ? m_dictation->activeNoteID() : std::nullopt;
}

QMetaObject::Connection NoteDictation::observeDictation(QObject *receiver,
                                                        std::function<void()> changed)
{
    return connect(this, &NoteDictation::dictationChanged, receiver, std::move(changed));
}

bool NoteDictation::isDictationAvailable() const
{
    // Before a controller exists this asks the same question whose answer dictation() would pass
    // on. Lent services bring their own answer.
    return m_dictation ? m_dictation->isAvailable() : SpeechModule::hasLanguageForUser();
}

void NoteDictation::startDictation(const QUuid &noteID)
{
    // The recording is stopped before the controller is asked to start, which keeps the two
    // sessions from overlapping.
    if (m_windows.room<VoiceMemos>().activeRecordingNoteID())
        m_windows.room<VoiceMemos>().stopVoiceRecording();
    dictation().startDictation(noteID);
}

void NoteDictation::toggleDictation()
{
    dictation().toggleDictation();
}

void NoteDictation::stopDictation()
{
    // With no controller there is nothing to stop, and none is built just for that.
    if (m_dictation)
        m_dictation->stopDictation();
}
