#pragma once

#include "platform/media/VoiceRecorder.h"
#include "platform/session/SleepInhibitor.h"
#include "platform/speech/SpeechTranscriptionService.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

// The window manager's voice capture: the one recorder, the recording under way and the files
// waiting for the user's keep-or-delete answer. Idle: nothing set. Starting: the note and the
// request. Recording: those and the end.
struct VoiceCaptureState
{
    std::unique_ptr<VoiceRecorder> recorder;
    // Held while recording, so the machine does not go to sleep under it.
    std::unique_ptr<SleepInhibitor> sleepInhibitor;
    std::function<void(const QString &path, SpeechTranscriptionService::FileAnswer answer)>
        transcriber;
    std::optional<QUuid> activeRecordingNoteID;
    std::optional<QUuid> requestID;
    // On the monotonic clock: a change of the wall clock moves no cap.
    std::optional<Clock::Instant> endsAt;
    ScheduledWork cap;
    // Path to the name the question suggests.
    QHash<QString, QString> offeredFiles;
    // While the quit stops the recording: nothing can be asked any more.
    bool quitting = false;
};
