#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class FloatingAudioIconButton;
class FloatingAudioScrubber;
class MediaPlayer;
class QLabel;

// The player bar of an audio object: play/pause at the left, the elapsed time, a thin
// timeline, the duration and a 15-second skip at the right, on a capsule tinted to the note.
// It drives the player its video view owns and never makes or releases one. Presses on its
// background belong to the object below (hitTarget answers none there).
class FloatingAudioControlsView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 skipMilliseconds = 15'000;

    explicit FloatingAudioControlsView(QWidget *parent = nullptr);
    ~FloatingAudioControlsView() override;

    // Binds the bar to a player, or unbinds it (labels "00:00", timeline at the start).
    void attachPlayer(MediaPlayer *player);
    MediaPlayer *player() const;

    void togglePlayback();
    void skipForward();
    // Seeks to the timeline's fraction of the duration; nothing while the length is unknown.
    void scrub();

    // The bar's control that takes a press at a point of the bar's own coordinates; none on
    // its background.
    QWidget *hitTarget(const QPointF &point) const;
    // Recomputes the colours from the note the bar sits in.
    void applyColors();

    FloatingAudioIconButton *playButton() const { return m_playButton; }
    FloatingAudioIconButton *forwardButton() const { return m_forwardButton; }
    QLabel *currentTimeLabel() const { return m_currentTimeLabel; }
    QLabel *durationLabel() const { return m_durationLabel; }
    FloatingAudioScrubber *scrubber() const { return m_scrubber; }

    // Whole seconds, rounded half away from zero, as "MM:SS" with minutes not limited to two
    // digits; a time that is not finite or below zero shows "00:00", a huge one is held.
    static QString formatAudioTime(double seconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Colors
    {
        Rgb text;
        Rgb background;
        Rgb border;
        Rgb innerHighlight;
        Rgb control;
    };
    Colors colors() const;
    void layoutControls();
    void showPosition(qint64 milliseconds);
    void showDuration();
    void showPlaybackState();

    FloatingAudioIconButton *m_playButton;
    QLabel *m_currentTimeLabel;
    QLabel *m_durationLabel;
    FloatingAudioScrubber *m_scrubber;
    FloatingAudioIconButton *m_forwardButton;
    QPointer<MediaPlayer> m_player;
    QList<QMetaObject::Connection> m_playerConnections;
    std::optional<bool> m_lastAnnouncedPlaying;
};
