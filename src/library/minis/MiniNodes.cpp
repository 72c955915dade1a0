/*
 * Builds the node tree of a mini and winds down its state when it goes away. make() stacks an
 * optional title over the drawing for the kind, lays any badges over that stack and wraps it all
 * in the frame that carries the activation. disappeared() stops a running hold and clears the held
 * and hovered controls, so no button looks pressed or lit later. Both it and endEdits() hand a
 * function back to the caller and do not run it themselves.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniBadges.h"
#include "library/minis/MiniFrameNode.h"
#include "library/minis/MiniHold.h"
#include "library/minis/MiniKindDispatch.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistEditing.h"
#include "library/minis/checklist/ChecklistMini.h"
#include "library/minis/widgetcards/ProgressMini.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"

namespace {

constexpr double stackSpacing = 4;

} // namespace

std::unique_ptr<CardNode> MiniNodes::make(const StructuredCardMiniView &mini,
                                          CardBodyContext &context)
{
    const MiniColorInputs colors = miniColorInputs(mini);
    const Rgb accent = MiniColors::miniAccent(colors);
    const StructuredCardPreview &preview = mini.preview;

    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, stackSpacing);
    stack->fillingWidth();
    // The checklist shows its own title.
    std::optional<QString> title;
    if (preview.kind != StructuredCardPreview::Kind::checklist)
        title = MiniTexts::trimmedTitle(preview);
    if (title) {
        stack->add(std::make_unique<MiniTextLineNode>(*title, Fonts::system(11, QFont::DemiBold),
                                                      accent.withAlpha(0.85).toQColor()));
    }
    MiniKindDispatch::addKindContent(*stack, mini, context, colors);

    std::unique_ptr<CardNode> content = std::move(stack);
    // A null row means there are no badges, and the stack is then framed without an overlay.
    if (std::unique_ptr<CardNode> badges = MiniBadges::objectBadgeRow(mini, context, accent))
        content = std::make_unique<CardOverlayNode>(std::move(content), std::move(badges), 0);

    // Only a mini that is a button of its own is named.
    QString name;
    // Falls back to the kind's name when there is no title, as is the case here for each
    // checklist.
    if (mini.onActivate)
        name = title.value_or(MiniTexts::kindName(preview.kind));
    return std::make_unique<MiniFrameNode>(std::move(content), mini.onActivate, std::move(name));
}

std::function<void()> MiniNodes::disappeared(MiniViewState &state)
{
    // The hold exists only after its first use. end() also cancels the repeater and a waiting
    // count reset, which clearing the fields below would not do.
    if (state.hold)
        state.hold->end();
    state.heldControl.reset();
    state.heldActionCount = 0;
    state.hoveredControl.reset();
    ProgressMini::disappeared(state);
    return ChecklistMini::disappeared(state);
}

std::function<void()> MiniNodes::endEdits(MiniViewState &state)
{
    return ChecklistEditing::takeCommit(state);
}
