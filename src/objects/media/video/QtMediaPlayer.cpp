#include "objects/media/video/QtMediaPlayer.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoSink>
#include <chrono>

QtMediaPlayer::QtMediaPlayer(const QString &filePath, bool showsPicture, Scheduler &scheduler,
                             QObject *parent)
    : MediaPlayer(parent), m_scheduler(scheduler), m_player(new QMediaPlayer(this)),
      m_devices(new QMediaDevices(this))
{
    followAudioDevices();
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this,
            &QtMediaPlayer::followAudioDevices);
    if (showsPicture) {
        m_sink = new QVideoSink(this);
        m_player->setVideoSink(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            m_frame = frame;
            Q_EMIT videoFrameChanged();
        });
    }
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::mediaStatusChanged);
    // A file that cannot be read may stay "loading" on this backend: its error says more.
    connect(m_player, &QMediaPlayer::errorChanged, this, &MediaPlayer::statusChanged);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
        if (state() == State::playing)
            scheduleReport();
        else
            m_report.cancel();
        Q_EMIT stateChanged();
        Q_EMIT positionChanged(position());
    });
    setSource(filePath);
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_report.cancel();
}

void QtMediaPlayer::followAudioDevices()
{
    const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    if (hasDevice && !m_audio) {
        m_audio = new QAudioOutput(this);
        m_audio->setMuted(m_muted);
        m_player->setAudioOutput(m_audio);
    } else if (!hasDevice && m_audio) {
        m_player->setAudioOutput(nullptr);
        delete std::exchange(m_audio, nullptr);
    }
}

void QtMediaPlayer::mediaStatusChanged()
{
    if (m_pendingSeek && (m_player->mediaStatus() == QMediaPlayer::LoadedMedia ||
                          m_player->mediaStatus() == QMediaPlayer::BufferedMedia)) {
        m_player->setPosition(*std::exchange(m_pendingSeek, std::nullopt));
        Q_EMIT positionChanged(position());
    }
    Q_EMIT statusChanged();
}

void QtMediaPlayer::scheduleReport()
{
    if (m_report.isPending())
        return;
    m_report =
        m_scheduler.schedule(std::chrono::milliseconds(positionReportMilliseconds), this, [this] {
            Q_EMIT positionChanged(position());
            if (state() == State::playing)
                scheduleReport();
        });
}

void QtMediaPlayer::play()
{
    m_player->play();
}

void QtMediaPlayer::pause()
{
    m_player->pause();
}

void QtMediaPlayer::setPosition(qint64 milliseconds)
{
    const qint64 target = std::max<qint64>(milliseconds, 0);
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        m_pendingSeek = target;
        return;
    }
    m_player->setPosition(target);
    Q_EMIT positionChanged(position());
}

qint64 QtMediaPlayer::position() const
{
    return m_pendingSeek.value_or(m_player->position());
}

qint64 QtMediaPlayer::duration() const
{
    return std::max<qint64>(m_player->duration(), 0);
}

void QtMediaPlayer::setSource(const QString &path)
{
    m_source = path;
    m_pendingSeek.reset();
    m_frame = {};
    m_player->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    if (m_audio)
        m_audio->setMuted(muted);
    Q_EMIT mutedChanged();
}

MediaPlayer::State QtMediaPlayer::state() const
{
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

MediaPlayer::Status QtMediaPlayer::status() const
{
    if (m_player->error() != QMediaPlayer::NoError)
        return Status::invalid;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
        return Status::noMedia;
    case QMediaPlayer::LoadingMedia:
        return Status::loading;
    case QMediaPlayer::LoadedMedia:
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
