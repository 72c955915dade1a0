/*
 * Draws a contact's round avatar at a fixed size. The photo is decoded once, in the constructor,
 * and painting then uses the stored image, since a card may be painted many times. Every face
 * shares the same disc below and outline above.
 */
#include "library/minis/references/ContactAvatarNode.h"

#include "model/previews/minis/ImageMiniRules.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double side = 28;
constexpr double facePoints = 12;
constexpr double avatarOutlineWidth = 0.75;
// Enough pixels for the circle at three device pixels per point: a bigger photo is decoded
// down. One past the byte cap, damaged or refused shows the initials.
constexpr int photoPixelCap = 3 * int(side);
constexpr qsizetype photoByteCap = 16 << 20;

// A photo of 4000 by 3000 is read at 84 by 63, while one already within 84 either way keeps its
// size. The limit is square, so it holds whether or not the automatic transform turns the picture.
// If the reader cannot tell the size beforehand, the photo is read unscaled.
QImage decoded(const std::optional<QByteArray> &data)
{
    if (!data || data->isEmpty() || data->size() > photoByteCap)
        return {};
    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > photoPixelCap)
        reader.setScaledSize(size.scaled(photoPixelCap, photoPixelCap, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

ContactAvatarNode::ContactAvatarNode(const std::optional<QByteArray> &photoData, QString initials,
                                     Look look)
    : m_photo(decoded(photoData)), m_initials(std::move(initials)), m_look(look)
{}

// The offered width is ignored: the avatar is 28 by 28 even in a narrower space.
QSizeF ContactAvatarNode::layout(double)
{
    return {side, side};
}

// A usable photo comes before initials, and the person symbol is left for a contact with neither.
ContactAvatarNode::Face ContactAvatarNode::face() const
{
    if (!m_photo.isNull())
        return Face::photo;
    return m_initials.isEmpty() ? Face::symbol : Face::initials;
}

void ContactAvatarNode::paint(QPainter &painter) const
{
    const QRectF circle(QPointF(), frame.size());
    QPainterPath disc;
    disc.addEllipse(circle);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillPath(disc, m_look.disc.toQColor());
    switch (face()) {
    case Face::photo:
        painter.save();
        // Intersecting keeps any clip the card has already set; replacing it could let the photo
        // paint outside the card.
        painter.setClipPath(disc, Qt::IntersectClip);
        painter.drawImage(circle, m_photo, ImageMiniRules::fillCrop(m_photo.size(), circle.size()));
        painter.restore();
        break;
    case Face::initials:
        painter.setFont(Fonts::system(facePoints, QFont::DemiBold));
        painter.setPen(m_look.ink.toQColor());
        painter.drawText(circle, Qt::AlignCenter, m_initials);
        break;
    case Face::symbol:
        CardSymbols::draw(painter, CardSymbols::Symbol::person, circle.center(), facePoints,
                          m_look.ink.toQColor());
        break;
    }
    // Stroked last so the photo cannot cover it. The line is centred on the circle's edge, with
    // 0.375 points falling on either side.
    painter.strokePath(disc, QPen(m_look.outline.toQColor(), avatarOutlineWidth));
    painter.restore();
}
