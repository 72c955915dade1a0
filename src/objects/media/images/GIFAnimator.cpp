/*
 * Runs playback as a loop: a timer fires advanceFrame, which queues one decode, and the result
 * comes back to applyDecodedFrame, which shows it and sets the next timer. pause breaks the loop
 * by cancelling the timer and moving the generation on; start and resume enter it again. The list
 * of players and the suspension count are shared by the whole process and carry suspendAll and
 * resumeAll.
 */
#include "objects/media/images/GIFAnimator.h"

#include "model/objects/media/ImageDecoding.h"
#include "model/objects/media/ImageHeader.h"
#include "objects/media/images/GIFFrameReader.h"
#include "platform/time/Scheduler.h"
#include "store/attachments/AttachmentIOQueue.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <chrono>

namespace {

// Every live player, for the process-wide pause. Main thread only.
QList<GIFAnimator *> &livePlayers()
{
    static QList<GIFAnimator *> players;
    return players;
}

int &suspensions()
{
    static int count = 0;
    return count;
}

// A stored 0 or 0.01 s becomes 0.1 s, while 0.02 s is kept.
double playedDelay(double stored)
{
    return stored <= GIFAnimator::shortestDelay ? GIFAnimator::fallbackDelay : stored;
}

} // namespace

std::unique_ptr<GIFAnimator> GIFAnimator::make(const QByteArray &bytes, int maxPixelSize,
                                               Scheduler &scheduler)
{
    const auto header = readImageHeader(bytes);
    const auto timing = readGifTiming(bytes);
    if (!header || !timing || header->format != ImageHeader::Format::gif)
        return nullptr;
    const qsizetype frames = timing->delays.size();
    if (frames < minimumFrameCount || frames > maximumFrameCount)
        return nullptr;
    QList<double> delays;
    delays.reserve(frames);
    for (const double stored : timing->delays)
        delays.append(playedDelay(stored));
    // A missing loop count, or one below 1, leaves this empty, and advanceFrame then wraps without
    // end.
    std::optional<int> repeats;
    if (timing->loopCount && *timing->loopCount >= 1)
        repeats = *timing->loopCount;
    const int cap = std::max(1, maxPixelSize);
    const QSize source(int(header->pixelWidth), int(header->pixelHeight));
    auto animator = std::unique_ptr<GIFAnimator>(new GIFAnimator(
        bytes, std::move(delays), repeats, ImageDecoding::fitted(source, cap), scheduler));
    animator->m_maxPixelSize = cap;
    return animator;
}

GIFAnimator::GIFAnimator(const QByteArray &bytes, QList<double> delays,
                         std::optional<int> repeatCount, QSize scaledSize, Scheduler &scheduler)
    : m_bytes(bytes), m_delays(std::move(delays)), m_repeatCount(repeatCount),
      m_scaledSize(scaledSize), m_scheduler(scheduler),
      m_reader(std::make_shared<GIFFrameReader>(bytes, scaledSize))
{
    livePlayers().append(this);
}

GIFAnimator::~GIFAnimator()
{
    m_timer.cancel();
    // Leaves the list before the object is gone, so that a later suspendAll or resumeAll does not
    // reach a dead player.
    livePlayers().removeOne(this);
    // The reader's buffer belongs to the decode thread once it has read there; it is let go
    // there, after any decode still under way.
    if (m_readerOnDecodeThread)
        decodeQueue().async([reader = std::move(m_reader)]() mutable { reader.reset(); });
}

SerialQueue &GIFAnimator::decodeQueue()
{
    static SerialQueue queue(QStringLiteral("com.mirvo.gif-decode"));
    return queue;
}

void GIFAnimator::showFrame(QImage frame)
{
    m_frame = std::move(frame);
    Q_EMIT frameChanged();
}

