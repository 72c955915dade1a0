/*
 * Sizes a tooltip window to its text and paints it in one of two modes, chosen by m_wrapWidth: 0
 * draws a single line with drawText(), a positive width draws lines broken by QTextLayout.
 * Measuring and painting share one layout function, so both break the text at the same places. The
 * outline that paintEvent() fills is the one reported by paintedOutline().
 */
#include "widgets/popovers/ChipTooltipPanel.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <cmath>

namespace {

// Lines at most `width` wide, stacked from y 0 with the font's leading; the size they take.
QSizeF layOutChipTooltipLines(QTextLayout &layout, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(layout.font());
    double y = 0;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, y));
        // Each line starts where the previous one ended, so after the loop y is the height of the
        // whole block.
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // The height is at least that of one line in this font.
    return {widest, std::max(y, metrics.height())};
}

} // namespace

ChipTooltipPanel::ChipTooltipPanel()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      m_font(Fonts::system(11))
{
    setObjectName(QStringLiteral("chip-tooltip"));
    TranslucentWindow::apply(*this).followOutlines();
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(10, 10);
}

void ChipTooltipPanel::setText(const QString &text)
{
    m_text = text;
    // Returns a panel that last held wrapped text to single-line painting.
    m_wrapWidth = 0;
    const QFontMetricsF metrics(m_font);
    // An advance of 41.3 gives 42 + 18 = 60; rounding down could leave the text too little room.
    resize(int(std::ceil(metrics.horizontalAdvance(text)) + 2 * horizontalPadding),
           int(std::ceil(metrics.height()) + 2 * verticalPadding));
    update();
}

void ChipTooltipPanel::setWrappingText(const QString &text, double maxTextWidth)
{
    m_text = text;
    m_wrapWidth = maxTextWidth;
    QTextLayout layout(text, m_font);
    const QSizeF lines = layOutChipTooltipLines(layout, maxTextWidth);
    // With a limit of 200, a widest line of 120.4 becomes 121 and the panel 139 wide. The minimum
    // matters for a fractional limit: 120.2 under a limit of 120.5 stays at 120.5 instead of 121.
    const double width = std::min(std::ceil(lines.width()), maxTextWidth);
    resize(int(std::ceil(width + 2 * horizontalPadding)),
           int(std::ceil(lines.height()) + 2 * verticalPadding));
    update();
}

QPainterPath ChipTooltipPanel::paintedOutline() const
{
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    return background;
}

void ChipTooltipPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(paintedOutline(), palette().color(QPalette::ToolTipBase));
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::ToolTipText));
    if (m_wrapWidth > 0) {
        // Laid out again at the wrap width, not at the panel's narrower inner width, so the breaks
        // match those the size was computed from.
        QTextLayout layout(m_text, m_font);
        layOutChipTooltipLines(layout, m_wrapWidth);
        layout.draw(&painter, QPointF(horizontalPadding, verticalPadding));
        return;
    }
    painter.drawText(QRectF(rect()).adjusted(horizontalPadding, verticalPadding,
                                             -horizontalPadding, -verticalPadding),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
