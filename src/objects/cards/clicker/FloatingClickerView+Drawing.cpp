/*
 * Paints the clicker's content: title, gear, the two step buttons, the number with its goal line,
 * and the reset button. The buttons and the counter take their places from the same layout() that
 * zoneAt tests against, so what is drawn and what can be clicked stay together. Pressed and
 * hovered zones change only fills and tints, while the pulse changes only the size of the number.
 */
#include "objects/cards/clicker/FloatingClickerView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

void FloatingClickerView::paintContent(QPainter &painter, const FloatingObjectPalette &palette)
{
    const Layout parts = layout();
    paintTitle(painter, palette, titleRect());
    paintGear(painter, palette, 0.94, 0.52, 0.10, 0.18);
    paintStepButton(painter, palette, parts.minus, CardZone::minus);
    paintStepButton(painter, palette, parts.plus, CardZone::plus);
    paintCounter(painter, palette, parts);
    paintResetButton(painter, palette, parts.reset);
}

// Draws a tinted disc when the button is pressed or hovered, then the outline, then the symbol. A
// press wins over a hover, since both can hold for the same button at once. Any zone but minus
// gets the plus symbol.
void FloatingClickerView::paintStepButton(QPainter &painter, const FloatingObjectPalette &palette,
                                          const QRectF &rect, CardZone zone) const
{
    const QColor accessory = palette.accessory.toQColor();
    const auto tinted = [&](double alpha) {
        QColor color = accessory;
        color.setAlphaF(float(alpha));
        return color;
    };
    painter.save();
    if (pressedZone() == zone || hoveredZone() == zone) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tinted(pressedZone() == zone ? 0.18 : 0.10));
        painter.drawEllipse(rect);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tinted(0.36), 1));
    painter.drawEllipse(rect);
    painter.restore();
    CardSymbols::draw(
        painter, zone == CardZone::minus ? CardSymbols::Symbol::minus : CardSymbols::Symbol::plus,
        rect.center(), 11, tinted(0.95));
}

void FloatingClickerView::paintCounter(QPainter &painter, const FloatingObjectPalette &palette,
                                       const Layout &parts) const
{
    const QString text = formattedClickerNumber(displayedCount());
    // The pulsed font lets the number swell while the layout, measured with the unpulsed font,
    // keeps the buttons still.
    const QFont font = counterFont(true);
    const QFontMetricsF metrics(font);
    const std::optional<qint64> goal = record().goal;
    const bool reached = goal && displayedCount() >= *goal;
    QFont goalFont = Fonts::system(9, reached ? QFont::Medium : QFont::Normal);
    const QString goalLine = !goal     ? QString()
                             : reached ? tr("Goal reached")
                                       : tr("of %1").arg(*goal);
    const QFontMetricsF goalMetrics(goalFont);
    const double blockHeight = metrics.capHeight() + (goal ? 3 + goalMetrics.height() : 0);
    const QRectF row = parts.counterRow;
    const double numberTop =
        row.center().y() - blockHeight / 2 - (metrics.ascent() - metrics.capHeight());

    painter.save();
    painter.setFont(font);
    painter.setPen(palette.accent.toQColor());
    const double width = metrics.horizontalAdvance(text);
    painter.drawText(QPointF(row.center().x() - width / 2, numberTop + metrics.ascent()), text);
    if (goal) {
        painter.setFont(goalFont);
        painter.setPen(palette.textColor(reached ? 0.8 : 0.55).toQColor());
        const double goalWidth = goalMetrics.horizontalAdvance(goalLine);
        const double goalTop = numberTop + metrics.ascent() + 3;
        painter.drawText(QPointF(row.center().x() - goalWidth / 2, goalTop + goalMetrics.ascent()),
                         goalLine);
    }
    painter.restore();
}

void FloatingClickerView::paintResetButton(QPainter &painter, const FloatingObjectPalette &palette,
                                           const QRectF &rect) const
{
    const bool pressed = pressedZone() == CardZone::reset;
    const bool lit = pressed || hoveredZone() == CardZone::reset;
    painter.save();
    if (lit) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.control.withAlpha(pressed ? 0.18 : 0.10).toQColor());
        painter.drawRoundedRect(rect.adjusted(0, -1, 0, 1), 7, 7);
    }
    const QColor color = palette.textColor(lit ? 0.94 : 0.42).toQColor();
    const QFont font = Fonts::system(11);
    const QFontMetricsF metrics(font);
    const QString label = tr("Reset");
    const double symbolWidth = CardSymbols::naturalSize(9).width();
    const double gap = symbolWidth + 4;
    // Symbol, gap and label are centred as one group. A symbol 9 wide and a label 31 wide make 13
    // + 31 = 44, so the group starts 22 left of the centre.
    const double groupLeft = rect.center().x() - (gap + metrics.horizontalAdvance(label)) / 2;
    CardSymbols::draw(painter, CardSymbols::Symbol::reset,
                      QPointF(groupLeft + symbolWidth / 2, rect.center().y()), 9, color);
    painter.setFont(font);
    painter.setPen(color);
    // drawText takes the baseline, and half of ascent minus descent below the centre puts the
    // middle of the text line on the button's middle.
    painter.drawText(
        QPointF(groupLeft + gap, rect.center().y() + (metrics.ascent() - metrics.descent()) / 2),
        label);
    painter.restore();
}
