/*
 * Wraps one QMediaPlayer and translates its states, errors and times into the MediaPlayer terms.
 * Playback changes start or stop a repeating position report, which reschedules itself while the
 * player runs. State and status are read from the player on each call, so no copy can fall out of
 * step.
 */
#include "objects/media/QtMediaPlayer.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaPlayer>
#include <chrono>

QtMediaPlayer::QtMediaPlayer(const QString &filePath, Scheduler &scheduler, QObject *parent)
    : MediaPlayer(parent), m_scheduler(scheduler), m_player(new QMediaPlayer(this))
{
    // Checked once, at construction: a player made without a device stays silent even if one is
    // connected later.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayer::statusChanged);
    // A file that cannot be read may stay "loading" on this backend: its error says more.
    connect(m_player, &QMediaPlayer::errorChanged, this, &MediaPlayer::statusChanged);
    // Starting begins the reports and any other state cancels them. The position is sent once more
    // in both cases, so views show the exact place where playback paused or stopped.
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
        if (state() == State::playing)
            scheduleReport();
        else
            m_report.cancel();
        Q_EMIT stateChanged();
        Q_EMIT positionChanged(position());
    });
    // Set after the connections, so signals raised while the file loads are not missed.
    m_player->setSource(QUrl::fromLocalFile(filePath));
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_report.cancel();
}

// The pending check keeps a single chain of reports; without it, repeated starts could each add
// their own.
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

// A negative target becomes 0. The position is reported at once because no timed report runs while
// paused.
void QtMediaPlayer::setPosition(qint64 milliseconds)
{
    m_player->setPosition(std::max<qint64>(milliseconds, 0));
    Q_EMIT positionChanged(position());
}

qint64 QtMediaPlayer::position() const
{
    return m_player->position();
}

qint64 QtMediaPlayer::duration() const
{
    return std::max<qint64>(m_player->duration(), 0);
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
    // The error is tested first and outweighs the media status, so a failed file still marked as
    // loading counts as invalid and not as waiting.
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
