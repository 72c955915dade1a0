#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class MediaPlayer;

// The fan's one inline video: at most one embedded video plays (or waits paused in place)
// across all its cards. A card's video mini asks for the player of its own video. Players are
// made by the factory the owner gives, one per video started; a halted player is never reused.
// Main thread only.
class FanVideoPlaybackController : public QObject
{
    Q_OBJECT

public:
    // Makes a player without a parent: the controller alone decides when it goes.
    using PlayerFactory = std::function<std::shared_ptr<MediaPlayer>(const QString &filePath)>;

    struct ActivePlayback
    {
        QUuid noteID;
        QUuid objectID;
        QString filePath;
        std::shared_ptr<MediaPlayer> player;
    };

    explicit FanVideoPlaybackController(PlayerFactory makePlayer, QObject *parent = nullptr);
    ~FanVideoPlaybackController() override;

    const std::optional<ActivePlayback> &active() const { return m_active; }
    // The active player when it shows this note's object; none otherwise.
    MediaPlayer *player(const QUuid &noteID, const QUuid &objectID) const;
    // Resumes the same object's player (the path is not compared); otherwise halts the current
    // one and starts a new player on the file.
    void play(const QUuid &noteID, const QUuid &objectID, const QString &filePath);
    // Pauses the active player and lets go of its file; `active` stays.
    void haltPlayer();
    // Halts the player and forgets it; nothing when none is active.
    void stop();

Q_SIGNALS:
    void activeChanged();

private:
    PlayerFactory m_makePlayer;
    std::optional<ActivePlayback> m_active;
};
