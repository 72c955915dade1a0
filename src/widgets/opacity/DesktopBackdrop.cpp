/*
 * Keeps a picture of each readable screen with its place on the desktop, and paints those an area
 * touches.
 */
#include "widgets/opacity/DesktopBackdrop.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

void DesktopBackdrop::capture()
{
    m_shots.clear();
    for (QScreen *screen : QGuiApplication::screens()) {
        QPixmap picture = screen->grabWindow(0);
        if (!picture.isNull())
            m_shots.append({screen->geometry(), std::move(picture)});
    }
}

void DesktopBackdrop::release()
{
    m_shots.clear();
}

void DesktopBackdrop::paint(QPainter &painter, const QRect &area) const
{
    for (const Shot &shot : m_shots) {
        // Global positions become relative to the area: a screen at x 1920 lands at -80 for an
        // area starting at 2000.
        if (shot.geometry.intersects(area))
            painter.drawPixmap(shot.geometry.translated(-area.topLeft()), shot.picture);
    }
}
