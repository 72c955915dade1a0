/*
 * Paints the focus timer card from the record, the clock and m_surfacePresence, which fades the
 * surroundings while the ring and time stay readable. paintFace lays the ring's track;
 * paintContent then adds title, gear and dots, the progress arc, the clock and the buttons.
 * Geometry comes from cardLayout in card units, except for the arc, which is rendered in widget
 * units into an image and reused until its key changes. The paint methods restore the painter
 * state they alter, so one part's pen or opacity does not leak into the next.
 */
#include "objects/cards/focustimer/FloatingFocusTimerView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double ringLine = 2.543625;
// The ring width at which the clock is drawn at scale 1; other widths are measured against it.
constexpr double ringDesign = 159.885;

// Clamps the alpha, so callers can pass computed strengths without checking the range.
QColor timerTint(const Rgb &color, double alpha)
{
    return color.withAlpha(std::clamp(alpha, 0.0, 1.0)).toQColor();
}

} // namespace

void FloatingFocusTimerView::paintContent(QPainter &painter, const FloatingObjectPalette &palette)
{
    const Layout parts = cardLayout();
    const double presence = m_surfacePresence;
    // At 0.005 or less the group would be practically invisible, so its drawing is skipped
    // altogether.
    if (presence > 0.005) {
        painter.save();
        // Multiplied into the painter's opacity instead of replacing it, so a fade set by the
        // caller still applies.
        painter.setOpacity(painter.opacity() * presence);
        paintTitle(painter, palette, titleRect());
        paintGear(painter, palette, 0.752, 0.416, 0.1, 0.18);
        paintDots(painter, palette, parts);
        painter.restore();
    }
    paintProgressArc(painter, palette, parts);
    paintClock(painter, palette, parts);
    painter.save();
    // The button fades less than the title: presence 0 leaves it at 0.38, 0.5 gives 0.69 and 1
    // gives full strength.
    painter.setOpacity(painter.opacity() * (0.38 + 0.62 * presence));
    paintPrimaryButton(painter, palette, parts);
    painter.restore();
    if (record().isPaused())
        paintResetButton(painter, palette, parts);
}

void FloatingFocusTimerView::paintDots(QPainter &painter, const FloatingObjectPalette &palette,
                                       const Layout &parts) const
{
    const int sessions = record().sessionsBeforeLongBreak;
    // Dots belong to focus mode alone, and a count of zero or less would give a meaningless row
    // width.
    if (record().mode != FloatingFocusTimer::Mode::focus || sessions <= 0)
        return;
    constexpr double diameter = 3.63375;
    constexpr double gap = 5.814;
    // There is one gap fewer than there are dots. Four sessions give 4 × 3.63375 + 3 × 5.814 =
    // 31.977, so the row starts 15.9885 left of the centre.
    const double rowWidth = sessions * diameter + (sessions - 1) * gap;
    const double left = parts.dots.center().x() - rowWidth / 2;
    // 1.816875 is half the diameter, which centres the row vertically.
    const double top = parts.dots.center().y() - 1.816875;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < sessions; ++i) {
        // With 2 of 4 sessions completed, dots 0 and 1 are strong and 2 and 3 faint; a completed
        // count above the total simply lights the whole row.
        painter.setBrush(timerTint(palette.accent, i < record().completedSessions ? 0.92 : 0.2));
        painter.drawEllipse(QRectF(left + i * (diameter + gap), top, diameter, diameter));
    }
    painter.restore();
}

