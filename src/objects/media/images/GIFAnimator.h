#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QBuffer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QImage>
#include <memory>
#include <optional>

class QImageReader;
class Scheduler;

// Plays the frames of an animated GIF one at a time, each for its own delay, as often as the
// file's loop count says. Only the frame on screen is held: the next one is decoded from the
// file's bytes when its time comes, through one sequential reader that starts over at a wrap,
// scaled to at most the maximum pixel size. Timing runs on the Scheduler. The owner paints
// `frame()` and repaints on `frameChanged`. Every player of the process can be paused at once
// (window moves, live resizes, the opacity slider). Main thread only.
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

    // Shows frame 0 and starts timing, unless every player is suspended: then it waits on
    // frame 0 for the last resume.
    void start();
    // Stops where it stands.
    void pause();
    // Goes on from the frame on screen, which gets its full delay again; nothing once the
    // loop count has been played out.
    void resume();

    // Nested: the first suspension pauses every player, the last resume lets those go on that
    // have not finished. A resume without a suspension does nothing.
    static void suspendAll();
    static void resumeAll();
    static int suspensionCount();

Q_SIGNALS:
    void frameChanged();

private:
    GIFAnimator(const QByteArray &bytes, QList<double> delays, std::optional<int> repeatCount,
                QSize scaledSize, Scheduler &scheduler);
    bool showFrame(int index);
    void scheduleNextFrame(Clock::Duration elapsed);
    void advanceFrame();
    // Reads frame `index`, starting the reader over when it is not the next one it holds.
    QImage decodeFrame(int index);
    void restartReader();

    QByteArray m_bytes;
    QList<double> m_delays;
    std::optional<int> m_repeatCount;
    int m_maxPixelSize = 1;
    QSize m_scaledSize;
    Scheduler &m_scheduler;
    QBuffer m_buffer;
    std::unique_ptr<QImageReader> m_reader;
    int m_nextReadIndex = 0;
    QImage m_frame;
    int m_currentIndex = 0;
    int m_completedRepeats = 0;
    bool m_didFinishPlayback = false;
    bool m_isPaused = true;
    ScheduledWork m_timer;
};
