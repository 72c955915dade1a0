#pragma once

#include "model/values/Date.h"
#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class NoteDictation;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class VoiceRecorder;
struct NoteWindowRoomContext;
struct VoiceCaptureState;
struct VoiceRecorderStop;
namespace VoiceMemoRules {
enum class Refusal;
}

// Voice memos. At most one recording at a time, into one note; when it ends, its file moves
// into the note's attachments as an audio object, or the user decides where it goes. A
// recording stops by itself 3 hours after it started unless extended. A recording and a
// dictation never run at once. Main thread only.
class VoiceMemos : public QObject
{
    Q_OBJECT

public:
    VoiceMemos(const NoteWindowRoomContext &context, NoteDictation &dictation);
    ~VoiceMemos() override;

    static constexpr double voiceRecordingCapSeconds = 10'800;
    static constexpr double voiceRecordingExtensionSeconds = 3'600;
    // Nothing while a recording is active, for whichever note.
    void startVoiceRecording(const QUuid &noteID);
    // Saves what was recorded into its note.
    void stopVoiceRecording();
    // The audio is discarded.
    void cancelVoiceRecording();
    void extendVoiceRecording();
    // What closes, locks, archives or deletes a note calls first, and the quit.
    void stopVoiceCaptureIfTargeting(const QUuid &noteID);
    void stopAllVoiceCapture();
    // The note being recorded into, from the request on; none once the recording ended.
    std::optional<QUuid> activeRecordingNoteID() const;
    // When the recording stops by itself; none while the recorder starts and when idle.
    std::optional<Date> voiceRecordingEndsAt() const;
    // The context panel's row: "Record Audio", or "Stop Recording" for the note recorded into.
    QString voiceRecordingCommandTitle(const QUuid &noteID) const;
    void toggleVoiceRecording(const QUuid &noteID);
    void handleVoiceRecorderUnexpectedStop(const QUuid &requestID, const VoiceRecorderStop &stop);
    // Puts the recording into the note, or says why not and asks whether to keep it elsewhere.
    void saveVoiceMemo(const QString &path, const QUuid &noteID);
    QString voiceMemoFileName() const;
    // 0 when the file cannot be read or is empty.
    static qint64 voiceMemoFileSize(const QString &path);
    // Asks, again after every answer, until the file was saved elsewhere, deleted or is gone.
    void offerToKeepVoiceMemo(const QString &path, const QString &suggestedName,
                              const QString &title, const QString &message);
    // The recorder (the voice module's by default) and the memo transcriber (the speech
    // module's over ffmpeg by default); tests lend their own.
    void setVoiceRecorder(std::unique_ptr<VoiceRecorder> recorder);
    using VoiceMemoTranscriber =
        std::function<void(const QString &path, SpeechTranscriptionService::FileAnswer answer)>;
    void setVoiceMemoTranscriber(VoiceMemoTranscriber transcriber);
    // Where "Save As…" puts a memo, none when cancelled; a file dialog when empty.
    std::function<std::optional<QString>(const QString &suggestedName)> voiceMemoSavePanel;
    // Memos nobody could be asked about at the end of the process wait here for the next
    // launch, which offers them (offerRescuedVoiceMemos). Empty: they stay where they were.
    QString voiceMemoRescueFolder;
    void offerRescuedVoiceMemos();
    // The quit stops the recording before the store is written; what cannot go into its note
    // then goes to the rescue folder, as do, at the end of the process, the memos still waiting
    // for an answer.
    void stopVoiceCaptureForQuit();
    void rescueOfferedVoiceMemos();

Q_SIGNALS:
    void activeRecordingNoteIDChanged();
    void voiceRecordingEndsAtChanged();

private:
    VoiceCaptureState &voice();
    void clearVoiceRecordingState(const std::optional<QUuid> &requestID);
    void scheduleVoiceRecordingCap();
    void presentMicrophoneUnavailableAlert();
    void presentVoiceMemoLimitAlert(const QString &path, const QString &memoName,
                                    VoiceMemoRules::Refusal reason, qint64 size, qint64 noteTotal);
    void answerVoiceMemoOffer(const QString &path, const QString &suggestedName,
                              const QString &title, const QString &message, int buttonIndex);
    bool saveVoiceMemoCopy(const QString &path, const QString &destination);
    void transcribeVoiceMemo(const QString &storedPath, const QUuid &noteID,
                             const QUuid &attachmentID);
    void rescueVoiceMemo(const QString &path, const QString &name);
    // The speech module's service over the ffmpeg media tool, made with the first memo.
    VoiceMemoTranscriber defaultVoiceMemoTranscriber();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    NoteDictation &m_dictation;
    std::unique_ptr<VoiceCaptureState> m_voice;
};
