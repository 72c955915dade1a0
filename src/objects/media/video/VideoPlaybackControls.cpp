/*
 * Paints the playback controls over a picture and turns presses on them into calls on the player.
 * It keeps no layout: the caller passes the parts to press and to paint, and both must come from
 * the same geometry for a press to hit what is drawn. A press on the timeline starts a scrub, drag
 * goes on with it and release ends it. The player's signals then bring the new state back as a
 * repaint and as changed().
 */
#include "objects/media/video/VideoPlaybackControls.h"

#include "objects/media/video/FloatingAudioControlsView.h"
#include "platform/media/MediaPlayer.h"
#include "objects/media/video/VideoControlGlyphs.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

// The alpha runs from 0 to 1, unlike the 0 to 255 of the shades built directly in paint.
QColor videoControlsWhite(double alpha)
{
    QColor white(Qt::white);
    white.setAlphaF(float(alpha));
    return white;
}

QRectF videoControlsGlyphSquare(const QRectF &button)
{
    // The side comes from the width alone: a button 50 wide gets a glyph square of 36, centred in
    // it.
    const double side = button.width() * 0.72;
    return {button.center().x() - side / 2, button.center().y() - side / 2, side, side};
}

} // namespace

VideoPlaybackControls::VideoPlaybackControls(QWidget &surface) : m_surface(surface) {}

VideoPlaybackControls::~VideoPlaybackControls()
{
    // QObject would cut these as well, but only after this class's own members are gone, and the
    // repaint lambda works on them.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
}

void VideoPlaybackControls::setPlayer(MediaPlayer *player)
{
    // Without this, setting the same player twice would repaint twice for each signal, and a
    // former player would go on repainting the surface.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_player = player;
    // A scrub begun on the former player must not seek in the new one.
    m_scrubbing = false;
    if (player) {
        const auto repaint = [this] {
            m_surface.update();
            Q_EMIT changed();
        };
        m_connections << connect(player, &MediaPlayer::stateChanged, this, repaint)
                      << connect(player, &MediaPlayer::statusChanged, this, repaint)
                      << connect(player, &MediaPlayer::positionChanged, this, repaint)
                      << connect(player, &MediaPlayer::durationChanged, this, repaint)
                      << connect(player, &MediaPlayer::mutedChanged, this, repaint);
    }
    // Needed for a null player too, since no signal will come to clear the old state from the
    // surface.
    m_surface.update();
}

bool VideoPlaybackControls::isPlaying() const
{
    // The pointer is a QPointer, so a player destroyed elsewhere reads as null and counts as not
    // playing.
    return m_player && m_player->timeControl() != MediaPlayer::TimeControl::paused;
}

bool VideoPlaybackControls::press(const QPointF &point, const VideoViewGeometry::Controls &parts,
                                  const QRectF &centre, bool showsBars)
{
    if (!m_player)
        return false;
    // The centre is tested before the bars, so it works while they are hidden and wins where the
    // two overlap.
    if (centre.contains(point)) {
        m_player->togglePlayback();
        return true;
    }
    if (!showsBars)
        return false;
    if (parts.playButton.contains(point)) {
        m_player->togglePlayback();
    } else if (parts.fullScreenButton.contains(point)) {
        // The press counts as taken even with no callback set.
        if (onFullScreen)
            onFullScreen();
    } else if (parts.muteButton.contains(point)) {
        m_player->setMuted(!m_player->isMuted());
    } else if (parts.timeline.adjusted(0, -6, 0, 6).contains(point) && parts.timeline.width() > 0) {
        // The timeline is kept as it was at the press, so the drag maps against one fixed
        // rectangle. Its width was just tested, which keeps the division in seekToTimeline from
        // being by zero. The press area reaches 6 above and below the line.
        m_scrubTimeline = parts.timeline;
        m_scrubbing = true;
        seekToTimeline(point.x());
    } else {
        return false;
    }
    return true;
}

void VideoPlaybackControls::drag(const QPointF &point)
{
    if (m_scrubbing)
        seekToTimeline(point.x());
}

void VideoPlaybackControls::release()
{
    m_scrubbing = false;
}

