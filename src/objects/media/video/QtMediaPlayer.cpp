/*
 * Passes playback commands to a media engine and turns the engine's callbacks into signals. A seek
 * made while the file loads waits in m_pendingSeek and reaches the engine once the status is
 * ready. During playback, position reports form a chain in which each scheduled report books the
 * next, and leaving the playing state cancels it.
 */
#include "objects/media/video/QtMediaPlayer.h"

#include "model/values/AssignIfChanged.h"
#include "objects/media/MediaModule.h"
#include "platform/time/Scheduler.h"

#include <chrono>

QtMediaPlayer::QtMediaPlayer(const QString &filePath, bool showsPicture, Scheduler &scheduler,
                             QObject *parent)
    : MediaPlayer(parent), m_scheduler(scheduler)
{
    MediaEngine::Events events;
    events.durationChanged = [this] { Q_EMIT durationChanged(m_engine->duration()); };
    events.statusChanged = [this] { followStatus(); };
    // A file that cannot be read may stay "loading" on this backend: its error says more.
    events.errorChanged = [this] { Q_EMIT statusChanged(); };
    events.stateChanged = [this] { followState(); };
    events.pictureChanged = [this] { Q_EMIT videoPictureChanged(); };
    m_engine = MediaModule::createEngine(showsPicture, std::move(events));
    // This comes after the assignment because the handlers above go through m_engine, which is
    // null until then.
    setSource(filePath);
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_report.cancel();
}

void QtMediaPlayer::followState()
{
    if (state() == State::playing)
        scheduleReport();
    else
        m_report.cancel();
    Q_EMIT stateChanged();
    Q_EMIT positionChanged(position());
}

void QtMediaPlayer::followStatus()
{
    if (m_pendingSeek && status() == Status::ready) {
        // The exchange empties the pending seek before the engine moves, so position() reads the
        // engine again and a status change raised during the call cannot seek twice.
        m_engine->setPosition(*std::exchange(m_pendingSeek, std::nullopt));
        Q_EMIT positionChanged(position());
    }
    Q_EMIT statusChanged();
}

void QtMediaPlayer::scheduleReport()
{
    // A report already booked is kept, so repeated state changes do not start a second chain.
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
    m_engine->play();
}

void QtMediaPlayer::pause()
{
    m_engine->pause();
}

void QtMediaPlayer::setPosition(qint64 milliseconds)
{
    const qint64 target = std::max<qint64>(milliseconds, 0);
    if (status() == Status::loading) {
        // A later seek replaces an earlier one, and the position signal waits for followStatus().
        m_pendingSeek = target;
        return;
    }
    m_engine->setPosition(target);
    Q_EMIT positionChanged(position());
}

qint64 QtMediaPlayer::position() const
{
    // After setPosition(5000) during loading this already answers 5000.
    return m_pendingSeek.value_or(m_engine->position());
}

qint64 QtMediaPlayer::duration() const
{
    return std::max<qint64>(m_engine->duration(), 0);
}

void QtMediaPlayer::setSource(const QString &path)
{
    m_source = path;
    // A seek meant for the previous file must not land in the new one.
    m_pendingSeek.reset();
    m_engine->setSource(path);
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (!assignIfChanged(m_muted, muted))
        return;
    m_engine->setMuted(muted);
    Q_EMIT mutedChanged();
}

VideoPicture QtMediaPlayer::videoPicture() const
{
    return m_engine->picture();
}

bool QtMediaPlayer::hasAudioOutput() const
{
    return m_engine->hasAudioOutput();
}

MediaPlayer::State QtMediaPlayer::state() const
{
    return m_engine->state();
}

MediaPlayer::Status QtMediaPlayer::status() const
{
    return m_engine->status();
}
