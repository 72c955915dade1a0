#pragma once

#include "objects/media/video/VideoViewGeometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class MediaPlayer;
class QPainter;
class QWidget;

// The controls a video's picture carries, wherever it is drawn (in the note, full screen or
// in its preview window): play and pause, the time, the timeline, full screen, mute and the
// play button in the middle. They drive the player of the view that owns it and never make or
// release one; `surface` is redrawn whenever what they show changes.
class VideoPlaybackControls final : public QObject
{
    Q_OBJECT

public:
    explicit VideoPlaybackControls(QWidget &surface);
    ~VideoPlaybackControls() override;

    void setPlayer(MediaPlayer *player);
    MediaPlayer *player() const { return m_player; }
    // Waiting for data counts as playing.
    bool isPlaying() const;

    // A press on the controls: true when one of them took it. A press on the timeline seeks
    // there and keeps the rest of the press; one on the middle button (or anywhere in the
    // middle of the picture) plays or pauses.
    bool press(const QPointF &point, const VideoViewGeometry::Controls &parts, const QRectF &centre,
               bool showsBars);
    void drag(const QPointF &point);
    void release();
    bool isScrubbing() const { return m_scrubbing; }

    // Asked for by the full-screen button.
    std::function<void()> onFullScreen;

    void paint(QPainter &painter, const VideoViewGeometry::Controls &parts, bool showsBars,
               bool showsCentreButton, bool inFullScreen) const;

Q_SIGNALS:
    // Playing, paused, muted or the time moved.
    void changed();

private:
    void seekToTimeline(double x);

    QWidget &m_surface;
    QPointer<MediaPlayer> m_player;
    QList<QMetaObject::Connection> m_connections;
    QRectF m_scrubTimeline;
    bool m_scrubbing = false;
};
