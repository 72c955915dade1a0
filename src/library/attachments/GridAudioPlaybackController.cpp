/*
 * Runs one media player through three states: idle while the active chip id is null, otherwise
 * playing or paused by m_isPlaying. toggle() moves between them, the player's status signal brings
 * an ended or refused file back to idle, and a repeating timed step refreshes the progress during
 * play. State is updated before changed() goes out, so listeners read the new values.
 */
#include "library/attachments/GridAudioPlaybackController.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/media/MediaPlayer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

void gridAudioWarnUnplayable(const QString &filePath)
{
    qCWarning(lcAttachments).noquote()
        << "audio chip: the file" << filePath << "could not be played";
}

GridAudioPlaybackController::PlayerFactory &gridAudioSharedFactory()
{
    static GridAudioPlaybackController::PlayerFactory factory;
    return factory;
}

} // namespace

GridAudioPlaybackController::GridAudioPlaybackController(Scheduler &scheduler,
                                                         PlayerFactory makePlayer, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_makePlayer(std::move(makePlayer))
{}

GridAudioPlaybackController::~GridAudioPlaybackController()
{
    m_progressWork.cancel();
}

void GridAudioPlaybackController::setSharedPlayerFactory(PlayerFactory makePlayer)
{
    gridAudioSharedFactory() = std::move(makePlayer);
}

// The factory is looked up when a player is needed, not when the controller is made, so it may
// still be set after the first call here, as long as that is before the first load.
GridAudioPlaybackController &GridAudioPlaybackController::shared()
{
    // Parented to the application, so the player goes before Qt Multimedia does.
    static GridAudioPlaybackController *controller = new GridAudioPlaybackController(
        Scheduler::main(),
        [] {
            const PlayerFactory &factory = gridAudioSharedFactory();
            return factory ? factory() : nullptr;
        },
        QCoreApplication::instance());
    return *controller;
}

bool GridAudioPlaybackController::isActive(const QUuid &chipID) const
{
    return !m_activeChipID.isNull() && m_activeChipID == chipID;
}

void GridAudioPlaybackController::toggle(const QUuid &chipID, const QString &filePath)
{
    // An active chip implies a player, because load() sets the id only after makePlayer() has
    // succeeded; m_player is therefore used here without a check.
    if (isActive(chipID)) {
        if (m_isPlaying) {
            m_player->pause();
            m_isPlaying = false;
            m_progressWork.cancel();
            Q_EMIT changed();
            announce(tr("Paused"));
        } else {
            m_player->play();
            m_isPlaying = true;
            scheduleProgress();
            Q_EMIT changed();
            announce(tr("Playing"));
        }
        return;
    }
    // The old chip is stopped before the new file is checked, so toggling a chip with an
    // unreadable file still silences the one that was playing.
    stop(/*silently=*/true);
    // A chip without an identifier could never show or stop what it started.
    const QFileInfo file(filePath);
    if (chipID.isNull() || filePath.isEmpty() || !file.isFile() || !file.isReadable())
        return;
    load(chipID, filePath);
}

void GridAudioPlaybackController::load(const QUuid &chipID, const QString &filePath)
{
    if (!makePlayer())
        return;
    m_player->setSource(filePath);
    // The backend may refuse a file at once (playing it then would report it ready); one it
    // refuses later is stopped when its error comes (followStatus).
    if (m_player->status() == MediaPlayer::Status::invalid) {
        gridAudioWarnUnplayable(filePath);
        // The active id is still null here, so status signals from clearing the source are ignored
        // by followStatus.
        m_player->setSource(QString());
        return;
    }
    m_player->play();
    m_activeChipID = chipID;
    m_isPlaying = true;
    m_progress = 0;
    scheduleProgress();
    Q_EMIT changed();
    announce(tr("Playing"));
}

bool GridAudioPlaybackController::makePlayer()
{
    if (m_player)
        return true;
    if (m_makePlayer)
        m_player = m_makePlayer();
    // A failed attempt is not remembered; the next load asks the factory again.
    if (!m_player)
        return false;
    connect(m_player.get(), &MediaPlayer::statusChanged, this,
            &GridAudioPlaybackController::followStatus);
    return true;
}

void GridAudioPlaybackController::followStatus()
{
    if (m_activeChipID.isNull())
        return;
    switch (m_player->status()) {
    case MediaPlayer::Status::ended:
        stop(/*silently=*/false);
        break;
    case MediaPlayer::Status::invalid:
        // Logged before stop(), which clears the source and with it the path to report.
        gridAudioWarnUnplayable(m_player->source());
        stop(/*silently=*/true);
        break;
    default:
        break;
    }
}

void GridAudioPlaybackController::stop(bool silently)
{
    m_progressWork.cancel();
    const bool wasLoaded = !m_activeChipID.isNull();
    if (!wasLoaded)
        return;
    // The player is emptied but kept, ready for the next chip.
    m_player->pause();
    m_player->setSource(QString());
    m_activeChipID = QUuid();
    m_isPlaying = false;
    m_progress = 0;
    Q_EMIT changed();
    if (!silently)
        announce(tr("Stopped"));
}

void GridAudioPlaybackController::scheduleProgress()
{
    // Each step is scheduled singly, and cancelling the pending one first keeps a second chain
    // from running beside it.
    m_progressWork.cancel();
    m_progressWork = m_scheduler.schedule(Clock::seconds(progressIntervalSeconds), this, [this] {
        // Listeners of changed() may pause or stop the audio during this call, so whether to go on
        // is asked only afterwards.
        updateProgress();
        if (m_isPlaying)
            scheduleProgress();
    });
}

void GridAudioPlaybackController::updateProgress()
{
    if (!m_player || m_activeChipID.isNull())
        return;
    const double position = double(m_player->position());
    const double duration = double(m_player->duration());
    double fraction = 0;
    // A duration that is not known yet, or is zero, counts as no progress rather than a division
    // by zero. Position 30 of 120 gives 0.25, and a position past the end gives 1.
    if (std::isfinite(position) && std::isfinite(duration) && duration > 0)
        fraction = std::clamp(position / duration, 0.0, 1.0);
    if (assignIfChanged(m_progress, fraction))
        Q_EMIT changed();
}

void GridAudioPlaybackController::announce(const QString &text)
{
    qCInfo(lcAttachments).noquote() << "audio chip announces:" << text;
}
