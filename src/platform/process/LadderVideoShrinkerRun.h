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
    // The running child: the probe, an export or a check of its output.
    std::unique_ptr<MediaToolJob> job;
    ScheduledWork attemptLimit;
    // The current attempt's output while it exists.
    QString outputPath;

    bool isCancelled() const;
    const VideoShrinkRules::Rung &currentRung() const { return VideoShrinkRules::ladder()[rung]; }
};
