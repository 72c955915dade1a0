/*
 * Builds a text box's mini: an optional title over at most two lines of body text, in a tinted
 * frame only if the box has a border. The content helper makes the same column for both cases, and
 * textBoxCard decides whether to wrap it. Unlike the other reference cards, this one has no side
 * echo.
 */
#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/TextBoxMiniRules.h"
#include "platform/desktop/fonts/Fonts.h"

namespace {

constexpr double lineSpacing = 2;
constexpr double textOpacity = 0.85;
constexpr int bodyLines = 2;
constexpr QMarginsF borderPadding(8, 6, 8, 6);
constexpr double borderRadius = 6;

// The title and up to two lines of the text, its links hoverable and opening in cards that take
// actions.
std::unique_ptr<CardStackNode> content(const StructuredCardMiniView &mini, CardBodyContext &context,
                                       const MiniColorInputs &colors)
{
    const QColor ink = MiniColors::miniAccent(colors).withAlpha(textOpacity).toQColor();
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, lineSpacing);
    column->fillingWidth();
    // Title and body are independent. With neither, the column is empty but still returned, so the
    // caller gets a node and not null.
    if (mini.preview.textBoxTitle) {
        column->add(std::make_unique<MiniTextLineNode>(*mini.preview.textBoxTitle,
                                                       Fonts::system(10, QFont::DemiBold), ink));
    }
    if (std::optional<PreviewSegmentText::DisplayText> body = TextBoxMiniRules::bodyText(colors)) {
        // Has to be read before the body is moved into the text block below.
        const bool hasLinks = !body->markedRuns.isEmpty();
        // Hovering is reported only if both callbacks are set: a mini that takes no control taps
        // stays silent even when it has a hover callback.
        const bool reportsHover = mini.onObjectControlTap && mini.onInteractiveHover;
        // The link state is kept by the context under the object's ID and passed on by address, so
        // it does not belong to the node built here and must outlive its use there.
        CardTextLinkState &links = context.miniState(mini.preview.objectID).textBoxLinks;
        CardTextBlockNode::Style style{
            .font = Fonts::system(10), .color = ink, .maximumLines = bodyLines};
        column->add(std::make_unique<CardTextBlockNode>(
            std::move(*body), std::move(style),
            FanTextLinkInteraction(hasLinks, reportsHover, &links), context));
    }
    return column;
}

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::textBoxCard(const StructuredCardMiniView &mini,
                                                      CardBodyContext &context,
                                                      const MiniColorInputs &colors)
{
    std::unique_ptr<CardStackNode> column = content(mini, context, colors);
    // Without a border the column goes out bare, with neither padding nor fill, so its text starts
    // 8 points further left and 6 higher than in a framed box.
    if (!mini.preview.textBoxHasBorder)
        return column;
    const Rgb accent = MiniColors::miniAccent(colors);
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = borderRadius;
    look.fill = accent.withAlpha(0.07);
    look.outline = accent.withAlpha(0.24);
    return std::make_unique<MiniRoundedBoxNode>(
        std::make_unique<CardInsetNode>(std::move(column), borderPadding), look);
}
