#pragma once

#include "platform/media/MediaPlayback.h"
#include "platform/media/VideoPicture.h"

#include <QtCore/qglobal.h>

class QString;

// The playback of one media file inside the media module (libmirvo_media, over Qt Multimedia),
// which QtMediaPlayer drives: it reports through plain callbacks, so no Qt Multimedia type and
// no signal crosses into the program. Times are milliseconds. Main thread only.
class MediaEngine
{
public:
    // Each runs on the main thread when its value changed.
    struct Events
    {
        std::function<void()> durationChanged;
        std::function<void()> statusChanged;
        std::function<void()> errorChanged;
        std::function<void()> stateChanged;
        std::function<void()> pictureChanged;
    };

    virtual ~MediaEngine() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    // Negative while not known.
    virtual qint64 duration() const = 0;
    virtual MediaPlayback::State state() const = 0;
    // Invalid once the file failed, whatever its loading says.
    virtual MediaPlayback::Status status() const = 0;
    // An empty path lets go of the file; the picture goes with it.
    virtual void setSource(const QString &path) = 0;
    // Kept for an audio output that comes later.
    virtual void setMuted(bool muted) = 0;
    // Sound goes out only while the machine has an audio device.
    virtual bool hasAudioOutput() const = 0;
    virtual VideoPicture picture() const = 0;
};
