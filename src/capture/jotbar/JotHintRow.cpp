/*
 * Draws a capsule of key hints, each a key on a tinted chip followed by its label, with thin
 * separators between them. sizeHint() adds up the same fonts, gaps and paddings that paintEvent()
 * steps through, so a change to one must be made in the other. The capsule takes its size from
 * sizeHint() rather than from the widget, and both the outline and the painting use it. Colours
 * and opacity come from the owner, and setting them schedules a repaint.
 */
#include "capture/jotbar/JotHintRow.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double spacing = 10.71;
constexpr double keyGap = 3.57;
constexpr double chipPaddingX = 4.4625;
constexpr double chipPaddingY = 1.33875;
constexpr double rowPaddingX = 12.495;
constexpr double rowPaddingY = 5.355;
constexpr double separatorWidth = 0.8925;
constexpr double separatorHeight = 12.495;

// Pixel sizes are whole numbers, so 8.925 is set as 9 and 10.26375 as 10. Measuring and painting
// both go through here and so round alike.
QFont sized(QFont font, double pixels, bool bold)
{
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

} // namespace

JotHintRow::JotHintRow(QWidget *parent)
    : QWidget(parent),
      m_hints{{QStringLiteral("↵"), tr("add")},
              {QStringLiteral("↓"), tr("change note")},
              {QStringLiteral("esc"), tr("dismiss")}}
{
    // Lets mouse events pass to whatever lies beneath; the hints are only for reading.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void JotHintRow::setColors(const QColor &accent, const QColor &top, const QColor &bottom,
                           const QColor &border)
{
    m_accent = accent;
    m_top = top;
    m_bottom = bottom;
    m_border = border;
    update();
}

QSize JotHintRow::sizeHint() const
{
    const QFontMetricsF keys(sized(font(), 8.925, true));
    const QFontMetricsF labels(sized(font(), 10.26375, false));
    double width = 2 * rowPaddingX;
    for (const Hint &hint : m_hints)
        width += keys.horizontalAdvance(hint.key) + 2 * chipPaddingX + keyGap +
                 labels.horizontalAdvance(hint.label);
    // Separators stand only between hints, each with spacing on both sides. Each takes 2 × 10.71 +
    // 0.8925 = 22.3125, so three hints need 44.625 for two of them.
    width += (m_hints.size() - 1) * (2 * spacing + separatorWidth);
    // Rounded up, so the whole-pixel size is never smaller than the content.
    return {qCeil(width), qCeil(labels.height() + 2 * rowPaddingY)};
}

// Applied by the painter to the whole row, so the fill, edge, chips and text fade together.
void JotHintRow::setOpacity(double opacity)
{
    if (assignIfChanged(m_opacity, opacity))
        update();
}

QPainterPath JotHintRow::paintedOutline() const
{
    const QSize natural = sizeHint();
    // Centres the natural size in the widget. In a wider widget the space left is split evenly; in
    // a narrower one the offset turns negative and both ends are cut alike.
    const QRectF capsule((width() - natural.width()) / 2.0, (height() - natural.height()) / 2.0,
                         natural.width(), natural.height());
    QPainterPath shape;
    // A radius of half the height makes the ends full half circles.
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    return shape;
}

void JotHintRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QPainterPath shape = paintedOutline();
    const QRectF capsule = shape.boundingRect();
    // Runs from the capsule's top to its bottom rather than the widget's, so both end colours are
    // reached whatever the widget's height.
    QLinearGradient fill(capsule.topLeft(), capsule.bottomLeft());
    fill.setColorAt(0, m_top);
    fill.setColorAt(1, m_bottom);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(m_border, separatorWidth));
    painter.drawPath(shape);

    const QFont keyFont = sized(font(), 8.925, true);
    const QFont labelFont = sized(font(), 10.26375, false);
    const QFontMetricsF keys(keyFont);
    const QFontMetricsF labels(labelFont);
    // The left edge of the next thing to draw; each step below moves it on by the width it used.
    double x = capsule.left() + rowPaddingX;
    const double middle = capsule.center().y();
    for (int i = 0; i < m_hints.size(); ++i) {
        if (i > 0) {
            x += spacing;
            painter.fillRect(
                QRectF(x, middle - separatorHeight / 2, separatorWidth, separatorHeight),
                ColorMixing::withOpacity(m_accent, 0.18));
            x += separatorWidth + spacing;
        }
        const Hint &hint = m_hints.at(i);
        // The chip is as wide as its key needs, so "esc" gets a wider one than an arrow.
        const QSizeF chip(keys.horizontalAdvance(hint.key) + 2 * chipPaddingX,
                          keys.height() + 2 * chipPaddingY);
        const QRectF chipRect(x, middle - chip.height() / 2, chip.width(), chip.height());
        RoundedFillStamp::fillSmooth(painter, chipRect, 4.01625,
                                     ColorMixing::withOpacity(m_accent, 0.12));
        painter.setFont(keyFont);
        painter.setPen(ColorMixing::withOpacity(m_accent, 0.85));
        painter.drawText(chipRect, Qt::AlignCenter, hint.key);
        x += chip.width() + keyGap;
        painter.setFont(labelFont);
        painter.setPen(ColorMixing::withOpacity(m_accent, 0.7));
        const double labelWidth = labels.horizontalAdvance(hint.label);
        // The extra pixel gives the text room against rounding in its measured width. It is not
        // added to `x`, so the following hints stay where sizeHint() counted them.
        painter.drawText(QRectF(x, capsule.top(), labelWidth + 1, capsule.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, hint.label);
        x += labelWidth;
    }
}
