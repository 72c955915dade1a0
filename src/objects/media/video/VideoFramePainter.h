#pragma once

#include "platform/media/VideoPicture.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>

class QPainter;

// The picture of a playing video as the views draw it: the newest frame from the player,
// turned upright (the player leaves a recording's rotation to us) and fitted into a rectangle
// on black. A frame is converted once, on its first paint.
class VideoFramePainter
{
public:
    void setPicture(VideoPicture picture);
    void clear();
    bool hasPicture() const { return bool(m_picture); }

    void setClockwiseRotation(int degrees);
    int clockwiseRotation() const { return m_rotation; }

    // The picture upright, fitted into `target` and centred there; black around it.
    void paint(QPainter &painter, const QRectF &target) const;

private:
    VideoPicture m_picture;
    mutable QImage m_image;
    mutable bool m_converted = false;
    int m_rotation = 0;
};
