#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>

class MediaPlayer;
class Scheduler;

// Plays the audio of a card's chip where it is, one chip at a time: the application keeps one
// controller and one player for all chips. A toggle of the loaded chip pauses or resumes it; a
// toggle of another chip silently stops the first and starts the new one from the beginning.
// While playing, the played fraction is read every 0.05 s. State changes are announced
// ("Playing", "Paused", "Stopped") in the log. An item that ends returns the controller to idle
// with "Stopped"; one that fails to load returns it to idle silently, so no chip stays active
// over a file that never plays. Main thread only.
class GridAudioPlaybackController final : public QObject
{
    Q_OBJECT

public:
    static constexpr double progressIntervalSeconds = 0.05;
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;

    // The player is made on the first load and kept for the controller's life; a factory that
    // is empty or makes none leaves every chip idle.
    GridAudioPlaybackController(Scheduler &scheduler, PlayerFactory makePlayer,
                                QObject *parent = nullptr);
    ~GridAudioPlaybackController() override;

    // The application's controller, made on first use with the factory the application gave
    // (its players belong to the media objects, which the library does not reach).
    static GridAudioPlaybackController &shared();
    static void setSharedPlayerFactory(PlayerFactory makePlayer);

    // Starts the chip's audio file, or pauses or resumes it when it is the loaded one (the path
    // is then not looked at). An unreadable file or a null identifier leaves it idle.
    void toggle(const QUuid &chipID, const QString &filePath);
    // Unloads whatever is loaded; announces "Stopped" when something was and `silently` is
    // false. Idle, it changes nothing.
    void stop(bool silently = false);

    // The chip whose audio is loaded; null when idle.
    QUuid activeChipID() const { return m_activeChipID; }
    bool isActive(const QUuid &chipID) const;
    bool isPlaying() const { return m_isPlaying; }
    // The played fraction of the loaded audio, 0...1.
    double progress() const { return m_progress; }

Q_SIGNALS:
    // The active chip, the playing state or the progress changed.
    void changed();

private:
    void load(const QUuid &chipID, const QString &filePath);
    // The one player, made on first need; false when the factory gives none.
    bool makePlayer();
    void followStatus();
    void scheduleProgress();
    void updateProgress();
    void announce(const QString &text);

    Scheduler &m_scheduler;
    PlayerFactory m_makePlayer;
    std::unique_ptr<MediaPlayer> m_player;
    QUuid m_activeChipID;
    bool m_isPlaying = false;
    double m_progress = 0;
    ScheduledWork m_progressWork;
};
