/*
 * Paints a card in layers: the face with shadow, body and band, then the content, then the
 * selection ring with its handles. The face is kept in an image and rendered again only when its
 * key changes, while content and selection are painted each time. The title and gear painters take
 * their colours from the palette and their look from the hover, press, menu and editing state held
 * by the card. Painters that change the pen, clip or transform save and restore the painter around
 * it.
 */
#include "objects/cards/CardChromeView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "widgets/CardSymbols.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

QPainterPath roundedCardPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

void CardChromeView::paintCard(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const FloatingObjectPalette palette = cardPalette();
    paintCachedFace(painter, palette);
    paintContent(painter, palette);
    if (isSelected())
        paintSelection(painter, palette);
}

void CardChromeView::paintFace(QPainter &painter, const FloatingObjectPalette &palette) const
{
    paintBody(painter, palette);
}

void CardChromeView::paintCachedFace(QPainter &painter, const FloatingObjectPalette &palette)
{
    const double ratio = devicePixelRatioF();
    // The cached face is good for as long as these values hold, so whatever `paintFace` draws must
    // follow from them or an outdated picture stays. Presence is rounded to hundredths, so a fade
    // does not render anew for every tiny step: 0.731 and 0.734 share the key 0.73.
    const FaceKey key{(QSizeF(size()) * ratio).toSize(), cardScale(),
                      std::round(surfacePresence() * 100) / 100, palette};
    // An image without pixels cannot be painted on.
    if (key.pixels.isEmpty())
        return;
    if (m_faceKey != key) {
        // The image is sized in device pixels; with the ratio set on it, the painter below still
        // works in the widget's logical units.
        m_face = QImage(key.pixels, QImage::Format_ARGB32_Premultiplied);
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.setRenderHint(QPainter::Antialiasing);
        // The card's transform is applied while rendering into the image, so the image already
        // holds the scaled card.
        face.setTransform(cardTransform());
        paintFace(face, palette);
        m_faceKey = key;
    }
    // Copied in the widget's own coordinates, pixel for pixel.
    painter.save();
    // Qt applies the left factor first, so the inverse cancels the card transform carried by the
    // painter. Without it the face would be scaled twice.
    painter.setWorldTransform(cardTransform().inverted() * painter.worldTransform());
    painter.drawImage(QPointF(0, 0), m_face);
    painter.restore();
}

void CardChromeView::paintBody(QPainter &painter, const FloatingObjectPalette &palette) const
{
    const double presence = surfacePresence();
    if (presence <= 0.005)
        return;
    const Look &shape = look();
    const QRectF body = cardBodyRect();
    const QPainterPath path = roundedCardPath(body, shape.cornerRadius);
    const EmbeddedObjectSurface &surface = palette.surface;
    painter.save();
    // Multiplied with the opacity already set, so a fade applied by the caller still counts.
    painter.setOpacity(painter.opacity() * presence);
    // A soft shadow: three widening rings beneath the body, offset as the light falls.
    painter.setPen(Qt::NoPen);
    // Each ring carries a third of the opacity, and they overlap towards the middle, which makes
    // the edge fade out. A shadow radius of 12 gives rings that reach 12, 8 and 4 beyond the body.
    const double shadowAlpha = surface.shadowOpacity / 3;
    for (int ring = 3; ring >= 1; --ring) {
        const double grow = shape.shadowRadius * ring / 3;
        painter.setBrush(surface.shadowColor.withAlpha(shadowAlpha).toQColor());
        painter.drawPath(
            roundedCardPath(body.adjusted(-grow, -grow, grow, grow).translated(shape.shadowOffset),
                            shape.cornerRadius + grow));
    }
    const bool dark = palette.surface.background.relativeLuminance() < 0.2;
    painter.fillPath(path, surface.background.withAlpha(dark ? 0.92 : 0.96).toQColor());
    painter.save();
    // The clip gives the band the body's rounded corners. It is lifted before the border is drawn,
    // since it would cut off the outer half of that stroke.
    painter.setClipPath(path);
    const QRectF band = bandRect();
    painter.fillRect(band, surface.footerBackground.toQColor());
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(surface.border.toQColor(), shape.borderWidth));
    painter.drawPath(path);
    painter.setPen(QPen(surface.divider.toQColor(), shape.dividerWidth));
    painter.drawLine(QPointF(body.left(), band.bottom()), QPointF(body.right(), band.bottom()));
    painter.restore();
}

void CardChromeView::paintTitle(QPainter &painter, const FloatingObjectPalette &palette,
                                const QRectF &rect) const
{
    // The open editor shows the text itself; painting the title too would double it.
    if (m_titleEditor)
        return;
    const Look &shape = look();
    const bool untitled =
        TextCharacters::trimmedWhitespaceAndNewlines(recordTitle().value_or(QString())).isEmpty();
    // Hovering changes the strength only while the title is blank; a real title keeps its own
    // strength.
    const double strength = !untitled                          ? shape.titleStrength
                            : m_hoveredZone == CardZone::title ? shape.hoveredPlaceholderStrength
                                                               : shape.placeholderStrength;
    painter.save();
    const QFont font = titleFont();
    painter.setFont(font);
    painter.setPen(palette.textColor(strength).toQColor());
    const QString shown =
        QFontMetricsF(font).elidedText(shownTitle(), Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

void CardChromeView::paintGear(QPainter &painter, const FloatingObjectPalette &palette,
                               double activeStrength, double idleStrength, double hoverFill,
                               double pressedFill)
{
    const QRectF gear = gearRect();
    // A press or an open menu outranks hovering, so the gear keeps its stronger fill while its
    // menu is open and the pointer is elsewhere.
    const bool strong = m_pressedZone == CardZone::gear || m_menuOpen;
    const bool light = !strong && m_hoveredZone == CardZone::gear;
    if (strong || light) {
        const QRectF circle = gear.adjusted(-4, -4, 4, 4);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.control.withAlpha(strong ? pressedFill : hoverFill).toQColor());
        painter.drawEllipse(circle);
        painter.restore();
    }
    const double angle = m_gearSpin ? m_gearSpin->angle() : 0;
    painter.save();
    if (std::abs(angle) > 0.01) {
        // Turns the gear about its own centre: the last translation acts first on what is drawn,
        // moving the centre to the origin, and the first one moves it back after the rotation.
        painter.translate(gear.center());
        painter.rotate(angle);
        painter.translate(-gear.center());
    }
    CardSymbols::draw(
        painter, CardSymbols::Symbol::gear, gear.center(), look().gearPointSize,
        palette.controlColor(strong || light ? activeStrength : idleStrength).toQColor());
    painter.restore();
}

void CardChromeView::paintSelection(QPainter &painter, const FloatingObjectPalette &palette) const
{
    const QColor selection = palette.selection.toQColor();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(selection, 1.5));
    // The ring lies 2 units outside the body and has a radius of its own rather than the body's
    // corner radius.
    const double radius = look().ringRadius;
    painter.drawPath(roundedCardPath(cardBodyRect().adjusted(-2, -2, 2, 2), radius));
    painter.restore();
    drawResizeHandles(painter, selection);
}
