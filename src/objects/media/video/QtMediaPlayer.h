#pragma once

#include "platform/media/MediaPlayer.h"
#include "platform/time/ScheduledWork.h"

#include <memory>
#include <optional>

class MediaEngine;
class Scheduler;

// MediaPlayer over QMediaPlayer on the FFmpeg backend, which the media module's engine drives
// (MediaModule, loaded with the first player). A player made to show a picture hands its frames
// out, which the view paints. Sound goes out only while the machine has an audio device. While
// playing, the position is reported every 100 ms through the scheduler.
class QtMediaPlayer final : public MediaPlayer
{
    Q_OBJECT

public:
    static constexpr int positionReportMilliseconds = 100;

    QtMediaPlayer(const QString &filePath, bool showsPicture, Scheduler &scheduler,
                  QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void play() override;
    void pause() override;
    void setPosition(qint64 milliseconds) override;
    qint64 position() const override;
    qint64 duration() const override;
    State state() const override;
    Status status() const override;
    void setSource(const QString &path) override;
    QString source() const override { return m_source; }
    bool isMuted() const override { return m_muted; }
    void setMuted(bool muted) override;
    VideoPicture videoPicture() const override;

    bool hasAudioOutput() const;

private:
    void scheduleReport();
    void followStatus();
    void followState();

    Scheduler &m_scheduler;
    std::unique_ptr<MediaEngine> m_engine;
    QString m_source;
    bool m_muted = false;
    std::optional<qint64> m_pendingSeek;
    ScheduledWork m_report;
};
