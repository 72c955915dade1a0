/*
 * Paints the card back to front: the body with its tint and border, the icon tile, the title with
 * an optional status line, then the gear. It changes no record or run state and takes what it
 * shows from the record, m_runState, the hovered and pressed zones and m_menuOpen, so code that
 * changes one of these has to call update(). Positions come from the same layout() that hit
 * testing uses, which keeps the drawn gear and the clickable gear together.
 */
#include "objects/references/shortcuts/FloatingShortcutView.h"

#include "model/appearance/ColorMath.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/references/frame/CardPainting.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double cornerRadius = 14;
constexpr double tileRadius = 8;

} // namespace

// Made on the first paint and kept for later ones, so the gear's turn can continue from one
// repaint to the next.
FloatingGearSpin &FloatingShortcutView::gearSpin()
{
    if (!m_gearSpin)
        m_gearSpin = FloatingGearSpin::redrawing(*this, m_scheduler);
    return *m_gearSpin;
}

void FloatingShortcutView::paintContent(QPainter &painter, const QRectF &bodyRect)
{
    // The card is drawn at full strength whatever the note's text opacity.
    painter.setOpacity(objectAlpha());
    const FloatingObjectPalette colors = cardPalette();
    const QPainterPath body = fillCardBody(painter, bodyRect, cornerRadius, colors.surface);
    if (m_pressedZone == HitZone::body)
        painter.fillPath(body, withOpacity(colors.accent, 0.10));
    else if (m_hoveredZone == HitZone::body)
        painter.fillPath(body, withOpacity(colors.accent, 0.05));
    painter.setPen(QPen(colors.surface.border.toQColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    const Layout parts = layout(Rect::from(bodyRect));
    // Bodies narrower than 160 have no tile, and the text then starts near the left edge.
    if (parts.iconTile) {
        const QRectF tile = parts.iconTile->toQRectF();
        QPainterPath tileShape;
        tileShape.addRoundedRect(tile, tileRadius, tileRadius);
        // Painting just reads the cache. loadIconIfNeeded() does the loading and repaints when the
        // icon arrives; until then the bolt stands in.
        const QImage icon = isBound() ? m_bridge.cachedIcon(record().shortcutID) : QImage();
        if (!icon.isNull()) {
            // Save and restore keep the rounded clip from cutting off the text and gear drawn
            // afterwards.
            painter.save();
            painter.setClipPath(tileShape);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(tile, icon);
            painter.restore();
        } else {
            painter.fillPath(tileShape, withOpacity(colors.accessory, 0.14));
            CardSymbols::draw(
                painter, isBound() ? CardSymbols::Symbol::bolt : CardSymbols::Symbol::dashedSquare,
                tile.center(), 13, withOpacity(colors.accessory, 0.95));
        }
    }

    const QRectF text = parts.text.toQRectF();
    const QString title =
        isBound() && !record().name.isEmpty() ? record().name : tr("Choose Shortcut…");
    const QFont titleFont = Fonts::system(13, QFont::DemiBold);
    const QFont statusFont = Fonts::system(10, QFont::Medium);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const std::optional<QString> status = statusText();
    // With a status, the two lines meet one point below the middle: for a centre of 30 and a title
    // height of 16, the title spans 15 to 31 and the status starts at 31. Alone, the title spans
    // 22 to 38.
    const double titleTop =
        status ? text.center().y() + 1 - titleHeight : text.center().y() - titleHeight / 2;
    painter.setFont(titleFont);
    painter.setPen(colors.textColor(isBound() ? 0.95 : 0.62).toQColor());
    const QRectF titleLine(text.left(), titleTop, text.width(), titleHeight);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, int(text.width())));
    if (status) {
        painter.setFont(statusFont);
        const bool failed = std::holds_alternative<Failed>(m_runState);
        // Plain red could be hard to read on some card colours, so it is adjusted against the
        // card's background for a contrast of 4.5.
        const Rgb ink = failed ? ColorMath::adjustedForContrast(Rgb::fromQColor(QColor(Qt::red)),
                                                                {colors.surface.background}, 4.5)
                               : colors.textColor(0.55);
        painter.setPen(ink.toQColor());
        const QRectF statusLine(text.left(), titleLine.bottom(), text.width(),
                                QFontMetricsF(statusFont).height());
        painter.drawText(
            statusLine, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(*status, Qt::ElideRight, int(text.width())));
    }

    const QRectF gear = parts.gear.toQRectF();
    // A press or an open menu wins over hover, so the stronger disc stays while the menu is up.
    const bool active = m_pressedZone == HitZone::gear || m_menuOpen;
    const bool hovered = !active && m_hoveredZone == HitZone::gear;
    if (active || hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colors.control, active ? 0.18 : 0.10));
        // Growing the 20 point gear by 4 on each side gives a 28 point disc, as wide as the gear's
        // hit area.
        painter.drawEllipse(gear.adjusted(-4, -4, 4, 4));
    }
    FloatingGearSpin &spin = gearSpin();
    // The turn follows hover alone; an open menu keeps the disc but does not by itself hold the
    // gear turned.
    spin.animateTo(m_hoveredZone == HitZone::gear ? FloatingGearSpin::hoverAngle : 0);
    spin.paint(painter, gear.center(), 12.5,
               colors.controlColor(active || hovered ? 0.94 : 0.52).toQColor());
}
