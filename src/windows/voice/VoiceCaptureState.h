#pragma once

#include "platform/media/SpeechTranscriber.h"
#include "platform/media/VoiceRecorder.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

// The window manager's voice capture: the one recorder, the recording under way and the files
// waiting for the user's keep-or-delete answer. Idle: nothing set. Starting: the note and the
// request. Recording: those and the end.
struct VoiceCaptureState
{
    std::unique_ptr<VoiceRecorder> recorder;
    std::unique_ptr<SpeechTranscriber> transcriber;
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
