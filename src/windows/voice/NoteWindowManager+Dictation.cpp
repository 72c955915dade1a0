/*
 * Gives the window manager its dictation controller and the default transcriber for voice memos.
 * The controller is built by the first start, toggle or direct call to dictation(), unless
 * services were set before; its state changes, announcements and alerts are passed on by the
 * manager. Queries work without a controller and then report no dictation. The memo transcriber is
 * separate and has its own transcription service.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/media/FfmpegMediaTool.h"
#include "platform/session/LogindSleepInhibitor.h"
#include "platform/speech/MicrophoneSource.h"
#include "platform/speech/SpeechFileTranscription.h"
#include "platform/speech/SpeechModule.h"
#include "platform/time/Scheduler.h"
#include "windows/voice/DictationController.h"
#include "windows/voice/NoteWindowDictationTargets.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

DictationController &NoteWindowManager::dictation()
{
    if (!m_dictation)
        setDictationServices(SpeechModule::createTranscriptionService(),
                             SpeechModule::createMicrophoneSource(),
                             SpeechModule::hasLanguageForUser());
    return *m_dictation;
}

void NoteWindowManager::setDictationServices(std::unique_ptr<SpeechTranscriptionService> service,
                                             std::unique_ptr<MicrophoneSource> microphone,
                                             bool available)
{
    // The old controller goes before its successor is constructed, so two never exist together,
    // and its connections to the manager end with it.
    m_dictation.reset();
    // Made once and reused by later controllers, since the targets depend only on the manager and
    // not on the services.
    if (!m_dictationTargets)
        m_dictationTargets = std::make_unique<NoteWindowDictationTargets>(*this);
    m_dictation = std::make_unique<DictationController>(*m_dictationTargets, m_scheduler,
                                                        std::move(service), std::move(microphone),
                                                        std::make_unique<LogindSleepInhibitor>());
    m_dictation->setAvailable(available);
    connect(m_dictation.get(), &DictationController::stateChanged, this,
            &NoteWindowManager::dictationChanged);
    connect(m_dictation.get(), &DictationController::announcementRequested, this,
            [this](const QString &text) { announce(text); });
    connect(m_dictation.get(), &DictationController::alertRequested, this,
            &NoteWindowManager::alertRequested);
    connect(m_dictation.get(), &DictationController::alertSoundRequested, this,
            [] { QApplication::beep(); });
}

bool NoteWindowManager::isDictationTargeting(const QUuid &noteID) const
{
    return m_dictation && m_dictation->isTargeting(noteID);
}

std::optional<Date> NoteWindowManager::dictationEndsAt() const
{
    // Nullopt covers both a missing controller and one that has no end set.
    if (!m_dictation || !m_dictation->endsAt())
        return std::nullopt;
    const Clock &clock = m_scheduler.clock();
    // Wall time plus the monotonic time left: with 90 s to go, the Date lies 90 s after now. It is
    // worked out anew on each call, so a changed wall clock shifts the Date but not the time left.
    return Date(
        clock.now().secondsSinceReference() +
        std::chrono::duration<double>(*m_dictation->endsAt() - clock.monotonicNow()).count());
}

MicSessionWarning::Sessions NoteWindowManager::micSessions() const
{
    // The active note is handed over whether or not isDictating() holds, so a note ID alone does
    // not mean that dictation is running.
    return {activeRecordingNoteID(), voiceRecordingEndsAt(),
            m_dictation ? m_dictation->activeNoteID() : std::nullopt,
            m_dictation && m_dictation->isDictating(), dictationEndsAt()};
}

std::optional<QUuid> NoteWindowManager::dictatingNoteID() const
{
    return m_dictation && m_dictation->isDictating() ? m_dictation->activeNoteID() : std::nullopt;
}

QMetaObject::Connection NoteWindowManager::observeDictation(QObject *receiver,
                                                            std::function<void()> changed)
{
    return connect(this, &NoteWindowManager::dictationChanged, receiver, std::move(changed));
}

bool NoteWindowManager::isDictationAvailable() const
{
    // Without a controller the speech module answers directly, which spares creating services just
    // to learn whether dictation can be offered.
    return m_dictation ? m_dictation->isAvailable() : SpeechModule::hasLanguageForUser();
}

void NoteWindowManager::startDictation(const QUuid &noteID)
{
    // This has to come before the start below, so that the recording has been told to stop when
    // dictation begins.
    if (activeRecordingNoteID())
        stopVoiceRecording();
    dictation().startDictation(noteID);
}

void NoteWindowManager::toggleDictation()
{
    dictation().toggleDictation();
}

void NoteWindowManager::stopDictation()
{
    // Unlike toggleDictation(), this does not build a controller.
    if (m_dictation)
        m_dictation->stopDictation();
}

NoteWindowManager::VoiceMemoTranscriber NoteWindowManager::defaultVoiceMemoTranscriber()
{
    // Each call makes a new transcription object with the manager as its parent, so the returned
    // function does not own it. The QPointer turns null when the object is destroyed.
    const QPointer<SpeechFileTranscription> transcription =
        new SpeechFileTranscription(SpeechModule::createTranscriptionService(),
                                    std::make_unique<FfmpegMediaTool>(m_scheduler), this);
    // The function may be kept longer than the manager. Called after that, it does nothing and the
    // answer is not invoked.
    return [transcription](const QString &path, SpeechTranscriptionService::FileAnswer answer) {
        if (transcription)
            transcription->transcribeFile(path, std::move(answer));
    };
}
