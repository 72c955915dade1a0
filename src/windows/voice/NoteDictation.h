#pragma once

#include "model/values/Date.h"
#include "model/voice/MicSessionWarning.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class DictationController;
class DictationTargets;
class MicrophoneSource;
class NoteWindowRegistry;
class Scheduler;
class SpeechTranscriptionService;
struct NoteWindowRoomContext;

// Dictation into notes: the one controller, made on first use with the speech module's
// services (tests lend theirs first), and what the notes' warnings and cards read of it. A
// dictation and a voice memo never run at once. Main thread only.
class NoteDictation : public QObject
{
    Q_OBJECT

public:
    explicit NoteDictation(const NoteWindowRoomContext &context);
    ~NoteDictation() override;

    DictationController &dictation();
    void setDictationServices(std::unique_ptr<SpeechTranscriptionService> service,
                              std::unique_ptr<MicrophoneSource> microphone, bool available);
    // A dictation runs or starts into the note.
    bool isDictationTargeting(const QUuid &noteID) const;
    // When the running dictation stops by itself; none when idle.
    std::optional<Date> dictationEndsAt() const;
    // The recording and the dictation under way, for the notes' warnings.
    MicSessionWarning::Sessions micSessions() const;
    // The Full Picture cards' dictation indicator.
    std::optional<QUuid> dictatingNoteID() const;
    QMetaObject::Connection observeDictation(QObject *receiver, std::function<void()> changed);
    // Whether a speech model serves the user's language.
    bool isDictationAvailable() const;
    // Stops a recording first.
    void startDictation(const QUuid &noteID);
    void stopDictation();
    // The dictation key: starts into the note being typed in, or stops.
    void toggleDictation();
    // The controller lets go of its note's text view before the windows go.
    void discardController();

Q_SIGNALS:
    void dictationChanged();

private:
    NoteWindowRegistry &m_windows;
    Scheduler &m_scheduler;
    std::unique_ptr<DictationTargets> m_dictationTargets;
    std::unique_ptr<DictationController> m_dictation;
};
