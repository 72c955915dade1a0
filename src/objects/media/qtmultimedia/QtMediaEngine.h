#pragma once

#include "objects/media/video/MediaEngine.h"

#include <QtCore/QObject>
#include <QtMultimedia/QVideoFrame>

class QAudioOutput;
class QMediaDevices;
class QMediaPlayer;
class QVideoSink;

// MediaEngine over QMediaPlayer on the FFmpeg backend, in the media module (MediaModule). A
// player made to show a picture takes its frames from a QVideoSink. Sound goes out only while
// the machine has an audio device (the backend crashes with an output and no device).
class QtMediaEngine final : public QObject, public MediaEngine
{
public:
    QtMediaEngine(bool showsPicture, Events events);

    void play() override;
    void pause() override;
    void setPosition(qint64 milliseconds) override;
    qint64 position() const override;
    qint64 duration() const override;
    MediaPlayback::State state() const override;
    MediaPlayback::Status status() const override;
    void setSource(const QString &path) override;
    void setMuted(bool muted) override;
    bool hasAudioOutput() const override { return m_audio != nullptr; }
    VideoPicture picture() const override;

private:
    void followAudioDevices();

    Events m_events;
    QMediaPlayer *m_player;
    QMediaDevices *m_devices;
    QAudioOutput *m_audio = nullptr;
    QVideoSink *m_sink = nullptr;
    QVideoFrame m_frame;
    bool m_muted = false;
};
