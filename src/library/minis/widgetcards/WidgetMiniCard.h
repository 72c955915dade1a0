#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniMaker.h"
#include "model/values/Rgb.h"

// How a widget's rounded card is drawn.
struct WidgetCardChrome
{
    double radius = 8;
    // Keeps full-width title strips inside the corners.
    bool clips = true;
    // The outline lies wholly inside the card instead of straddling its edge.
    bool strokeInside = false;
    // Takes the full width offered, the content at the leading edge.
    bool fillsWidth = false;
};

// A rounded card filled and outlined in the mini's card colours, its content laid on it.
class WidgetCardNode final : public CardNode
{
public:
    WidgetCardNode(std::unique_ptr<CardNode> content, Rgb fill, Rgb stroke,
                   WidgetCardChrome chrome);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;
    bool paintKeepsPainter() const override { return true; }

    const WidgetCardChrome &chrome() const { return m_chrome; }

private:
    Rgb m_fill;
    Rgb m_stroke;
    WidgetCardChrome m_chrome;
};

namespace WidgetMiniCard {

// The cards of the widget kinds with their content.
std::unique_ptr<CardNode> clickerCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                      const MiniColorInputs &colors);
std::unique_ptr<CardNode> countdownCard(const StructuredCardMiniView &mini,
                                        CardBodyContext &context, const MiniColorInputs &colors);
std::unique_ptr<CardNode> progressCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                       const MiniColorInputs &colors);
std::unique_ptr<CardNode> focusTimerCard(const StructuredCardMiniView &mini,
                                         CardBodyContext &context, const MiniColorInputs &colors);
std::unique_ptr<CardNode> mindMapCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                      const MiniColorInputs &colors);
// The shortcut's header; when bound and the card takes actions, the button that runs it.
std::unique_ptr<CardNode> shortcutCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                       const MiniColorInputs &colors);

// The rounded card of `content` in the mini's card colours.
std::unique_ptr<CardNode> framed(std::unique_ptr<CardNode> content, const MiniColorInputs &colors,
                                 WidgetCardChrome chrome);

constexpr double outlineWidth = 0.75;

} // namespace WidgetMiniCard
