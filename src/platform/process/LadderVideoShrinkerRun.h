#pragma once

#include "platform/process/LadderVideoShrinker.h"
#include "platform/process/VideoShrinkRules.h"

#include <QtCore/QPointer>

// One shrink from its request to its outcome, as LadderVideoShrinker's files share it.
struct LadderVideoShrinker::Run
{
    QString sourcePath;
    qint64 targetBytes = 0;
    std::shared_ptr<ShrinkProgress> progress;
    std::function<void(Outcome)> completion;

    VideoShrinkRules::Limits limits;
    bool hasAudio = false;
    int attemptTimeout = 0;
    Clock::Instant deadline;
    int rung = 0;
    // The running probe of the source or check of a finished output.
    std::unique_ptr<MediaToolJob> job;
    // The running export; its tool removes the output when it is stopped.
    std::unique_ptr<MediaToolJob> exportJob;
    ScheduledWork attemptLimit;
    // The current attempt's output while it exists.
    QString outputPath;

    bool isCancelled() const;
    // Stops the running child and its time limit; the attempt's output goes with them.
    void stop();
    const VideoShrinkRules::Rung &currentRung() const { return VideoShrinkRules::ladder()[rung]; }
};
