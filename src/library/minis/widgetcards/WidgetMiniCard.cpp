/*
 * Builds the cards of the widget kinds by laying the content from each kind's maker on a node that
 * draws fill, children and outline. A chrome value per kind picks the radius, clipping, outline
 * position and width. `framed()` turns the colour inputs into the node's fill and stroke. The
 * shortcut takes another path: its header calls `framed()` itself, and the card here at most wraps
 * the result in a button.
 */
#include "library/minis/widgetcards/WidgetMiniCard.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/ClickerMini.h"
#include "library/minis/widgetcards/CountdownMini.h"
#include "library/minis/widgetcards/FocusTimerMini.h"
#include "library/minis/widgetcards/MindMapMiniOutline.h"
#include "library/minis/widgetcards/ProgressMini.h"
#include "library/minis/widgetcards/ShortcutMiniHeader.h"
#include "model/previews/minis/MiniColors.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// The values are radius, `clips`, `strokeInside` and `fillsWidth`, in that order. Clicker,
// countdown and progress content is framed without padding, so it needs the clip to stay inside
// the corners.
constexpr WidgetCardChrome clippedCard{8, true, false, false};
// Padding takes the place of clipping here, and the card is as wide as its padded content, not as
// the width offered.
constexpr WidgetCardChrome focusTimerChrome{10, false, true, false};
// Takes the full width, so an outline of short ideas does not make a narrow card.
constexpr WidgetCardChrome mindMapChrome{8, false, false, true};
constexpr QMarginsF focusTimerPadding(10, 9, 10, 9);
constexpr QMarginsF mindMapPadding(9, 7, 9, 7);
// Equal to the radius in the shortcut header's chrome; change both together to keep the button's
// shape on the card's.
constexpr double shortcutPlateRadius = 8;

std::unique_ptr<CardNode> padded(std::unique_ptr<CardNode> content, QMarginsF margins)
{
    return std::make_unique<CardInsetNode>(std::move(content), margins);
}

} // namespace

WidgetCardNode::WidgetCardNode(std::unique_ptr<CardNode> content, Rgb fill, Rgb stroke,
                               WidgetCardChrome chrome)
    : m_fill(fill), m_stroke(stroke), m_chrome(chrome)
{
    addChild(std::move(content));
}

QSizeF WidgetCardNode::layout(double offeredWidth)
{
    const QSizeF size = layoutFirstChild(offeredWidth);
    // With `fillsWidth`, content 120 pt wide offered 200 gives a card of 200, while content of 220
    // keeps its 220, so the card is never narrower than what it holds. Without it the offer
    // matters only to the content's own layout.
    const double width = m_chrome.fillsWidth ? std::max(size.width(), offeredWidth) : size.width();
    return {width, size.height()};
}

void WidgetCardNode::paint(QPainter &painter) const
{
    const QRectF card(QPointF(), frame.size());
    QPainterPath shape;
    shape.addRoundedRect(card, m_chrome.radius, m_chrome.radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedFillStamp::fill(painter, card, m_chrome.radius, m_fill.toQColor());
    // Comes after the fill, which would cover the content, and before the outline, whose inner
    // half would be covered by content that reaches the edge. Without `clips` no shape is handed
    // over.
    paintChildrenClipped(painter, m_chrome.clips ? &shape : nullptr);
    QPainterPath outline = shape;
    if (m_chrome.strokeInside) {
        // A stroke is centred on its path, so half of the 0.75 pt outline, 0.375, would fall
        // outside the card. Moving the path in by that much puts the stroke's outer side on the
        // card's edge. The radius shrinks by the same amount, 10 to 9.625, so the corners stay
        // concentric.
        const double half = WidgetMiniCard::outlineWidth / 2;
        outline.clear();
        outline.addRoundedRect(card.adjusted(half, half, -half, -half), m_chrome.radius - half,
                               m_chrome.radius - half);
    }
    painter.strokePath(outline, QPen(m_stroke.toQColor(), WidgetMiniCard::outlineWidth));
    painter.restore();
}

std::unique_ptr<CardNode> WidgetMiniCard::framed(std::unique_ptr<CardNode> content,
                                                 const MiniColorInputs &colors,
                                                 WidgetCardChrome chrome)
{
    // The colours are settled here and stored in the node, so a change of tint needs a new card.
    return std::make_unique<WidgetCardNode>(std::move(content), MiniColors::cardFill(colors),
                                            MiniColors::cardStroke(colors), chrome);
}

std::unique_ptr<CardNode> WidgetMiniCard::clickerCard(const StructuredCardMiniView &mini,
                                                      CardBodyContext &context,
                                                      const MiniColorInputs &colors)
{
    return framed(ClickerMini::make(mini, context, colors), colors, clippedCard);
}

std::unique_ptr<CardNode> WidgetMiniCard::countdownCard(const StructuredCardMiniView &mini,
                                                        CardBodyContext &context,
                                                        const MiniColorInputs &colors)
{
    return framed(CountdownMini::make(mini, context, colors), colors, clippedCard);
}

std::unique_ptr<CardNode> WidgetMiniCard::progressCard(const StructuredCardMiniView &mini,
                                                       CardBodyContext &context,
                                                       const MiniColorInputs &colors)
{
    // `ProgressMini` derives its own colour inputs from the mini, so `colors` serves only the
    // frame here.
    return framed(ProgressMini::make(mini, context), colors, clippedCard);
}

std::unique_ptr<CardNode> WidgetMiniCard::focusTimerCard(const StructuredCardMiniView &mini,
                                                         CardBodyContext &context,
                                                         const MiniColorInputs &colors)
{
    // The padding goes inside the frame, so the fill and outline enclose it: 10 pt at the sides, 9
    // above and below.
    return framed(padded(FocusTimerMini::make(mini, context), focusTimerPadding), colors,
                  focusTimerChrome);
}

std::unique_ptr<CardNode> WidgetMiniCard::mindMapCard(const StructuredCardMiniView &mini,
                                                      CardBodyContext &context,
                                                      const MiniColorInputs &colors)
{
    return framed(padded(MindMapMiniOutline::make(mini, context, colors), mindMapPadding), colors,
                  mindMapChrome);
}

std::unique_ptr<CardNode> WidgetMiniCard::shortcutCard(const StructuredCardMiniView &mini,
                                                       CardBodyContext &context,
                                                       const MiniColorInputs &colors)
{
    // Already framed by its maker. Passing it through `framed()` as the other cards are would draw
    // a second fill and outline.
    std::unique_ptr<CardNode> header = ShortcutMiniHeader::make(mini.preview, colors);
    // Nothing to run yet: never a button, even in a card that takes actions.
    if (!mini.preview.shortcutIsBound)
        return header;
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::runShortcut),
                                   QCoreApplication::translate("FanCard", "Run Shortcut"),
                                   shortcutPlateRadius, 0, false};
    // Only the binding is tested in this function; whether the card takes actions is left to this
    // call, which gets the mini. The header moves into it and must not be used afterwards.
    return MiniControls::objectControlButton(mini, context, button, std::move(header));
}
