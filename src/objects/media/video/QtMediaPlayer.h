#pragma once

#include "objects/media/video/MediaPlayer.h"
#include "platform/time/ScheduledWork.h"

#include <optional>

class QAudioOutput;
class QMediaDevices;
class QMediaPlayer;
class QVideoSink;
class Scheduler;

// MediaPlayer over QMediaPlayer on the FFmpeg backend. A player made to show a picture hands
// its frames out through a QVideoSink, which the view paints. Sound goes out only while the
// machine has an audio device (the backend crashes with an output and no device). While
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
    QVideoFrame videoFrame() const override { return m_frame; }

    bool hasAudioOutput() const { return m_audio != nullptr; }

private:
    void scheduleReport();
    void followAudioDevices();
    void mediaStatusChanged();

    Scheduler &m_scheduler;
    QMediaPlayer *m_player;
    QMediaDevices *m_devices;
    QAudioOutput *m_audio = nullptr;
    QVideoSink *m_sink = nullptr;
    QVideoFrame m_frame;
    QString m_source;
    bool m_muted = false;
    std::optional<qint64> m_pendingSeek;
    ScheduledWork m_report;
};
