/*
 * Shows an item's text through a single fitted-line child and strikes it through when a strike
 * colour is given. layout() sizes the child, and paint() then measures what it really shows to
 * place the strike.
 */
#include "library/minis/checklist/ChecklistItemTextNode.h"

#include "library/minis/MiniFittedLineNode.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

ChecklistItemTextNode::ChecklistItemTextNode(const QString &text, const QFont &font,
                                             const QColor &color, std::optional<QColor> strike)
    : m_strike(strike)
{
    addChild(std::make_unique<MiniFittedLineNode>([text] { return text; }, font, color, 1,
                                                  MiniFittedLineNode::Width::filling));
}

QSizeF ChecklistItemTextNode::layout(double offeredWidth)
{
    CardNode &text = line();
    const QSizeF size = text.layout(offeredWidth);
    // The line paints its text centred down the frame it is given.
    const QSizeF taken(size.width(), std::max(size.height(), minimumHeight));
    text.frame = QRectF(QPointF(), taken);
    return taken;
}

void ChecklistItemTextNode::paint(QPainter &painter) const
{
    CardNode::paint(painter);
    const QString shown = shownText();
    if (!m_strike || shown.isEmpty())
        return;
    const QFontMetricsF metrics(line().shownFont());
    const double baseline = (frame.height() - metrics.height()) / 2 + metrics.ascent();
    // Qt gives strikeOutPos() as a height above the baseline, and y grows downwards. In a frame 16
    // high, a font of height 12, ascent 9 and strike position 3 gives baseline 11 and y 8.
    const double y = baseline - metrics.strikeOutPos();
    const double width = std::min(metrics.horizontalAdvance(shown), frame.width());
    painter.save();
    painter.setPen(QPen(*m_strike, std::max(1.0, metrics.lineWidth())));
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    painter.restore();
}

QString ChecklistItemTextNode::shownText() const
{
    return line().shownText();
}

MiniFittedLineNode &ChecklistItemTextNode::line() const
{
    // The cast relies on the constructor adding this line as the first child.
    return static_cast<MiniFittedLineNode &>(*children().front());
}
