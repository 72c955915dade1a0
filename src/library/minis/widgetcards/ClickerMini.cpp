/*
 * Builds the clicker from ready-made nodes: a row of step button, count and step button, set in
 * padding under a title strip. The texts are taken from the preview while building, so a new count
 * needs a newly built tree. Taps and their repeats are left to the step buttons.
 */
#include "library/minis/widgetcards/ClickerMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/WidgetMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"

namespace {

constexpr double clickerRowSpacing = 8;
constexpr double countSpacing = 1;
// Left, top, right, bottom: 10 at the sides, 8 above and below.
constexpr QMarginsF rowPadding(10, 8, 10, 8);

std::unique_ptr<CardNode> countLabel(const StructuredCardPreview &preview, const Rgb &accent)
{
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, countSpacing,
                                                  CardStackNode::Alignment::center);
    column->fillingWidth();
    // The line asks a function for its text, but this one holds a copy of the count made here and
    // gives the same answer each time.
    column->add(std::make_unique<MiniFittedLineNode>(
        [count = WidgetMiniTexts::clickerCountText(preview)] { return count; },
        CardFonts::digits(20, QFont::Bold), accent.toQColor(),
        MiniFittedLineNode::figureMinimumScale));
    // Without a goal line the column holds the count alone, with no empty line or spacing kept for
    // it.
    if (const std::optional<QString> goal = WidgetMiniTexts::clickerGoalLine(preview)) {
        column->add(std::make_unique<MiniTextLineNode>(*goal, Fonts::system(8),
                                                       accent.withAlpha(0.55).toQColor()));
    }
    return column;
}

} // namespace

std::unique_ptr<CardNode> ClickerMini::make(const StructuredCardMiniView &mini,
                                            CardBodyContext &context, const MiniColorInputs &colors)
{
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, clickerRowSpacing,
                                               CardStackNode::Alignment::center);
    row->add(MiniControls::stepButton(mini, context, colors,
                                      FanObjectControl::Kind::clickerDecrease, false));
    row->add(countLabel(mini.preview, MiniColors::miniAccent(colors)), true);
    row->add(MiniControls::stepButton(mini, context, colors,
                                      FanObjectControl::Kind::clickerIncrease, true));

    auto rows = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    rows->add(MiniTitleStrip::miniTitleStrip(WidgetMiniTexts::clickerTitle(mini.preview), colors));
    // The padding goes round the button row only; the title strip is added outside it and is not
    // inset.
    rows->add(std::make_unique<CardInsetNode>(std::move(row), rowPadding));
    return rows;
}
