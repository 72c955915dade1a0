#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <memory>

class FloatingVideoView;
class VideoPlaybackControls;

// A video object's picture on its own top-level window, full screen or as the object's
// preview: it paints the frames of the view's own player under the same controls, so playback
// goes on where it was. Escape or the full-screen button closes it; the view then counts as
// hidden or seen by its note again.
class VideoPlayerWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPlayerWindow(FloatingVideoView &owner);
    ~VideoPlayerWindow() override;

    void present(bool fullScreen);
    bool isFullScreenWindow() const { return m_fullScreen; }
    VideoPlaybackControls &controls() const { return *m_controls; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QRectF pictureRect() const;

    QPointer<FloatingVideoView> m_owner;
    std::unique_ptr<VideoPlaybackControls> m_controls;
    bool m_fullScreen = false;
};
