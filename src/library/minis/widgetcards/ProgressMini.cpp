/*
 * Builds the node tree of a progress card and keeps the mini's view state in step with the preview
 * it is built from. The bar, the value line and the drag wrapper share one source, so they read
 * the same amount. Each build first compares the preview's amount with the last one seen, so an
 * amount held after a drag gives way to a new one. Without a control callback the bar has no knob
 * and the row no drag wrapper.
 */
#include "library/minis/widgetcards/ProgressMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/ProgressBarNode.h"
#include "library/minis/widgetcards/ProgressMiniSource.h"
#include "library/minis/widgetcards/ProgressScrubNode.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/ProgressMiniRules.h"
#include "widgets/CardFonts.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double progressRowSpacing = 8;
constexpr double rowSideInset = 8;
constexpr double rowTopInset = 7;
constexpr double columnSpacing = 5;
constexpr double valuePoints = 10;
constexpr double valueOpacity = 0.7;
constexpr double valueMinimumScale = 0.8;

// A missing title and one of spaces alone both end up empty after trimming and get the translated
// placeholder.
QString resolvedTitle(const StructuredCardPreview &preview)
{
    const QString trimmed = preview.progressTitle.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? QCoreApplication::translate("FanCard", "Untitled") : trimmed;
}

// A new amount from the owner replaces the one the mini kept after a drag.
void followPreview(MiniViewState &state, const StructuredCardPreview &preview)
{
    // With no last amount, as on the first build, nothing counts as changed. After a drag from 3
    // to 5, rebuilds that still carry 3 keep the committed 5, and the first one with another
    // amount drops it.
    const bool changed =
        state.progressLastCurrent &&
        !ProgressMiniRules::sameAmount(*state.progressLastCurrent, preview.progressCurrent);
    // Stored before the early return, so the next build compares with this preview and not with an
    // older one.
    state.progressLastCurrent = preview.progressCurrent;
    if (!changed)
        return;
    // The pending clear goes with the amount it was meant for. A drag under way is left alone.
    state.committedProgress.reset();
    state.progressCommitClear.cancel();
}

} // namespace

std::unique_ptr<CardNode> ProgressMini::make(const StructuredCardMiniView &mini,
                                             CardBodyContext &context)
{
    const StructuredCardPreview &preview = mini.preview;
    followPreview(context.miniState(preview.objectID), preview);
    const MiniColorInputs colors = miniColorInputs(mini);
    const Rgb accent = MiniColors::miniAccent(colors);
    const bool interactive = bool(mini.onObjectControlTap);
    // Owned jointly by the bar, the value line's closure and the scrub node, so it lives as long
    // as the last of them. It holds its own copy of the preview.
    auto source = std::make_shared<const ProgressMiniSource>(context, preview);

    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, columnSpacing);
    column->fillingWidth();
    auto bar = std::make_unique<ProgressBarNode>(source, accent, interactive);
    // Taken before the move, which empties `bar` but leaves the node at its address. The scrub
    // node keeps this reference, and the bar lies inside the row that node owns.
    const ProgressBarNode &barNode = *bar;
    column->add(std::move(bar));
    column->add(std::make_unique<MiniFittedLineNode>(
        [source] {
            return ProgressMiniRules::valueText(source->preview(), source->amount(),
                                                source->denominator());
        },
        CardFonts::digits(valuePoints, QFont::DemiBold), accent.withAlpha(valueOpacity).toQColor(),
        valueMinimumScale));

    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, progressRowSpacing,
                                               CardStackNode::Alignment::center);
    row->fillingWidth();
    row->add(std::move(column), true);
    row->add(MiniControls::stepButton(mini, context, colors,
                                      FanObjectControl::Kind::progressDecrease, false));
    row->add(MiniControls::stepButton(mini, context, colors,
                                      FanObjectControl::Kind::progressIncrease, true));
    std::unique_ptr<CardNode> body = std::make_unique<CardInsetNode>(
        std::move(row), QMarginsF(rowSideInset, rowTopInset, rowSideInset, rowTopInset));
    if (interactive) {
        body = std::make_unique<ProgressScrubNode>(std::move(body), barNode, source,
                                                   mini.onObjectControlTap,
                                                   bool(mini.onInteractiveHover));
    }

    // The title strip stays outside the row's insets and the scrub node, so the side margins do
    // not narrow it and it is no part of the drag area.
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    stack->fillingWidth();
    stack->add(MiniTitleStrip::miniTitleStrip(resolvedTitle(preview), colors));
    stack->add(std::move(body));
    return stack;
}

// The clear is cancelled too, because its callback holds a plain pointer to this state. Forgetting
// the last amount makes the next build count as a first one.
void ProgressMini::disappeared(MiniViewState &state)
{
    state.scrubbingProgress.reset();
    state.committedProgress.reset();
    state.progressTrackHovered = false;
    state.progressCommitClear.cancel();
    state.progressLastCurrent.reset();
}
