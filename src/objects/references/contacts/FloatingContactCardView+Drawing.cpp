/*
 * Paints the inside of a contact card: the surface first, then the avatar, the name and details,
 * and last the action pills and the menu button. One action layout is computed per paint and used
 * for both the text area and the buttons, so the two agree on the space they share. The steps also
 * share one painter, so each sets the pen, brush and font it draws with instead of relying on what
 * an earlier step left. Pressed and hovered states change how strongly the buttons are drawn, not
 * where they lie.
 */
#include "objects/references/contacts/FloatingContactCardView.h"

#include "editor/host/FloatingAccentColor.h"
#include "model/appearance/AppDarkMode.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/references/contacts/ContactCardGeometry.h"
#include "objects/references/frame/CardPainting.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double smallestDetailSize = 9.5;

// The largest size from `largest` down in steps of 0.5 at which the line fits the width; 9.5
// once 10 does not.
double fittedDetailSize(const QWidget &view, const QString &line, double largest, double width)
{
    // With a largest size of 11, a line that first fits at 10.5 is measured twice and gets 10.5.
    // The smallest size is returned without measuring, so a line may still be too wide for it;
    // paintText draws it with drawElided.
    for (double size = largest; size >= 10; size -= 0.5)
        if (QFontMetricsF(floatingObjectFont(view, size, QFont::Normal)).horizontalAdvance(line) <=
            width)
            return size;
    return smallestDetailSize;
}

} // namespace

void FloatingContactCardView::paintContent(QPainter &painter, const QRectF &bodyRect)
{
    const FloatingObjectPalette colors = cardPalette();
    paintSurface(painter, bodyRect, colors);

    const Rect bodyBox = Rect::from(bodyRect);
    const ContactCardGeometry::ActionLayout layout = actionLayout();
    paintAvatar(painter, ContactCardGeometry::avatarRect(bodyBox).toQRectF(), colors);
    paintText(painter, ContactCardGeometry::textRect(bodyBox, layout));
    paintActions(painter, layout, colors);
}

