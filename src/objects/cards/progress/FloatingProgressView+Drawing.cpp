/*
 * Paints the card from back to front: the chrome, the title, the gear, the bar, the value row and,
 * when selected, the resize handles. paintCard takes one palette and one layout and hands both to
 * the part painters, so the parts agree on colors and places. Hover, press and animation state is
 * read from members, so whatever changes them only has to ask for a repaint. The bar's length
 * follows the animated fraction, while its texts follow the value itself.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/SurfaceColors.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/text/TextCharacters.h"
#include "objects/cards/progress/ProgressCardFonts.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

// A button that cannot act is drawn at this share of its strength: its outline falls from 0.36 to
// about 0.14.
constexpr double dimmedStrength = 0.38;

QColor progressColor(const Rgb &color, double alpha = 1)
{
    // The given alpha scales the color's own, so a color already at 0.5 drawn with 0.18 ends at
    // 0.09.
    return color.withAlpha(color.alpha * alpha).toQColor();
}

QPainterPath progressRoundedRect(const QRectF &rect, double xRadius, double yRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, xRadius, yRadius);
    return path;
}

void paintMinusOrPlus(QPainter &painter, const QRectF &button, bool plus, const QColor &color)
{
    constexpr double armLength = 10;
    const QPointF centre = button.center();
    QPen pen(color, 1.7);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(centre - QPointF(armLength / 2, 0), centre + QPointF(armLength / 2, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, armLength / 2), centre + QPointF(0, armLength / 2));
}

} // namespace

std::optional<QColor> FloatingProgressView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_progress).ownColor();
}

FloatingObjectPalette FloatingProgressView::objectPalette() const
{
    return floatingObjectPalette(*this, overrideColor());
}

void FloatingProgressView::paintCard(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const FloatingObjectPalette colors = objectPalette();
    const ProgressCardLayout parts = layout();
    m_chrome.paint(painter, parts,
                   {parts.body.width(), painter.device()->devicePixelRatioF(), colors.surface,
                    appIsInDarkMode() ? 0.92 : 0.96,
                    isSelected() ? std::optional(colors.selection) : std::nullopt});

    // While the title is being edited the editor shows the text, and drawing it here too would put
    // it on the card twice.
    if (!m_titleEditor) {
        const QFont &font = ProgressCardFonts::title();
        const QFontMetricsF metrics(font);
        // Tests the record's title rather than the shown one, since shownTitle() is never blank:
        // it puts "Untitled" in place of a blank title, drawn fainter here and a little stronger
        // under the pointer.
        const bool placeholder =
            TextCharacters::trimmedWhitespaceAndNewlines(m_progress.title.value_or(QString()))
                .isEmpty();
        const double strength =
            placeholder ? (m_hoveredZone == HitZone::title ? 0.7 : 0.5) : 0.92;
        const double height = std::ceil(metrics.ascent() + metrics.descent());
        const QRectF box(parts.title.left(), parts.header.center().y() - height / 2,
                         parts.title.width(), height);
        painter.setFont(font);
        painter.setPen(progressColor(colors.textColor(strength)));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(shownTitle(), Qt::ElideRight, box.width()));
    }

    paintGear(painter, parts, colors);
    paintBar(painter, parts, colors);
    paintValueRow(painter, parts, colors);

    // The handles come last so that no part of the card covers them.
    if (isSelected())
        drawResizeHandles(painter, progressColor(colors.selection));
}

void FloatingProgressView::paintGear(QPainter &painter, const ProgressCardLayout &parts,
                                     const FloatingObjectPalette &colors)
{
    // The gear stays pressed for as long as its menu is open, even when the pointer has left it.
    const bool pressed = m_pressedZone == HitZone::gear || m_menuOpen;
    const bool hovered = !pressed && m_hoveredZone == HitZone::gear;
    if (pressed || hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(progressColor(colors.control, pressed ? 0.18 : 0.10));
        painter.drawEllipse(parts.gear.adjusted(-4, -4, 4, 4));
    }
    // The spin is made at the first paint and kept, so that its angle carries over from one paint
    // to the next.
    if (!m_gearSpin)
        m_gearSpin = FloatingGearSpin::redrawing(*this, scheduler());
    // Each paint passes on the angle to aim for, so a hover change needs no more than a repaint to
    // start the turn.
    m_gearSpin->animateTo(m_hoveredZone == HitZone::gear ? FloatingGearSpin::hoverAngle : 0);
    m_gearSpin->paint(painter, parts.gear.center(), 12.5,
                      progressColor(colors.controlColor(pressed || hovered ? 0.94 : 0.52)));
}

void FloatingProgressView::paintBar(QPainter &painter, const ProgressCardLayout &parts,
                                    const FloatingObjectPalette &colors)
{
    const QRectF &bar = parts.bar;
    const double radius = bar.height() / 2;
    const QPainterPath track = progressRoundedRect(bar, radius, radius);
    painter.fillPath(track, progressColor(colors.accessory, 0.13));

    const double fill = parts.fillWidth(m_displayedFraction);
    // This follows the value and not the animated fraction, so the full color and the centered
    // label appear at once while the fill is still on its way.
    const bool reached = value() >= m_progress.target;
    painter.save();
    // The clip keeps the stroke, the fill and the glow inside the rounded track; the glow is drawn
    // 3 larger on each side and would spill over the card without it.
    painter.setClipPath(track);
    painter.setPen(QPen(progressColor(colors.surface.shadowColor, 0.2), 2.5));
    painter.setBrush(Qt::NoBrush);
    // Moved up by 1.5, the 2.5 wide stroke lies above the track's top edge, where the clip hides
    // it, and shows along the bottom, from 0.25 to 2.75 above the edge. It is drawn before the
    // fill, which then covers it.
    painter.drawPath(progressRoundedRect(bar.translated(0, -1.5).adjusted(-1, 0, 1, 0), radius,
                                         radius));
    if (fill > 0) {
        // A short fill cannot hold the full corner radius across its width: with a radius of 11
        // and a fill of 6 the corners are 3 wide, and still 11 high.
        const double corner = std::min(radius, fill / 2);
        const QRectF filled(bar.left(), bar.top(), fill, bar.height());
        painter.fillPath(progressRoundedRect(filled, corner, radius),
                         progressColor(colors.accessory, reached ? 1.0 : 0.92));
        QRectF gloss = filled;
        gloss.setHeight(filled.height() * 0.46);
        painter.fillPath(progressRoundedRect(gloss, corner, radius),
                         QColor::fromRgbF(1, 1, 1, 0.14f));
        if (m_celebrationGlow > 0)
            painter.fillPath(progressRoundedRect(filled.adjusted(-3, -3, 3, 3), radius + 3,
                                                 radius + 3),
                             progressColor(colors.accessory, 0.35 * m_celebrationGlow));
    }
    painter.restore();

    const QString label = barLabelText();
    const QFontMetricsF metrics(ProgressCardFonts::barLabel());
    const double width = metrics.horizontalAdvance(label);
    const double height = metrics.height();
    // The label goes inside the fill only with 11 free on both sides, so one 40 wide needs a fill
    // of at least 62.
    const bool inside = fill > 0 && fill >= width + 22;
    double x = 0;
    if (inside) {
        const double fillRight = bar.left() + fill;
        // At the goal the label is centered in the fill; before that it ends 11 short of the
        // fill's end and travels with it.
        x = reached ? bar.left() + fill / 2 - width / 2 : fillRight - 11 - width;
    } else {
        const double fillEnd = fill > 0 ? bar.left() + fill : bar.left();
        // Outside, the label starts 11 after the fill but keeps 11 from both ends of the bar. In a
        // bar from 0 to 200, a 40 wide label beside a fill of 50 starts at min(149, 61) = 61. When
        // the bar is too narrow for both gaps, the left one wins.
        x = std::max(bar.left() + 11, std::min(bar.right() - 11 - width, fillEnd + 11));
    }
    painter.setFont(ProgressCardFonts::barLabel());
    // Text on the fill takes a color that contrasts with the accent; text on the track takes the
    // card's text color.
    painter.setPen(inside ? progressColor(SurfaceColors::contrastingTextColor(colors.accessory))
                          : progressColor(colors.textColor(0.85)));
    painter.drawText(QRectF(x, bar.center().y() - height / 2, width + 1, height),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

void FloatingProgressView::paintValueRow(QPainter &painter, const ProgressCardLayout &parts,
                                         const FloatingObjectPalette &colors)
{
    // These boxes are measured with the unpulsed font, so the highlights and click areas hold
    // still during a pulse.
    const auto [amountBox, goalBox] = amountAndGoalRects();
    const auto highlight = [&](const QRectF &box, HitZone zone) {
        const bool pressed = m_pressedZone == zone;
        if (!pressed && m_hoveredZone != zone)
            return;
        const QRectF area(box.left() - 3, box.center().y() - 11, box.width() + 6, 22);
        painter.fillPath(progressRoundedRect(area, 7, 7),
                         progressColor(colors.accessory, pressed ? 0.18 : 0.10));
    };
    highlight(amountBox, HitZone::amount);
    highlight(goalBox, HitZone::goal);

    // The amount: its number grows with the pulse about the box's middle, the unit does not.
    const QFont unpulsed = ProgressCardFonts::amount();
    const QFont pulsed = ProgressCardFonts::amount(m_valuePulse);
    const QFontMetricsF plainMetrics(unpulsed);
    const QFontMetricsF pulsedMetrics(pulsed);
    const QString amount = formatAmount(value());
    // The unit is split off only when the formatted amount really ends in a space and the unit;
    // otherwise the whole text pulses.
    const bool splitsUnit = m_progress.style == ProgressValueStyle::number && m_progress.unit &&
                            amount.endsWith(u' ' + *m_progress.unit);
    // The extra 1 is the space: "12 km" with the unit "km" loses 3 characters and leaves "12",
    // with " km" as the suffix.
    const QString number = splitsUnit ? amount.chopped(m_progress.unit->size() + 1) : amount;
    const QString suffix = splitsUnit ? amount.right(m_progress.unit->size() + 1) : QString();
    const double drawnWidth =
        pulsedMetrics.horizontalAdvance(number) + plainMetrics.horizontalAdvance(suffix);
    // An amount that fits unpulsed may outgrow its box during the pulse, so the pulse never
    // shortens it to an ellipsis: 44.3 drawn in a box of 40 gets 46. One that is too long even at
    // rest is held to the box plus 2 and may be elided.
    const double boxWidth = plainMetrics.horizontalAdvance(amount) <= amountBox.width() + 0.5
                                ? std::ceil(drawnWidth) + 1
                                : std::min(amountBox.width() + 2, std::ceil(drawnWidth));
    // The amount, the unit and the goal share this baseline. It comes from the unpulsed font, so
    // the row does not move up or down while the number grows.
    const double baseline = parts.value.center().y() + plainMetrics.capHeight() / 2;
    const double left = amountBox.center().x() - boxWidth / 2;
    painter.setPen(progressColor(colors.textColor(0.92)));
    if (drawnWidth <= boxWidth) {
        painter.setFont(pulsed);
        painter.drawText(QPointF(left, baseline), number);
        painter.setFont(unpulsed);
        // The unit starts where the enlarged number ends, so it is pushed along by the pulse and
        // not overlapped.
        painter.drawText(QPointF(left + pulsedMetrics.horizontalAdvance(number), baseline), suffix);
    } else if (boxWidth > 0) {
        painter.setFont(pulsed);
        painter.drawText(QPointF(left, baseline),
                         pulsedMetrics.elidedText(amount, Qt::ElideRight, boxWidth));
    }

    const QFont &goalFont = ProgressCardFonts::goal();
    const QFontMetricsF goalMetrics(goalFont);
    // On a narrow card the amount can leave the goal no room, and then nothing is drawn for it.
    if (goalBox.width() > 0) {
        painter.setFont(goalFont);
        painter.setPen(progressColor(colors.textColor(0.55)));
        painter.drawText(QPointF(goalBox.left(), baseline),
                         goalMetrics.elidedText(tr("of ") + formatAmount(m_progress.target),
                                                Qt::ElideRight, goalBox.width()));
    }

    const auto button = [&](const QRectF &box, HitZone zone, bool enabled, bool plus) {
        // A disabled button is dimmed and shows no hover or press, though hitZone still reports
        // it.
        const double k = enabled ? 1 : dimmedStrength;
        if (enabled && (m_pressedZone == zone || m_hoveredZone == zone)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(progressColor(colors.accessory, m_pressedZone == zone ? 0.18 : 0.10));
            painter.drawEllipse(box);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(progressColor(colors.accessory, 0.36 * k), 1));
        // Half a unit of inset keeps the 1 wide outline within the box.
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        paintMinusOrPlus(painter, box, plus, progressColor(colors.accessory, 0.95 * k));
    };
    // Minus is dimmed at or below floor() and plus at or above the target, so a card at 100 of 100
    // shows a faint plus.
    button(parts.minus, HitZone::minus, m_progress.current > floor(), false);
    button(parts.plus, HitZone::plus, m_progress.current < m_progress.target, true);
}
