#pragma once

#include <QtCore/QObject>

// Playback of one media file, as the views of video and audio objects drive it. Times are
// milliseconds; a duration of 0 means the length is not known (a stream, or not loaded yet).
// Main thread only.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    enum class State { stopped, playing, paused };
    enum class Status { noMedia, loading, ready, buffering, stalled, ended, invalid };
    // What the play button shows: playing, waiting for data while playing, or not playing.
    enum class TimeControl { paused, waiting, playing };

    using QObject::QObject;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual State state() const = 0;
    virtual Status status() const = 0;

    TimeControl timeControl() const
    {
        if (state() != State::playing)
            return TimeControl::paused;
        const Status now = status();
        return now == Status::loading || now == Status::buffering || now == Status::stalled
                   ? TimeControl::waiting
                   : TimeControl::playing;
    }
    // A file is loaded (or loading): seeking has something to act on.
    bool hasMedia() const { return status() != Status::noMedia && status() != Status::invalid; }

Q_SIGNALS:
    // While playing, about every 100 ms, and after each seek.
    void positionChanged(qint64 milliseconds);
    void durationChanged(qint64 milliseconds);
    void stateChanged();
    void statusChanged();
};
