/*
 * Turns a checklist preview into a node tree and keeps, in the mini's view state, whether the
 * checklist was complete at the build before. `make` wraps its inputs in one shared build,
 * refreshes the state, lets the wave react to a changed completion, then stacks the title strip,
 * an entry per item and the footer. `disappeared` gets only the view state, so `make` leaves the
 * object's id and control report there on every build.
 */
#include "library/minis/checklist/ChecklistMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniRuleNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/checklist/ChecklistEditing.h"
#include "library/minis/checklist/ChecklistEntry.h"
#include "library/minis/checklist/ChecklistFooter.h"
#include "library/minis/checklist/ChecklistMiniBuild.h"
#include "library/minis/checklist/ChecklistWave.h"
#include "platform/desktop/fonts/Fonts.h"

#include <utility>

namespace {

constexpr QMarginsF titleInsets(8, 5, 8, 5);
constexpr double titlePoints = 11;

std::unique_ptr<CardNode> titleStrip(const ChecklistMiniBuild &build,
                                     const ChecklistMiniRules::Title &title)
{
    const Rgb &accent = build.colors.accent;
    auto text =
        std::make_unique<MiniTextLineNode>(title.text, Fonts::system(titlePoints, QFont::Bold),
                                           accent.withAlpha(title.opacity).toQColor());
    auto across = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    across->fillingWidth();
    across->add(std::make_unique<CardInsetNode>(std::move(text), titleInsets));
    MiniRoundedBoxNode::Look look;
    // The box is made either way; the setting decides only whether it gets a fill.
    if (build.preview().checklistShowsBackground)
        look.fill = build.colors.band;
    auto strip = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    strip->fillingWidth();
    strip->add(std::make_unique<MiniRoundedBoxNode>(std::move(across), look));
    strip->add(std::make_unique<MiniRuleNode>(build.colors.rule, MiniRuleNode::hairline));
    return strip;
}

// What the mini's disappearance still owes the owner when it has no view any more.
void remember(MiniViewState &state, const StructuredCardMiniView &mini)
{
    state.checklistObjectID = mini.preview.objectID;
    state.checklistControlReport = mini.onObjectControlTap;
}

} // namespace

std::unique_ptr<CardNode> ChecklistMini::make(const StructuredCardMiniView &mini,
                                              CardBodyContext &context,
                                              const MiniColorInputs &colors)
{
    // Shared, because nodes made below may read it after this call has returned. It copies the
    // mini but refers to the body, so the body has to outlive those nodes.
    const auto build = std::make_shared<const ChecklistMiniBuild>(
        ChecklistMiniBuild{mini, context, ChecklistMiniRules::colors(colors)});
    MiniViewState &state = build->state();
    remember(state, mini);
    const bool complete = mini.preview.checklistIsComplete;
    // The new value is stored even when nothing follows from it. Builds that are incomplete,
    // complete, complete find empty, false and true here, so only the second reports a change, and
    // a checklist first shown complete starts no wave.
    const std::optional<bool> wasComplete = std::exchange(state.checklistLastComplete, complete);
    if (wasComplete && *wasComplete != complete)
        ChecklistWave::completionChanged(mini, state, context, *wasComplete);

    auto checklist = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    checklist->fillingWidth();
    if (const std::optional<ChecklistMiniRules::Title> title =
            ChecklistMiniRules::title(mini.preview))
        checklist->add(titleStrip(*build, *title));
    for (int index = 0; index < int(mini.preview.items.size()); ++index)
        checklist->add(ChecklistEntry::make(build, index));
    checklist->add(ChecklistFooter::make(build));
    return checklist;
}

// The body's hover ledger lets go of every row and field the pointer was over.
std::function<void()> ChecklistMini::disappeared(MiniViewState &state)
{
    // Steps still waiting on the scheduler find a newer generation after this and do nothing.
    ChecklistWave::reset(state);
    return ChecklistEditing::takeCommit(state);
}
