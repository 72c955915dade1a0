#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QImage>
#include <memory>
#include <optional>

class GIFFrameReader;
class Scheduler;
class SerialQueue;

// Plays the frames of an animated GIF one at a time, each for its own delay, as often as the
// file's loop count says. Only the frame on screen is held: when its time is up the next one is
// decoded on the GIF decode thread, through one sequential reader that starts over at a wrap,
// scaled to at most the maximum pixel size, and shown when it comes back to the main thread;
// the decode's time comes off its delay. A pause makes every decode under way stale. Timing
// runs on the Scheduler. The owner paints `frame()` and repaints on `frameChanged`. Every player
// of the process can be paused at once (window moves, live resizes, the opacity slider). Main
// thread only.
class GIFAnimator final : public QObject
{
    Q_OBJECT

public:
    static constexpr int minimumFrameCount = 2;
    static constexpr int maximumFrameCount = 3000;
    // A stored delay this short or shorter plays as the fallback delay.
    static constexpr double shortestDelay = 0.011;
    static constexpr double fallbackDelay = 0.1;
    static constexpr double shortestInterval = 0.001;

    // None when the bytes are no GIF of 2 to 3000 frames. A maximum below 1 counts as 1.
    static std::unique_ptr<GIFAnimator> make(const QByteArray &bytes, int maxPixelSize,
                                             Scheduler &scheduler);
    ~GIFAnimator() override;

    int frameCount() const { return int(m_delays.size()); }
    // Seconds per frame.
    const QList<double> &delays() const { return m_delays; }
    // The plays after the first; none loops for ever.
    std::optional<int> repeatCount() const { return m_repeatCount; }
    int maxPixelSize() const { return m_maxPixelSize; }
    int currentIndex() const { return m_currentIndex; }
    int completedRepeats() const { return m_completedRepeats; }
    bool didFinishPlayback() const { return m_didFinishPlayback; }
    bool isPaused() const { return m_isPaused; }
    // The frame on screen; null before the first one is shown.
    const QImage &frame() const { return m_frame; }

    // Shows frame 0 (decoded here) and starts timing, unless every player is suspended: then
    // it waits on frame 0 for the last resume.
    void start();
    // Stops where it stands; a frame still being decoded is thrown away when it comes back.
    void pause();
    // Goes on from the frame on screen, which gets its full delay again; nothing once the
    // loop count has been played out. A frame that could not be read is tried again.
    void resume();

    // Nested: the first suspension pauses every player, the last resume lets those go on that
    // have not finished. A resume without a suspension does nothing.
    static void suspendAll();
    static void resumeAll();
    static int suspensionCount();

    // The one thread every player decodes its frames on, made on first use.
    static SerialQueue &decodeQueue();

Q_SIGNALS:
    void frameChanged();

private:
    GIFAnimator(const QByteArray &bytes, QList<double> delays, std::optional<int> repeatCount,
                QSize scaledSize, Scheduler &scheduler);
    void scheduleNextFrame(Clock::Duration elapsed);
    void advanceFrame();
    void applyDecodedFrame(int generation, QImage frame, int index, Clock::Instant firedAt);
    void showFrame(QImage frame);

    QByteArray m_bytes;
    QList<double> m_delays;
    std::optional<int> m_repeatCount;
    int m_maxPixelSize = 1;
    QSize m_scaledSize;
    Scheduler &m_scheduler;
    // Read on the decode thread only, one decode at a time.
    std::shared_ptr<GIFFrameReader> m_reader;
    bool m_readerOnDecodeThread = false;
    QImage m_frame;
    int m_currentIndex = 0;
    int m_completedRepeats = 0;
    bool m_didFinishPlayback = false;
    bool m_isPaused = true;
    // Stamps each decode; a pause or a new start moves it on, so what was under way is dropped.
    int m_generation = 0;
    ScheduledWork m_timer;
};
