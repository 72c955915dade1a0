#include "objects/media/images/GIFAnimator.h"

#include "model/objects/ImageHeader.h"
#include "objects/media/images/ImageDecoding.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QImageReader>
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
      m_scaledSize(scaledSize), m_scheduler(scheduler)
{
    livePlayers().append(this);
}

GIFAnimator::~GIFAnimator()
{
    m_timer.cancel();
    livePlayers().removeOne(this);
}

void GIFAnimator::restartReader()
{
    m_reader.reset();
    m_buffer.close();
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(&m_buffer);
    ImageDecoding::configure(*m_reader);
    if (m_scaledSize.isValid())
        m_reader->setScaledSize(m_scaledSize);
    m_nextReadIndex = 0;
}

QImage GIFAnimator::decodeFrame(int index)
{
    // A GIF frame draws over the ones before it, so the reader only goes forward.
    if (!m_reader || index != m_nextReadIndex)
        restartReader();
    QImage frame;
    while (m_nextReadIndex <= index) {
        frame = m_reader->read();
        if (frame.isNull()) {
            m_reader.reset();
            return {};
        }
        ++m_nextReadIndex;
    }
    return frame;
}

bool GIFAnimator::showFrame(int index)
{
    QImage frame = decodeFrame(index);
    if (frame.isNull())
        return false;
    m_frame = std::move(frame);
    Q_EMIT frameChanged();
    return true;
}

void GIFAnimator::start()
{
    m_timer.cancel();
    m_currentIndex = 0;
    m_completedRepeats = 0;
    m_didFinishPlayback = false;
    showFrame(0);
    m_isPaused = suspensions() > 0;
    scheduleNextFrame(Clock::Duration::zero());
}

void GIFAnimator::pause()
{
    m_timer.cancel();
    m_isPaused = true;
}

void GIFAnimator::resume()
{
    if (!m_isPaused || m_didFinishPlayback)
        return;
    m_isPaused = false;
    scheduleNextFrame(Clock::Duration::zero());
}

void GIFAnimator::scheduleNextFrame(Clock::Duration elapsed)
{
    if (m_isPaused || frameCount() < minimumFrameCount)
        return;
    const Clock::Duration interval = std::max(Clock::seconds(m_delays.at(m_currentIndex)) - elapsed,
                                              Clock::seconds(shortestInterval));
    m_timer = m_scheduler.schedule(interval, this, [this] { advanceFrame(); });
}

void GIFAnimator::advanceFrame()
{
    const int next = (m_currentIndex + 1) % frameCount();
    if (next == 0 && m_repeatCount) {
        if (m_completedRepeats >= *m_repeatCount) {
            m_didFinishPlayback = true;
            m_isPaused = true;
            return;
        }
        ++m_completedRepeats;
    }
    const Clock &clock = m_scheduler.clock();
    const Clock::Instant firedAt = clock.monotonicNow();
    if (!showFrame(next)) {
        // Halts on the frame on screen; a resume tries the same frame again.
        m_isPaused = true;
        return;
    }
    m_currentIndex = next;
    // The decode's time comes off the new frame's delay.
    scheduleNextFrame(clock.monotonicNow() - firedAt);
}

void GIFAnimator::suspendAll()
{
    if (suspensions()++ > 0)
        return;
    for (GIFAnimator *player : livePlayers())
        player->pause();
}

void GIFAnimator::resumeAll()
{
    if (suspensions() < 1 || --suspensions() > 0)
        return;
    for (GIFAnimator *player : livePlayers())
        player->resume();
}

int GIFAnimator::suspensionCount()
{
    return suspensions();
}
