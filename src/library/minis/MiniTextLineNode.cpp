/*
 * Turns text into single-line nodes and builds the caption rows under minis from them. A node
 * flattens its text once when made; each layout then shapes it for the width offered, and paint
 * draws that stored result, so layout has to come first. A missing caption travels up as a null
 * node, which withObjectCaption answers by leaving the look as it is.
 */
#include "library/minis/MiniTextLineNode.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniLineShapes.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>

namespace {

// A line never breaks: line breaks inside the text show as spaces.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The Unicode line and paragraph separators break a line as well, so they go the way of the
    // plain line breaks.
    text.replace(QChar(0x2028), QLatin1Char(' '));
    text.replace(QChar(0x2029), QLatin1Char(' '));
    return text;
}

} // namespace

MiniTextLineNode::MiniTextLineNode(QString text, QFont font, QColor color, Qt::TextElideMode elide)
    : m_text(oneLine(std::move(text))), m_font(std::move(font)), m_color(color), m_elide(elide)
{}

QSizeF MiniTextLineNode::layout(double offeredWidth)
{
    // A negative offer counts as zero. With text 80 wide, an offer of 100 gives 80, one of 60
    // gives 60 with the text cut, and one of -4 gives 0.
    const double available = std::max(0.0, offeredWidth);
    MiniLineShapes::Shaped shaped = MiniLineShapes::shaped(m_text, m_font, m_elide, available);
    m_shown = std::move(shaped.shown);
    m_line = std::move(shaped.line);
    return {std::min(shaped.naturalWidth, available), shaped.height};
}

void MiniTextLineNode::paint(QPainter &painter) const
{
    painter.setPen(m_color);
    m_line.paint(painter, QPointF());
}

std::unique_ptr<CardNode> MiniTextLines::captionLine(const MiniCaption &caption)
{
    QFont font = Fonts::system(caption.pointSize);
    font.setItalic(caption.italic);
    auto centred = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0,
                                                   CardStackNode::Alignment::center);
    // The line is only as wide as its text, so the stack has to take the whole width for the
    // centring to show.
    centred->fillingWidth();
    centred->add(std::make_unique<MiniTextLineNode>(caption.text, font, caption.color.toQColor()));
    return centred;
}

std::unique_ptr<CardNode> MiniTextLines::objectCaptionLine(const MiniColorInputs &colors)
{
    const std::optional<QString> caption = MiniTexts::trimmedCaption(colors.preview);
    if (!caption)
        return nullptr;
    return captionLine(MiniTexts::captionText(colors, *caption));
}

std::unique_ptr<CardNode> MiniTextLines::withObjectCaption(std::unique_ptr<CardNode> look,
                                                           const MiniColorInputs &colors)
{
    constexpr double captionSpacing = 3;
    std::unique_ptr<CardNode> caption = objectCaptionLine(colors);
    // Without a caption no stack is made, so neither a wrapper nor the spacing is added.
    if (!caption)
        return look;
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, captionSpacing);
    stack->add(std::move(look));
    stack->add(std::move(caption));
    return stack;
}
