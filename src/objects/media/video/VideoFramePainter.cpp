/*
 * Keeps the newest video frame and draws it turned and fitted on black. A new picture is only
 * stored; paint() converts it when first needed and reuses the image until the next one arrives.
 */
#include "objects/media/video/VideoFramePainter.h"

#include <QtGui/QPainter>
#include <algorithm>

void VideoFramePainter::setPicture(VideoPicture picture)
{
    m_picture = std::move(picture);
    m_converted = false;
}

void VideoFramePainter::clear()
{
    setPicture({});
    // Without a picture to convert, paint() would go on drawing the last image.
    m_image = {};
}

void VideoFramePainter::setClockwiseRotation(int degrees)
{
    // Whole quarter turns are kept and negatives wrapped: -90 becomes 270, and 450 becomes 90.
    m_rotation = ((degrees / 90) % 4 + 4) % 4 * 90;
}

void VideoFramePainter::paint(QPainter &painter, const QRectF &target) const
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.fillRect(target, Qt::black);
    if (!m_converted && m_picture) {
        m_image = m_picture();
        m_converted = true;
    }
    if (m_image.isNull())
        return;
    const bool quarter = m_rotation % 180 != 0;
    const double uprightWidth = quarter ? m_image.height() : m_image.width();
    const double uprightHeight = quarter ? m_image.width() : m_image.height();
    // A 1920 by 1080 frame turned by 90 degrees counts as 1080 by 1920, so a 540 by 960 target
    // gives scale 0.5.
    const double scale = std::min(target.width() / uprightWidth, target.height() / uprightHeight);
    const double width = m_image.width() * scale;
    const double height = m_image.height() * scale;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.center());
    painter.rotate(m_rotation);
    painter.drawImage(QRectF(-width / 2, -height / 2, width, height), m_image);
    painter.restore();
}