void VideoPlaybackControls::seekToTimeline(double x)
{
    // Without a known duration nothing is sought, but the scrub stays on, so a later drag can seek
    // once there is one.
    if (!m_player || !m_player->hasMedia() || m_player->duration() <= 0)
        return;
    // With the timeline at 100 and 200 wide, x 150 gives 0.25, which in a medium of 60000 ms seeks
    // to 15000. An x beyond either end stops at 0 or 1.
    const double fraction =
        std::clamp((x - m_scrubTimeline.left()) / m_scrubTimeline.width(), 0.0, 1.0);
    // A NaN passes through clamp, and rounding it to an integer has no defined result.
    if (std::isfinite(fraction))
        m_player->setPosition(qint64(std::llround(fraction * double(m_player->duration()))));
}

void VideoPlaybackControls::paint(QPainter &painter, const VideoViewGeometry::Controls &parts,
                                  bool showsBars, bool showsCentreButton, bool inFullScreen) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn ahead of the test for the bars, so the middle button can show without them.
    if (showsCentreButton && !parts.centreButton.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 115));
        painter.drawEllipse(parts.centreButton);
        VideoControlGlyphs::drawPlay(painter, videoControlsGlyphSquare(parts.centreButton),
                                     videoControlsWhite(0.95));
    }
    if (!showsBars) {
        // This early way out needs its own restore to match the save above.
        painter.restore();
        return;
    }
    // The shade darkens towards the picture's lower edge and the top one towards the upper edge,
    // so white glyphs stand out on bright pictures.
    QLinearGradient shade(parts.bar.topLeft(), parts.bar.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(parts.bar, shade);
    QLinearGradient topShade(parts.topStrip.topLeft(), parts.topStrip.bottomLeft());
    topShade.setColorAt(0, QColor(0, 0, 0, 90));
    topShade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(parts.topStrip, topShade);
    const QColor ink = videoControlsWhite(0.95);
    // The glyph shows what a press will do, so a playing medium shows pause.
    if (isPlaying())
        VideoControlGlyphs::drawPause(painter, videoControlsGlyphSquare(parts.playButton), ink);
    else
        VideoControlGlyphs::drawPlay(painter, videoControlsGlyphSquare(parts.playButton), ink);
    VideoControlGlyphs::drawFullScreen(painter, videoControlsGlyphSquare(parts.fullScreenButton),
                                       ink, inFullScreen);
    VideoControlGlyphs::drawSpeaker(painter, videoControlsGlyphSquare(parts.muteButton), ink,
                                    m_player && m_player->isMuted());

    const qint64 position = m_player ? m_player->position() : 0;
    const qint64 duration = m_player ? m_player->duration() : 0;
    if (parts.showsTimes) {
        painter.setFont(Fonts::system(10, QFont::Medium));
        painter.setPen(ink);
        // Times are in milliseconds and the formatter is given seconds: 75500 goes in as 75.5.
        painter.drawText(parts.elapsedLabel, Qt::AlignCenter,
                         FloatingAudioControlsView::formatAudioTime(double(position) / 1000));
        painter.drawText(parts.durationLabel, Qt::AlignCenter,
                         FloatingAudioControlsView::formatAudioTime(double(duration) / 1000));
    }
    if (parts.timeline.width() > 0) {
        const QRectF track(parts.timeline.left(), parts.timeline.center().y() - 2,
                           parts.timeline.width(), 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(videoControlsWhite(0.35));
        painter.drawRoundedRect(track, 2, 2);
        // An unknown duration leaves the knob at the start, and a position past the end stops at
        // 1. At 30 s of 120 s on a track 200 wide, the played part is 50 wide and the knob sits at
        // its right end.
        const double fraction =
            duration > 0 ? std::clamp(double(position) / double(duration), 0.0, 1.0) : 0.0;
        QRectF played = track;
        played.setWidth(track.width() * fraction);
        painter.setBrush(ink);
        painter.drawRoundedRect(played, 2, 2);
        painter.drawEllipse(QPointF(played.right(), track.center().y()), 5, 5);
    }
    painter.restore();
}
