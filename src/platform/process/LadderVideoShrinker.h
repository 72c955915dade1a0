#pragma once

#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/process/VideoShrinker.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <deque>
#include <memory>
#include <optional>

class MediaTool;
class MediaToolJob;
class Scheduler;

// VideoShrinker over a MediaTool: it reads the source's length and checks it holds a video,
// then re-encodes it down the ladder of sizes, best first, until an output is small enough,
// smaller than the source, as long as it and decodable. Each attempt writes a new private file
// "mirvo-shrink-out-<UUID>.mp4" in the output root; a rejected, failed, timed-out or cancelled
// output is removed. The time limits of VideoShrinkRules hold; a timed-out attempt ends the
// shrink. A state machine on the main thread: it blocks nothing, and Cancel stops the running
// child at once. Log lines go to "com.mirvo.app.Attachments" without paths.
class LadderVideoShrinker final : public QObject, public VideoShrinker
{
    Q_OBJECT

public:
    static constexpr char outputPrefix[] = "mirvo-shrink-out-";

    LadderVideoShrinker(std::shared_ptr<MediaTool> tool, Scheduler &scheduler,
                        PrivateTemporaryRoot outputRoot, QObject *parent = nullptr);
    ~LadderVideoShrinker() override;

    void shrink(const QString &sourcePath, qint64 targetBytes, qint64 maxBytes,
                std::shared_ptr<ShrinkProgress> progress,
                std::function<void(Outcome)> completion) override;

    // Shrinks waiting for their turn, the running one not counted.
    qsizetype waitingCount() const { return qsizetype(m_waiting.size()); }
    bool isRunning() const { return m_active != nullptr; }

private:
    struct Run;

    void startNextRun();
    void probeSource(Run &run);
    void sourceProbed(Run &run, double duration, bool hasAudio);
    void nextAttempt(Run &run);
    void attemptExported(Run &run);
    void checkOutput(Run &run);
    void rejectOutput(Run &run);
    void cancelRun(const ShrinkProgress *progress);
    // Ends the running shrink with its result (none: no acceptable file).
    void finishRun(std::optional<QString> result);
    double secondsLeft(const Run &run) const;

    std::shared_ptr<MediaTool> m_tool;
    Scheduler &m_scheduler;
    PrivateTemporaryRoot m_root;
    std::unique_ptr<Run> m_active;
    std::deque<std::unique_ptr<Run>> m_waiting;
};