void FloatingFocusTimerView::paintFace(QPainter &painter,
                                       const FloatingObjectPalette &palette) const
{
    CardChromeView::paintFace(painter, palette);
    const QRectF ring = cardLayout().ring;
    // A ring no wider than its own stroke would leave no path once inset.
    if (ring.width() <= ringLine)
        return;
    // The track shows at full strength whatever the fade, a little lighter while faded.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(timerTint(palette.accent, 0.16 - 0.06 * (1 - m_surfacePresence)), ringLine));
    // A pen straddles its path, so moving the path in by half the stroke keeps the track inside
    // the ring's rectangle.
    const double inset = ringLine / 2;
    painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void FloatingFocusTimerView::paintProgressArc(QPainter &painter,
                                              const FloatingObjectPalette &palette,
                                              const Layout &parts)
{
    // Progress is counted in half degrees, 720 to the turn, so the image is redrawn only when the
    // arc visibly moves. A quarter gives 180 steps; below half a step it rounds to 0 and nothing
    // is drawn, not even the round caps.
    const int halfDegrees = int(std::lround(record().progressFraction(now()) * 720));
    if (parts.ring.width() <= ringLine || halfDegrees < 1)
        return;
    // The arc's square in the widget's own coordinates, where it is copied pixel for pixel.
    const QRectF ring = cardTransform().mapRect(parts.ring);
    const double ratio = devicePixelRatioF();
    const QColor color = timerTint(palette.accent, 0.92 + 0.08 * (1 - m_surfacePresence));
    // The two extra pixels leave a margin of one on each side for antialiased edges: a ring 100
    // wide at ratio 2 needs 202 pixels. A change of step, size or colour makes a new image.
    const ArcKey key{halfDegrees, (ring.size() * ratio).toSize() + QSize(2, 2), color.rgba()};
    if (m_arcKey != key) {
        m_arc = QImage(key.pixels, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that it works in widget units and 1 / ratio is one
        // device pixel.
        m_arc.setDevicePixelRatio(ratio);
        m_arc.fill(Qt::transparent);
        QPainter arcPainter(&m_arc);
        arcPainter.setRenderHint(QPainter::Antialiasing);
        // The image is in widget units, so the card-unit stroke has to be scaled here.
        const double line = ringLine * cardScale();
        QPen pen(color, line);
        pen.setCapStyle(Qt::RoundCap);
        arcPainter.setPen(pen);
        // Inset by the one-pixel margin plus half the stroke, so the stroke's outer edge meets the
        // ring's edge. drawArc below counts sixteenths of a degree: 90 * 16 is the top, a half
        // degree is 8, and the minus sign turns clockwise.
        const QRectF square(1 / ratio + line / 2, 1 / ratio + line / 2, ring.width() - line,
                            ring.height() - line);
        // From twelve o'clock, clockwise on screen.
        arcPainter.drawArc(square, 90 * 16, -halfDegrees * 8);
        m_arcKey = key;
    }
    painter.save();
    // QTransform applies the left factor first, so the inverse cancels the card transform already
    // in the painter and the image is not scaled a second time.
    painter.setWorldTransform(cardTransform().inverted() * painter.worldTransform());
    // Shifted back by the one-pixel margin drawn into the image.
    painter.drawImage(ring.topLeft() - QPointF(1 / ratio, 1 / ratio), m_arc);
    painter.restore();
}

void FloatingFocusTimerView::paintClock(QPainter &painter, const FloatingObjectPalette &palette,
                                        const Layout &parts) const
{
    const double side = parts.ring.width();
    const double ringScale = side / ringDesign;
    // Capped at 1, so the vertical offsets shrink with a small ring but do not grow with a large
    // one.
    const double inner = std::min(ringScale, 1.0);
    const QString text = FloatingFocusTimer::clockText(record().clockInterval(now()));
    // The size follows the ring between two limits. At scale 0.9 the formula gives 31.977 × 0.9 =
    // 28.7793, the fixed size used below that, so there is no jump; the upper limit is 34.884.
    const double baseSize = ringScale >= 0.9 ? std::min(31.977 * ringScale, 34.884) : 28.7793;
    QFont font = CardFonts::digits(baseSize, QFont::DemiBold);
    const QFontMetricsF measure(font);
    const double textWidth = measure.horizontalAdvance(text);
    // Long texts (hours) shrink to the ring's chord at the clock's height.
    const double usable = std::max(side / 2 - ringLine - 5.814, 0.0);
    // The distance from the ring's centre to the top of the text, where the room is narrowest.
    const double offset = measure.height() / 2 + 27.6165 * inner;
    // Half a chord is the root of radius² − offset². With a ring of 159.885 the usable radius is
    // 71.58; a text height of 40 gives an offset of 47.62 and a chord of about 106.9. A text 120
    // wide then shrinks by 0.89, to about 28.5. An offset beyond the radius gives 0 instead of the
    // root of a negative number.
    const double chord =
        usable * usable > offset * offset ? 2 * std::sqrt(usable * usable - offset * offset) : 0;
    const double factor = std::min(chord / std::max(textWidth, 1.0), 1.0);
    // A chord of 0 would ask for a font of size 0, hence the minimum of 1.
    if (factor < 1)
        font = CardFonts::digits(std::max(baseSize * factor, 1.0), QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QPointF centre = parts.ring.center();
    painter.save();
    painter.setFont(font);
    painter.setPen(palette.textColor(0.96).toQColor());
    const QPointF clockCentre(centre.x(), centre.y() - 27.6165 * inner);
    // drawText places the baseline, not the middle. With ascent 30 and descent 8 it goes 11 below
    // the centre, leaving 19 above and 19 below.
    painter.drawText(QPointF(clockCentre.x() - metrics.horizontalAdvance(text) / 2,
                             clockCentre.y() + (metrics.ascent() - metrics.descent()) / 2),
                     text);

    const bool hasDuration = record().mode != FloatingFocusTimer::Mode::stopwatch;
    const QFont labelFont = Fonts::system(10.1745, QFont::Medium);
    const QFontMetricsF labelMetrics(labelFont);
    const QString label = record().phaseLabel();
    painter.setFont(labelFont);
    painter.setPen(palette.textColor(0.42 + 0.18 * m_surfacePresence).toQColor());
    // Moved left to make room for the pencil; a stopwatch has none, so its label stays centred.
    const double labelCentreX = centre.x() - (hasDuration ? 8.721 : 0);
    const double labelCentreY = centre.y() + 2.907 * inner;
    painter.drawText(QPointF(labelCentreX - labelMetrics.horizontalAdvance(label) / 2,
                             labelCentreY + (labelMetrics.ascent() - labelMetrics.descent()) / 2),
                     label);
    painter.restore();

    if (!hasDuration)
        return;
    const bool pressed = pressedZone() == CardZone::duration;
    const bool hovered = hoveredZone() == CardZone::duration;
    if (pressed || hovered) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(timerTint(palette.accent, pressed ? 0.18 : 0.1));
        painter.drawEllipse(parts.duration);
        painter.restore();
    }
    CardSymbols::draw(painter, CardSymbols::Symbol::pencil, parts.duration.center(), 7.99425,
                      timerTint(palette.accent, hovered ? 0.95 : 0.6));
}

void FloatingFocusTimerView::paintPrimaryButton(QPainter &painter,
                                                const FloatingObjectPalette &palette,
                                                const Layout &parts) const
{
    const Rgb &base = palette.accessory;
    const bool pressed = pressedZone() == CardZone::primary;
    const bool hovered = hoveredZone() == CardZone::primary;
    painter.save();
    // Pressed wins over hovered, since both can hold at once.
    painter.setBrush(timerTint(base, pressed ? 0.26 : hovered ? 0.18 : 0.08));
    painter.setPen(QPen(timerTint(base, 0.22), 0.5450625));
    painter.drawRoundedRect(parts.primary, 7.2675, 7.2675);
    // Title and symbol share one clock reading, so they cannot describe different states if the
    // timer runs out between two calls.
    const Date at = now();
    const QString title = record().primaryTitle(at);
    const QFont font = Fonts::system(10.1745, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const double symbol = CardSymbols::naturalSize(9.44775).width();
    const double gap = 4.3605;
    // Symbol, gap and title are centred as one group: a symbol of 10 and a title of 40 make
    // 54.3605, starting about 27.18 left of the centre.
    const double groupWidth = symbol + gap + metrics.horizontalAdvance(title);
    const double left = parts.primary.center().x() - groupWidth / 2;
    const double middle = parts.primary.center().y();
    CardSymbols::draw(
        painter, record().isTicking(at) ? CardSymbols::Symbol::pause : CardSymbols::Symbol::play,
        QPointF(left + symbol / 2, middle), 9.44775, timerTint(base, 0.96));
    painter.setFont(font);
    painter.setPen(palette.textColor(0.96).toQColor());
    painter.drawText(
        QPointF(left + symbol + gap, middle + (metrics.ascent() - metrics.descent()) / 2), title);
    painter.restore();
}

void FloatingFocusTimerView::paintResetButton(QPainter &painter,
                                              const FloatingObjectPalette &palette,
                                              const Layout &parts) const
{
    const bool pressed = pressedZone() == CardZone::reset;
    const bool lit = pressed || hoveredZone() == CardZone::reset;
    // At rest the symbol stands alone; the disc behind it, 4 units larger on each side, appears
    // only on hover or press.
    if (lit) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.control.withAlpha(pressed ? 0.18 : 0.1).toQColor());
        painter.drawEllipse(parts.reset.adjusted(-4, -4, 4, 4));
        painter.restore();
    }
    CardSymbols::draw(painter, CardSymbols::Symbol::reset, parts.reset.center(), 11.628,
                      palette.controlColor(lit ? 0.94 : 0.52).toQColor());
}
