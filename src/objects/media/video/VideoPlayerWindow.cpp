/*
 * Shows a video in a window of its own, windowed or full screen, with the owner view's player and
 * frames. Its controls are a second set on that same player, so playing, seeking or muting here
 * acts on the owner's playback too. Painting and presses work out the controls from the same
 * picture rectangle. The owner may go first, so it is tested before use after construction.
 */
#include "objects/media/video/VideoPlayerWindow.h"

#include "objects/media/video/FloatingVideoView.h"
#include "platform/media/MediaPlayer.h"
#include "objects/media/video/VideoPlaybackControls.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace {

// The preview window's share of the screen it opens on.
constexpr double playerWindowScreenShare = 0.7;

} // namespace

VideoPlayerWindow::VideoPlayerWindow(FloatingVideoView &owner)
    : QWidget(nullptr, Qt::Window), m_owner(&owner),
      m_controls(std::make_unique<VideoPlaybackControls>(*this))
{
    // Closing deletes the window, so it has to be made with new, and whoever keeps a pointer must
    // drop it on closed().
    setAttribute(Qt::WA_DeleteOnClose);
    // Moves now arrive with no button down as well; the controls ignore them unless a scrub is on.
    setMouseTracking(true);
    setWindowTitle(owner.record().filename);
    m_controls->setPlayer(owner.player());
    // Qt defers the deletion on close, so the press that calls this can still return through
    // m_controls.
    m_controls->onFullScreen = [this] {
        close();
    };
    // The owner's picture changes arrive as its own repaints: this window follows its frames.
    connect(&owner.controls(), &VideoPlaybackControls::changed, this,
            qOverload<>(&QWidget::update));
    // The controls' signal covers state and time but not new pictures, which need this connection.
    if (MediaPlayer *player = owner.player())
        connect(player, &MediaPlayer::videoPictureChanged, this, qOverload<>(&QWidget::update));
}

// Defined here, where VideoPlaybackControls is a complete type, as its unique_ptr needs.
VideoPlayerWindow::~VideoPlayerWindow() = default;

void VideoPlayerWindow::present(bool fullScreen)
{
    m_fullScreen = fullScreen;
    if (fullScreen) {
        showFullScreen();
    } else {
        const QScreen *screen =
            m_owner ? m_owner->window()->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
        // At least 1 on each side, since both are divided by below. Without an owner the shape is
        // 16 by 9.
        const double width = m_owner ? std::max(1.0, m_owner->naturalWidth()) : 16;
        const double height = m_owner ? std::max(1.0, m_owner->naturalHeight()) : 9;
        // A 1920 by 1080 video on an available 1440 by 900 gets min(0.525, 0.583, 1), so about
        // 1008 by 567. The 1.0 keeps a small video from being scaled up.
        const double scale = std::min({available.width() * playerWindowScreenShare / width,
                                       available.height() * playerWindowScreenShare / height, 1.0});
        // The minimum applies to each side after scaling, so a 100 by 100 video opens at 320 by
        // 180.
        const QSize size(std::max(320, int(width * scale)), std::max(180, int(height * scale)));
        setGeometry(QRect(available.center() - QPoint(size.width() / 2, size.height() / 2), size));
        showNormal();
    }
    raise();
    activateWindow();
}

QRectF VideoPlayerWindow::pictureRect() const
{
    return QRectF(rect());
}

void VideoPlayerWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // With the owner gone the window stays plain black, without controls.
    if (!m_owner)
        return;
    const QRectF picture = pictureRect();
    m_owner->frames().paint(painter, picture);
    const QRectF centre = VideoViewGeometry::centerPassThroughRect(picture);
    // The bars are always shown here, and the middle button whenever nothing plays.
    m_controls->paint(painter, VideoViewGeometry::controls(picture, centre), true,
                      !m_controls->isPlaying(), m_fullScreen);
}

void VideoPlayerWindow::mousePressEvent(QMouseEvent *event)
{
    const QRectF picture = pictureRect();
    const QRectF centre = VideoViewGeometry::centerPassThroughRect(picture);
    if (event->button() == Qt::LeftButton)
        m_controls->press(event->position(), VideoViewGeometry::controls(picture, centre), centre,
                          true);
}

void VideoPlayerWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_controls->drag(event->position());
}

void VideoPlayerWindow::mouseReleaseEvent(QMouseEvent *)
{
    m_controls->release();
}

void VideoPlayerWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_Space) {
        // The player may be null by now, and space then does nothing.
        if (MediaPlayer *player = m_controls->player())
            player->togglePlayback();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void VideoPlayerWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Hidden before the signal, so receivers of closed() find the window already off the screen.
    hide();
    Q_EMIT closed();
}
