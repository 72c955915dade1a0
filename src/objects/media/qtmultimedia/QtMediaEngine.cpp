/*
 * Drives a QMediaPlayer and presents it through the MediaEngine interface. Commands pass straight
 * to the player, its signals become events without arguments, and the listener then asks state(),
 * status(), position() or picture() for the current values. The latest video frame is kept in
 * m_frame for picture(). The audio output comes and goes with the machine's devices, so the mute
 * setting is stored apart from it.
 */
#include "objects/media/qtmultimedia/QtMediaEngine.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoSink>

QtMediaEngine::QtMediaEngine(bool showsPicture, Events events)
    : m_events(std::move(events)), m_player(new QMediaPlayer(this)),
      m_devices(new QMediaDevices(this))
{
    // Called once by hand, because the signal connected below reports only later changes.
    followAudioDevices();
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this,
            &QtMediaEngine::followAudioDevices);
    // Without a sink no frame ever arrives, so picture() stays empty for a player made for sound
    // alone.
    if (showsPicture) {
        m_sink = new QVideoSink(this);
        m_player->setVideoSink(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            // Stored before the event, so a listener that calls picture() from it gets the new
            // frame.
            m_frame = frame;
            m_events.pictureChanged();
        });
    }
    connect(m_player, &QMediaPlayer::durationChanged, this, [this] { m_events.durationChanged(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this] { m_events.statusChanged(); });
    connect(m_player, &QMediaPlayer::errorChanged, this, [this] { m_events.errorChanged(); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this] { m_events.stateChanged(); });
}

void QtMediaEngine::followAudioDevices()
{
    const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    // Only the step between no device and some device matters here; a further device changes
    // nothing while an output exists.
    if (hasDevice && !m_audio) {
        m_audio = new QAudioOutput(this);
        // The output may be made long after setMuted() was called, so it takes over the remembered
        // setting before the player uses it.
        m_audio->setMuted(m_muted);
        m_player->setAudioOutput(m_audio);
    } else if (!hasDevice && m_audio) {
        // Detached before it is deleted, so the player lets go of the output first. The exchange
        // clears m_audio, which makes hasAudioOutput() false and lets a returning device create a
        // new output.
        m_player->setAudioOutput(nullptr);
        delete std::exchange(m_audio, nullptr);
    }
}

void QtMediaEngine::play()
{
    m_player->play();
}

void QtMediaEngine::pause()
{
    m_player->pause();
}

void QtMediaEngine::setPosition(qint64 milliseconds)
{
    m_player->setPosition(milliseconds);
}

qint64 QtMediaEngine::position() const
{
    return m_player->position();
}

qint64 QtMediaEngine::duration() const
{
    return m_player->duration();
}

void QtMediaEngine::setSource(const QString &path)
{
    // Drops the previous source's frame, so its picture is not offered for the new one.
    m_frame = {};
    m_player->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void QtMediaEngine::setMuted(bool muted)
{
    m_muted = muted;
    if (m_audio)
        m_audio->setMuted(muted);
}

VideoPicture QtMediaEngine::picture() const
{
    if (!m_frame.isValid())
        return {};
    // The conversion to an image is put off until the caller runs it. The closure holds its own
    // handle on the frame and so still works after m_frame has moved on.
    return [frame = m_frame] { return frame.toImage(); };
}

MediaPlayback::State QtMediaEngine::state() const
{
    using State = MediaPlayback::State;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::playing;
    case QMediaPlayer::PausedState:
        return State::paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::stopped;
}

MediaPlayback::Status QtMediaEngine::status() const
{
    using Status = MediaPlayback::Status;
    // An error outranks the media status, which may still name an earlier stage such as loaded.
    if (m_player->error() != QMediaPlayer::NoError)
        return Status::invalid;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
        return Status::noMedia;
    case QMediaPlayer::LoadingMedia:
        return Status::loading;
    case QMediaPlayer::LoadedMedia:
    // Loaded is already enough for ready; a full buffer is not told apart from it.
    case QMediaPlayer::BufferedMedia:
        return Status::ready;
    case QMediaPlayer::BufferingMedia:
        return Status::buffering;
    case QMediaPlayer::StalledMedia:
        return Status::stalled;
    case QMediaPlayer::EndOfMedia:
        return Status::ended;
    case QMediaPlayer::InvalidMedia:
        break;
    }
    return Status::invalid;
}

// The module's entry point (MediaModule).
extern "C" MediaEngine *mirvoCreateMediaEngine(bool showsPicture, MediaEngine::Events events)
{
    // Created without a parent, so whoever receives the pointer has to delete it; the player, sink
    // and audio objects go with it as its children.
    return new QtMediaEngine(showsPicture, std::move(events));
}
