/*
 * Turns the contact's actions into a horizontal row of small chips, in the order the actions are
 * listed. Each chip is a symbol inside either a working button or a plain box, depending on
 * whether the view has a tap handler. The colours are worked out once and shared by the whole row.
 */
#include "library/minis/references/ContactActionChips.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/ContactMiniTexts.h"
#include "model/previews/minis/MiniColors.h"
#include "widgets/CardSymbols.h"

namespace {

constexpr QSizeF chipSize(22, 18);
constexpr double chipRadius = 5;
constexpr double chipBaseOpacity = 0.1;
constexpr double chipSpacing = 4;
constexpr double rowTopPadding = 1;
constexpr double glyphPoints = 8;

// The accent fills the plain box while the tint colours the symbol. Both branches use the same
// symbol, radius and base opacity, so a change to one look belongs in the shared constants.
std::unique_ptr<CardNode> chip(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const ContactMiniAction &action, const Rgb &accent, const Rgb &tint)
{
    // The action's symbol, brighter while its button is under the pointer.
    std::unique_ptr<CardNode> symbol = MiniControls::hoverGlyph(
        mini, context, FanObjectControl::of(action.control),
        {CardSymbols::contactActionSymbol(action.action), glyphPoints, chipSize, tint, 0.82, 0.96});
    if (!mini.onObjectControlTap) {
        // The button's resting look, which never lights up.
        MiniRoundedBoxNode::Look look;
        look.cornerRadius = chipRadius;
        look.fill = accent.withAlpha(chipBaseOpacity);
        return std::make_unique<MiniRoundedBoxNode>(std::move(symbol), look);
    }
    const MiniControlButton button{FanObjectControl::of(action.control), action.label, chipRadius,
                                   chipBaseOpacity, false};
    return MiniControls::objectControlButton(mini, context, button, std::move(symbol));
}

} // namespace

std::unique_ptr<CardNode> ContactActionChips::make(const StructuredCardMiniView &mini,
                                                   CardBodyContext &context,
                                                   const MiniColorInputs &colors)
{
    const QList<ContactMiniAction> actions = ContactMiniTexts::actions(mini.preview);
    // Callers must expect null here: it means no row at all, so no empty inset takes up space.
    if (actions.isEmpty())
        return nullptr;
    const Rgb accent = MiniColors::miniAccent(colors);
    const Rgb tint = MiniColors::accessoryTint(colors);
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, chipSpacing,
                                               CardStackNode::Alignment::center);
    for (const ContactMiniAction &action : actions)
        row->add(chip(mini, context, action, accent, tint));
    // The margins run left, top, right, bottom, so this adds one point above the row and nothing
    // elsewhere.
    return std::make_unique<CardInsetNode>(std::move(row), QMarginsF(0, rowTopPadding, 0, 0));
}