void GIFAnimator::start()
{
    m_timer.cancel();
    // Drops a decode left from an earlier run, which would otherwise overwrite the reset index and
    // set a second timer.
    ++m_generation;
    m_currentIndex = 0;
    m_completedRepeats = 0;
    m_didFinishPlayback = false;
    // The first frame is read here, on a reader of its own: the decode thread's may be busy.
    if (QImage first = GIFFrameReader(m_bytes, m_scaledSize).read(0); !first.isNull())
        showFrame(std::move(first));
    m_isPaused = suspensions() > 0;
    // Returns without a timer while the players are suspended; the last resumeAll then sets it.
    scheduleNextFrame(Clock::Duration::zero());
}

void GIFAnimator::pause()
{
    m_timer.cancel();
    m_isPaused = true;
    // Cancelling the timer does not recall a decode already queued. The new generation makes
    // applyDecodedFrame refuse it, even when a quick resume has cleared the pause by then.
    ++m_generation;
}

void GIFAnimator::resume()
{
    // A running player is left alone: its timer or its decode already carries it on, and a second
    // timer would disturb the pace.
    if (!m_isPaused || m_didFinishPlayback)
        return;
    m_isPaused = false;
    scheduleNextFrame(Clock::Duration::zero());
}

void GIFAnimator::scheduleNextFrame(Clock::Duration elapsed)
{
    if (m_isPaused || frameCount() < minimumFrameCount)
        return;
    // A 0.1 s delay with 0.03 s already spent waits 0.07 s; with 0.2 s spent it waits the shortest
    // interval instead of a negative time.
    const Clock::Duration interval = std::max(Clock::seconds(m_delays.at(m_currentIndex)) - elapsed,
                                              Clock::seconds(shortestInterval));
    m_timer = m_scheduler.schedule(interval, this, [this] { advanceFrame(); });
}

void GIFAnimator::advanceFrame()
{
    const int next = (m_currentIndex + 1) % frameCount();
    // With 3 frames and a repeat count of 1, the first wrap finds 0 completed repeats and goes on;
    // the second finds 1 and stops on the last frame, after two plays.
    if (next == 0 && m_repeatCount && m_completedRepeats >= *m_repeatCount) {
        m_didFinishPlayback = true;
        m_isPaused = true;
        return;
    }
    m_readerOnDecodeThread = true;
    // The job shares ownership of the reader, so it can finish after the player is destroyed. The
    // time is taken before queueing, so waiting for the decode thread counts as decode time too.
    decodeQueue().async([reader = m_reader, next, generation = m_generation,
                         firedAt = m_scheduler.clock().monotonicNow(), player = QPointer(this)] {
        // The read runs while the inner lambda is being built, hence on the decode thread; only
        // the finished image crosses to the main thread, where the player is checked.
        AttachmentIOQueue::postToMainThread(
            [player, generation, next, firedAt, frame = reader->read(next)]() mutable {
                if (player)
                    player->applyDecodedFrame(generation, std::move(frame), next, firedAt);
            });
    });
}

void GIFAnimator::applyDecodedFrame(int generation, QImage frame, int index, Clock::Instant firedAt)
{
    if (generation != m_generation || m_isPaused)
        return;
    if (frame.isNull()) {
        // Halts on the frame on screen; a resume tries the same frame again.
        m_isPaused = true;
        return;
    }
    // A play is counted once its first frame is shown, so a pause at the wrap does not count it
    // twice.
    if (index == 0 && m_repeatCount)
        ++m_completedRepeats;
    m_currentIndex = index;
    showFrame(std::move(frame));
    // The decode's time comes off the new frame's delay.
    scheduleNextFrame(m_scheduler.clock().monotonicNow() - firedAt);
}

void GIFAnimator::suspendAll()
{
    // The count goes up even when the call returns early, so each suspension needs its own
    // resumeAll.
    if (suspensions()++ > 0)
        return;
    for (GIFAnimator *player : livePlayers())
        player->pause();
}

void GIFAnimator::resumeAll()
{
    // The first test keeps the count from falling below zero. Going from 2 to 1 resumes nothing;
    // going from 1 to 0 resumes the players.
    if (suspensions() < 1 || --suspensions() > 0)
        return;
    for (GIFAnimator *player : livePlayers())
        player->resume();
}

int GIFAnimator::suspensionCount()
{
    return suspensions();
}
