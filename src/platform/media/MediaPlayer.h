#pragma once

#include "platform/media/MediaPlayback.h"
#include "platform/media/VideoPicture.h"

#include <QtCore/QObject>

// Playback of one media file, as the views of video and audio objects drive it. Times are
// milliseconds; a duration of 0 means the length is not known (a stream, or not loaded yet).
// Main thread only.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    using State = MediaPlayback::State;
    using Status = MediaPlayback::Status;
    // What the play button shows: playing, waiting for data while playing, or not playing.
    enum class TimeControl { paused, waiting, playing };
    // Within this of the end, play starts again from the beginning.
    static constexpr qint64 restartWindowMilliseconds = 100;

    using QObject::QObject;

    virtual void play() = 0;
    virtual void pause() = 0;
    // A seek asked for before the file has loaded lands once it has.
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual State state() const = 0;
    virtual Status status() const = 0;
    // The file played; an empty path lets go of the file and keeps the player.
    virtual void setSource(const QString &path) = 0;
    virtual QString source() const = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    // The newest picture of a player made to show one; empty otherwise.
    virtual VideoPicture videoPicture() const { return {}; }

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

    // The play button: pauses while playing or waiting; otherwise plays, from the beginning
    // when the end was reached (the backend reports no end of a seek, so playing right after
    // one starts at the beginning).
    void togglePlayback()
    {
        if (timeControl() != TimeControl::paused) {
            pause();
            return;
        }
        const qint64 length = duration();
        if (hasMedia() && length > 0 && position() >= length - restartWindowMilliseconds)
            setPosition(0);
        play();
    }

Q_SIGNALS:
    // While playing, about every 100 ms, and after each seek.
    void positionChanged(qint64 milliseconds);
    void durationChanged(qint64 milliseconds);
    void stateChanged();
    void statusChanged();
    void mutedChanged();
    void videoPictureChanged();
};
