#pragma once

#include "objects/media/MediaPlayer.h"
#include "platform/time/ScheduledWork.h"

class QAudioOutput;
class QMediaPlayer;
class Scheduler;

// MediaPlayer over QMediaPlayer on the FFmpeg backend. Sound goes out only where the machine
// has an audio device (the backend crashes with an output and no device). While playing, the
// position is reported every 100 ms through the scheduler.
class QtMediaPlayer final : public MediaPlayer
{
    Q_OBJECT

public:
    static constexpr int positionReportMilliseconds = 100;

    QtMediaPlayer(const QString &filePath, Scheduler &scheduler, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void play() override;
    void pause() override;
    void setPosition(qint64 milliseconds) override;
    qint64 position() const override;
    qint64 duration() const override;
    State state() const override;
    Status status() const override;

private:
    void scheduleReport();

    Scheduler &m_scheduler;
    QMediaPlayer *m_player;
    QAudioOutput *m_audio = nullptr;
    ScheduledWork m_report;
};
