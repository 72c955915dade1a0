/*
 * Queues shrink requests and runs them one at a time. A request waits in m_waiting until
 * startNextRun makes it the active run; its source is then probed, the length found sets the time
 * limits, and the ladder of attempts follows. An active run ends through finishRun, which stops
 * its work, posts the next start and reports the outcome. Callbacks refer to the active run by
 * reference, so its jobs must be stopped before it is destroyed.
 */
#include "platform/process/LadderVideoShrinker.h"

#include "model/values/Logging.h"
#include "platform/media/MediaTool.h"
#include "platform/process/LadderVideoShrinkerRun.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

bool LadderVideoShrinker::Run::isCancelled() const
{
    return progress && progress->isCancelled();
}

void LadderVideoShrinker::Run::stop()
{
    attemptLimit.cancel();
    job.reset();
    if (exportJob) {
        // Its child may still be ending: the tool removes the output after it.
        exportJob.reset();
        outputPath.clear();
    } else if (!outputPath.isEmpty()) {
        // No export is running, so nothing else would delete this file. An accepted output is no
        // longer named here and survives.
        QFile::remove(std::exchange(outputPath, QString()));
    }
}

LadderVideoShrinker::LadderVideoShrinker(std::shared_ptr<MediaTool> tool, Scheduler &scheduler,
                                         PrivateTemporaryRoot outputRoot, QObject *parent)
    : QObject(parent), m_tool(std::move(tool)), m_scheduler(scheduler),
      m_root(std::move(outputRoot))
{}

LadderVideoShrinker::~LadderVideoShrinker()
{
    // Completions are not called on destruction, neither for the active run nor for the waiting
    // ones.
    if (m_active)
        m_active->stop();
}

void LadderVideoShrinker::shrink(const QString &sourcePath, qint64 targetBytes, qint64 maxBytes,
                                 std::shared_ptr<ShrinkProgress> progress,
                                 std::function<void(Outcome)> completion)
{
    auto run = std::make_unique<Run>();
    run->sourcePath = sourcePath;
    run->targetBytes = targetBytes;
    run->limits.maxBytes = maxBytes;
    run->progress = progress ? std::move(progress) : std::make_shared<ShrinkProgress>();
    run->completion = std::move(completion);
    // The pointer only identifies the run. Capturing the shared pointer in a connection of the
    // object itself would keep that object alive.
    connect(run->progress.get(), &ShrinkProgress::cancelled, this,
            [this, tracked = run->progress.get()] { cancelRun(tracked); });
    m_waiting.push_back(std::move(run));
    // Posting keeps the completion from running inside shrink(), even when the source turns out to
    // be unreadable.
    if (!m_active)
        m_scheduler.post(this, [this] { startNextRun(); });
}

void LadderVideoShrinker::startNextRun()
{
    // Two requests made before the first start post two starts; the second finds a run active and
    // returns, and finishRun posts another for what still waits.
    if (m_active || m_waiting.empty())
        return;
    m_active = std::move(m_waiting.front());
    m_waiting.pop_front();
    Run &run = *m_active;
    // A cancel made before shrink() connected to the signal has left only its flag, which is found
    // here.
    if (run.isCancelled()) {
        finishRun(std::nullopt);
        return;
    }
    run.deadline = m_scheduler.clock().monotonicNow() +
                   Clock::seconds(VideoShrinkRules::lengthDeadlineSeconds);
    const QFileInfo source(run.sourcePath);
    run.limits.sourceBytes = source.isFile() ? source.size() : 0;
    if (run.limits.sourceBytes <= VideoShrinkRules::smallestSourceBytes) {
        qCCritical(lcAttachments) << "VideoShrinker: source is empty or unreadable";
        finishRun(std::nullopt);
        return;
    }
    probeSource(run);
}

void LadderVideoShrinker::probeSource(Run &run)
{
    run.job = m_tool->probe(run.sourcePath, [this, &run](auto probe) {
        run.job.reset();
        if (!probe || !probe->hasVideo()) {
            qCCritical(lcAttachments) << "VideoShrinker: source has no video track";
            finishRun(std::nullopt);
            return;
        }
        // A video no rung can decode.
        if (!probe->picture()) {
            qCCritical(lcAttachments) << "VideoShrinker: no compatible export presets for source";
            finishRun(std::nullopt);
            return;
        }
        sourceProbed(run, probe->durationSeconds.value_or(0), probe->hasDecodableAudio());
    });
}

void LadderVideoShrinker::sourceProbed(Run &run, double duration, bool hasAudio)
{
    // An unknown length stays unset rather than 0, which turns off progress reports and their
    // division by the length.
    if (duration > 0)
        run.limits.sourceSeconds = duration;
    run.hasAudio = hasAudio;
    run.attemptTimeout = VideoShrinkRules::attemptTimeoutSeconds(duration);
    // The budget for all attempts together is twice the limit of one, counted from the end of the
    // probe. With a limit of 300 s it is 600 s: two attempts failing after 250 s each leave 100 s.
    run.deadline = m_scheduler.clock().monotonicNow() + Clock::seconds(2.0 * run.attemptTimeout);
    if (run.isCancelled()) {
        finishRun(std::nullopt);
        return;
    }
    nextAttempt(run);
}

double LadderVideoShrinker::secondsLeft(const Run &run) const
{
    return std::chrono::duration<double>(run.deadline - m_scheduler.clock().monotonicNow()).count();
}

void LadderVideoShrinker::cancelRun(const ShrinkProgress *progress)
{
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if ((*it)->progress.get() != progress)
            continue;
        // Its turn has not come: it ends now, without starting.
        std::unique_ptr<Run> run = std::move(*it);
        // The run leaves the queue before its completion is called, so a completion that calls
        // shrink() cannot disturb this loop.
        m_waiting.erase(it);
        run->progress->finish();
        if (run->completion)
            run->completion(Outcome::cancelled());
        return;
    }
    // A cancel for a shrink that has already ended matches nothing and is ignored.
    if (!m_active || m_active->progress.get() != progress)
        return;
    // The running child stops at once and its output goes with it.
    finishRun(std::nullopt);
}

void LadderVideoShrinker::finishRun(std::optional<QString> result)
{
    // Taking the run out first makes a nested call return at once. The run is destroyed when this
    // function returns, so callers must not use their reference after it.
    std::unique_ptr<Run> run = std::move(m_active);
    if (!run)
        return;
    run->stop();
    Outcome outcome = Outcome::failed();
    // A cancel wins over a finished result: the caller gets no path, so the file is removed here.
    if (run->isCancelled()) {
        if (result)
            QFile::remove(*result);
        outcome = Outcome::cancelled();
    } else if (result) {
        outcome = Outcome::done(*result);
    }
    run->progress->finish();
    // The next shrink starts on a later turn, after this one's receiver has had its answer.
    if (!m_waiting.empty())
        m_scheduler.post(this, [this] { startNextRun(); });
    // Called last, with m_active already empty, so the receiver may request another shrink from
    // inside it.
    if (run->completion)
        run->completion(std::move(outcome));
}
