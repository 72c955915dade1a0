/*
 * Paints the link card from the back forwards: surface, icon tile, two lines of text, divider,
 * then the two action buttons. The positions come from LinkPreviewGeometry, the texts from the
 * record, and the highlights from the hover and press state that the pointer handling keeps. The
 * icon is drawn from a scaled copy held between repaints, which setCard empties when the icon data
 * changes.
 */
#include "objects/references/links/FloatingLinkPreviewView.h"

#include "editor/host/FloatingAccentColor.h"
#include "model/appearance/AppDarkMode.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/references/frame/CardPainting.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

void FloatingLinkPreviewView::paintContent(QPainter &painter, const QRectF &bodyRect)
{
    const FloatingObjectPalette colors = cardPalette();
    paintSurface(painter, bodyRect, colors);

    const LinkPreviewGeometry::Layout parts = LinkPreviewGeometry::layout(Rect::from(bodyRect));
    paintIcon(painter, parts.iconTile.toQRectF(), colors);

    const QColor accent = floatingObjectAccentColor(*this, overrideColor());
    // A block narrower than 34 drops both lines, while the divider and the buttons are still
    // painted. A body of 250 by 56 leaves a block 104 wide.
    if (parts.textBlock.width() >= LinkPreviewGeometry::Layout::narrowestText) {
        const QRectF block = parts.textBlock.toQRectF();
        // Centres the two lines as one group but keeps them at least 5 below the top. In a block
        // 56 high, (56 - 34) / 2 gives 11; one 40 high would give 3, so 5 is used.
        const double top = std::max((block.height() - parts.textHeight) / 2, 5.0);
        QColor ink = accent;
        ink.setAlphaF(0.96f);
        painter.setPen(ink);
        painter.setFont(floatingObjectFont(*this, parts.titleSize, QFont::DemiBold));
        drawElided(painter, {block.left(), block.top() + top, block.width(), parts.titleSize + 5},
                   displayTitle());
        ink.setAlphaF(0.72f);
        painter.setPen(ink);
        painter.setFont(floatingObjectFont(*this, parts.secondSize, QFont::Normal));
        const QString second = record().metadataState == FloatingLinkPreviewMetadataState::loading
                                   ? tr("Loading preview...")
                                   : record().domain;
        // The second line starts below the title's size and the gap, not below its taller box: in
        // a body 56 high that is 11 + 14 + 4 = 29 from the top.
        drawElided(painter,
                   {block.left(), block.top() + top + parts.titleSize + parts.lineGap,
                    block.width(), parts.secondSize + 5},
                   second);
    }
    painter.fillRect(parts.divider.toQRectF(), withOpacity(colors.surface.divider, 0.54));
    paintActions(painter, colors);
}

void FloatingLinkPreviewView::paintIcon(QPainter &painter, const QRectF &tile,
                                        const FloatingObjectPalette &colors)
{
    const bool dark = appIsInDarkMode();
    // The layout's tiles are 30 to 52 wide, so they get 12; half the width takes over for a tile
    // narrower than 24.
    const double radius = std::min(tile.width() / 2, 12.0);
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    painter.fillPath(shape, withOpacity(colors.surface.footerBackground,
                                        (dark ? 0.78 : 0.86) + (m_iconHovered ? 0.1 : 0)));
    if (!m_icon.isNull()) {
        // An icon whose longer side has at least 33 pixels fills more of the tile. In a tile of 38
        // it gets 38 - 2 * 6.08 = 25.84 of room, a smaller one 19.76, so a small image is enlarged
        // less.
        const double share = std::max(m_icon.width(), m_icon.height()) >= 33 ? 0.16 : 0.24;
        const QRectF room = tile.adjusted(tile.width() * share, tile.height() * share,
                                          -tile.width() * share, -tile.height() * share);
        QSizeF fitted = QSizeF(m_icon.size()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(QPointF(std::round(room.center().x() - fitted.width() / 2),
                                    std::round(room.center().y() - fitted.height() / 2)),
                            fitted);
        // Shrunk once per drawn size, not on every repaint of a hover.
        const QSize pixels = (target.size() * devicePixelRatioF()).toSize();
        // The size is in device pixels, so moving to a screen with another scale makes a new copy,
        // as resizing the tile does. The size says nothing of which icon was scaled.
        if (m_shownIcon.size() != pixels)
            m_shownIcon = m_icon.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The clip and the opacity must end with the image. Left in place, they would fade the
        // border and cut off the divider and buttons painted later.
        painter.save();
        painter.setClipPath(shape);
        painter.setOpacity(painter.opacity() * (m_iconHovered ? 0.95 : 0.7));
        painter.drawImage(target, m_shownIcon);
        painter.restore();
    } else {
        QColor ink = floatingObjectAccentColor(*this, overrideColor());
        ink.setAlphaF(m_iconHovered ? 0.98f : 0.82f);
        painter.setPen(ink);
        // The letter grows with the tile: 38 wide gives 17.48, raised to 18, and 52 wide gives
        // 23.92.
        painter.setFont(
            Fonts::system(std::clamp(tile.width() * 0.46, 18.0, 30.0), QFont::DemiBold));
        const QString letter =
            record().domain.isEmpty() ? QStringLiteral("L") : record().domain.left(1).toUpper();
        painter.drawText(tile, Qt::AlignCenter, letter);
    }
    painter.setPen(QPen(colors.surface.border.toQColor(), 1));
    // The outline comes after the icon to stay visible over its edge, and without a brush, since a
    // filled path would cover the icon.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void FloatingLinkPreviewView::paintActions(QPainter &painter, const FloatingObjectPalette &colors)
{
    // Laid out from bodyInFrame(), as actionAt does, so the painted squares are the ones that
    // answer the pointer.
    const LinkPreviewGeometry::Layout parts = LinkPreviewGeometry::layout(bodyInFrame());
    const auto button = [&](ActionHit which, const Rect &square, CardSymbols::Symbol symbol,
                            double points) {
        const bool pressed = pressedAction() == int(which);
        // The tile also counts as the open action, so hovering it would light the open button too.
        // Excluding it leaves the highlight to the tile; a press on the tile still lights the
        // button.
        const bool hovered =
            hoveredAction() == int(which) && !(which == ActionHit::open && isIconHovered());
        if (pressed || hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(colors.control, pressed ? 0.18 : 0.10));
            painter.drawRoundedRect(square.toQRectF(), 16, 16);
        }
        CardSymbols::draw(painter, symbol, square.toQRectF().center(), points,
                          withOpacity(colors.control, pressed || hovered ? 0.96 : 0.74));
    };
    button(ActionHit::open, parts.openButton, CardSymbols::Symbol::openLink, 14);
    button(ActionHit::menu, parts.menuButton, CardSymbols::Symbol::more, 16);
}
