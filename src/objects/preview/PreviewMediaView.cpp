/*
 * Plays a file in its own player and paints what comes out. Each picture change copies the
 * player's current picture into the frame painter and asks for a repaint; until a picture arrives,
 * the file's name is drawn instead.
 */
#include "objects/preview/PreviewMediaView.h"

#include "objects/media/video/QtMediaPlayer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFileInfo>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

PreviewMediaView::PreviewMediaView(const QString &path, QWidget *parent)
    : QWidget(parent), m_player(new QtMediaPlayer(path, true, Scheduler::main(), this)),
      m_name(QFileInfo(path).fileName())
{
    setMinimumSize(1, 1);
    connect(m_player, &MediaPlayer::videoPictureChanged, this, [this] {
        m_frames.setPicture(m_player->videoPicture());
        update();
    });
    // Started after the connection is made, so that no early picture change is missed.
    m_player->play();
}

PreviewMediaView::~PreviewMediaView()
{
    // Runs while the frame painter still exists; members are destroyed before QWidget deletes its
    // children.
    m_player->pause();
}

void PreviewMediaView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frames.hasPicture()) {
        m_frames.paint(painter, rect());
        return;
    }
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_name);
}

void PreviewMediaView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_player->togglePlayback();
    QWidget::mousePressEvent(event);
}
