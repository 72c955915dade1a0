#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <algorithm>
#include <functional>
#include <optional>

struct VoiceRecording
{
    QString path;
    double durationSeconds = 0;
};

// A recording that ended without a stop: finished on its own with a file, or failed (with
// whatever file it left, and the recorder's description when it gave one).
struct VoiceRecorderStop
{
    enum class Kind { completed, failed };
    Kind kind = Kind::failed;
    std::optional<QString> path;
    double durationSeconds = 0;
    std::optional<QString> description;
};

// Records voice memos from the default microphone, one request at a time: AAC audio in an
// MPEG-4 file ("mirvo-voice-<UUID>.m4a", 0600) in a private staging folder that lies on the
// same file system as the attachments, so a finished memo moves into a note by one rename.
// Every call carries the request's identifier; calls for a request that is not the current one
// do nothing. Main thread only.
class VoiceRecorder
{
public:
    enum class StartResult {
        started = 0,
        // Another request records, there is no microphone, or the recorder failed to start
        // (its file is gone).
        unavailable = 2,
        // A newer start or a cancel replaced the request while it was starting.
        superseded = 3,
    };

    virtual ~VoiceRecorder() = default;

    // Answers once, perhaps within the call.
    virtual void start(const QUuid &requestID, std::function<void(StartResult)> answer) = 0;
    // The finished file and its length when the request records something; none otherwise (an
    // empty recording's file is removed). Returns once the file is complete.
    virtual std::optional<VoiceRecording> stop(const QUuid &requestID) = 0;
    // Stops the request's recording and removes its file.
    virtual void cancel(const QUuid &requestID) = 0;

    std::function<void(const QUuid &requestID, const VoiceRecorderStop &stop)> onUnexpectedStop;

    // How long a finished recording is: the recorder's own time, or the time it ran
    // (`ranSeconds`, given for one that ended by itself) when that is longer, since a recorder's
    // own time can read 0 at its end. None for no time or an empty file: it is thrown away.
    static std::optional<double> recordedSeconds(double recorderSeconds, double ranSeconds,
                                                 qint64 fileBytes)
    {
        const double seconds = std::max(recorderSeconds, ranSeconds);
        if (seconds <= 0 || fileBytes <= 0)
            return std::nullopt;
        return seconds;
    }
};
