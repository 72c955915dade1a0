#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtGui/QPixmap>

class QPainter;

// What the screens showed just before a window came over them. Without a compositor a window
// the desktop should show through would be a flat slab where it is clear: it takes this picture
// as it is about to show and paints it under its content, wherever it then stands.
class DesktopBackdrop
{
public:
    // Takes the picture of every screen; a screen that cannot be read is left out.
    void capture();
    void release();
    bool isEmpty() const { return m_shots.isEmpty(); }

    // Paints the picture of the part of the desktop `area` covers (global coordinates), with
    // `area`'s top left at the painter's origin.
    void paint(QPainter &painter, const QRect &area) const;

private:
    struct Shot
    {
        QRect geometry;
        QPixmap picture;
    };

    QList<Shot> m_shots;
};
