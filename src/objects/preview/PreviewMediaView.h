#pragma once

#include "objects/media/video/VideoFramePainter.h"

#include <QtWidgets/QWidget>

class MediaPlayer;

// Audio or video in the preview panel for a file that comes without a video view: its own
// player, playing at once; a click pauses and plays. Audio shows the file's name on black.
class PreviewMediaView final : public QWidget
{
    Q_OBJECT

public:
    PreviewMediaView(const QString &path, QWidget *parent);
    ~PreviewMediaView() override;

    MediaPlayer &player() const { return *m_player; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    MediaPlayer *m_player;
    VideoFramePainter m_frames;
    QString m_name;
};