void FloatingContactCardView::paintAvatar(QPainter &painter, const QRectF &square,
                                          const FloatingObjectPalette &colors)
{
    const bool dark = appIsInDarkMode();
    QPainterPath oval;
    oval.addEllipse(square);
    // The backing is filled under a photo as well, so it shows through where the picture is
    // transparent.
    painter.fillPath(oval, withOpacity(colors.surface.footerBackground, dark ? 0.78 : 0.86));
    const QColor accent = floatingObjectAccentColor(*this, overrideColor());
    if (!m_avatar.isNull()) {
        painter.save();
        // The clip makes the square picture round. It is undone right after the drawing, as it
        // would otherwise cut the highlight ring, the text and the buttons to the oval.
        painter.setClipPath(oval);
        painter.drawImage(square, m_avatar);
        painter.restore();
    } else {
        const QString initials = contactInitials(record().name);
        if (!initials.isEmpty()) {
            // A single letter is drawn larger than two. In a square 50 high one letter gets 23 and
            // two get 19; at 80 the upper limits apply, giving 30 and 24.
            const double size = initials.size() == 1
                                    ? std::clamp(square.height() * 0.46, 18.0, 30.0)
                                    : std::clamp(square.height() * 0.38, 14.0, 24.0);
            painter.setFont(Fonts::system(size, QFont::DemiBold));
            painter.setPen(withOpacity(accent, 0.82));
            painter.drawText(square, Qt::AlignCenter, initials);
        } else {
            // A name that yields no initials gets the person symbol, at least 12 in size however
            // small the avatar is.
            CardSymbols::draw(painter, CardSymbols::Symbol::person, square.center(),
                              std::max(12.0, square.height() * 0.4), withOpacity(accent, 0.82));
        }
        // This thin border belongs to the branch without a photo; a photo is drawn without it.
        painter.setPen(QPen(colors.surface.border.toQColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(oval);
    }
    // Drawn last, so the ring lies over the photo or the initials and replaces the look of the
    // thin border beneath it.
    if (m_dropHighlighted) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(oval);
    }
}

// An area below the narrowest text width shows neither name nor details, leaving the card to its
// avatar and buttons.
void FloatingContactCardView::paintText(QPainter &painter, const Rect &area)
{
    if (area.width() < ContactCardGeometry::TextBlock::narrowestText)
        return;
    const QStringList lines = detailLines();
    const ContactCardGeometry::TextBlock block = ContactCardGeometry::textBlock(area, lines.size());
    const QColor accent = floatingObjectAccentColor(*this, overrideColor());
    const QRectF text = area.toQRectF();
    painter.setPen(withOpacity(accent, 0.96));
    painter.setFont(floatingObjectFont(*this, block.nameSize, QFont::DemiBold));
    drawElided(painter, {text.left(), text.top() + block.top, text.width(), block.nameSize + 5},
               displayName());
    painter.setPen(withOpacity(accent, 0.72));
    QList<double> sizes;
    // Each line is fitted by itself, so a long address can shrink without making a short phone
    // number smaller.
    for (const QString &line : lines)
        sizes.append(fittedDetailSize(*this, line, block.detailSize, text.width()));
    // The fitted sizes decide how tall the lines are, so they must all be known before counting
    // how many fit the area. Lines beyond that count are not drawn.
    const qsizetype shown = ContactCardGeometry::fittingDetailLines(area, block, sizes);
    double y = text.top() + block.top + block.nameSize + block.gap;
    for (qsizetype i = 0; i < shown; ++i) {
        painter.setFont(floatingObjectFont(*this, sizes[i], QFont::Normal));
        drawElided(painter, {text.left(), y, text.width(), sizes[i] + 5}, lines[i]);
        // The step follows the line's own size: at size 11 the text box is 16 high and the next
        // line starts 14 lower, so neighbouring boxes overlap by 2.
        y += sizes[i] + 3;
    }
}

void FloatingContactCardView::paintActions(QPainter &painter,
                                           const ContactCardGeometry::ActionLayout &layout,
                                           const FloatingObjectPalette &colors)
{
    constexpr double iconPoints = 11;
    const QFont labelFont = Fonts::system(12, QFont::DemiBold);
    for (const ContactCardGeometry::Pill &pill : layout.pills) {
        const bool pressed = pressedAction() == int(pill.action);
        const bool hovered = hoveredAction() == int(pill.action);
        const QRectF rect = pill.rect.toQRectF();
        const double round = rect.height() / 2;
        painter.setPen(QPen(colors.surface.border.toQColor(), 1));
        // Pressed is tested before hovered, so a pill that is both takes the stronger fill.
        painter.setBrush(withOpacity(colors.accessory, pressed ? 0.28 : hovered ? 0.2 : 0.1));
        painter.drawRoundedRect(rect, round, round);
        const QColor ink = withOpacity(colors.accessory, pressed || hovered ? 0.96 : 0.82);
        const CardSymbols::Symbol symbol = CardSymbols::contactActionSymbol(pill.action);
        // Without room for labels the symbol alone sits in the middle of the pill, and the label
        // steps below are skipped.
        if (!layout.showsLabels) {
            CardSymbols::draw(painter, symbol, rect.center(), iconPoints, ink);
            continue;
        }
        const QString label = pillLabel(pill.action);
        // The font is set before measuring, because painter.fontMetrics() answers for the
        // painter's current font.
        painter.setFont(labelFont);
        const QSizeF icon = CardSymbols::naturalSize(iconPoints);
        const double labelWidth = painter.fontMetrics().horizontalAdvance(label);
        // Centres the icon, a gap of 5 and the label as one group. With the centre at 100, a label
        // 40 wide and an icon 15 wide, the group starts at 70, the icon is centred at 77.5 and the
        // label starts at 90.
        const double left = rect.center().x() - (labelWidth + 5 + icon.width()) / 2;
        CardSymbols::draw(painter, symbol, {left + icon.width() / 2, rect.center().y()}, iconPoints,
                          ink);
        painter.setPen(ink);
        // The label's width was measured in whole units, so one more is allowed to keep the last
        // letter from being cut.
        painter.drawText(QRectF(left + icon.width() + 5, rect.top(), labelWidth + 1, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    const bool pressed = pressedAction() == menuHit;
    const bool hovered = hoveredAction() == menuHit;
    const QRectF menu = layout.menuButton.toQRectF();
    // The menu button has a background only while pressed or hovered, and no outline, unlike the
    // pills; at rest only its symbol shows.
    if (pressed || hovered) {
        const double round = std::min(menu.width(), menu.height()) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colors.control, pressed ? 0.18 : 0.1));
        painter.drawRoundedRect(menu, round, round);
    }
    CardSymbols::draw(painter, CardSymbols::Symbol::more, menu.center(), 15,
                      withOpacity(colors.control, pressed || hovered ? 0.96 : 0.74));
}
