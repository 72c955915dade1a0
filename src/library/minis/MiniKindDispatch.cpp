#include "library/minis/MiniKindDispatch.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/ChecklistFrameNode.h"
#include "library/minis/DividerMini.h"
#include "library/minis/MiniChipNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/ShapeMini.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistMini.h"
#include "library/minis/references/ReferenceMinis.h"
#include "library/minis/table/TableMini.h"
#include "library/minis/widgetcards/WidgetMiniCard.h"
#include "model/previews/MiniFrame.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"

namespace {

using Kind = StructuredCardPreview::Kind;

constexpr double defaultVideoAspect = 16.0 / 9.0;
constexpr double smallestVideoAspect = 0.05;
constexpr double mediaHeightCap = 130;
constexpr double wrapperSpacing = 3;

std::unique_ptr<CardNode> chip(const StructuredCardMiniView &mini, const MiniColorInputs &colors,
                               std::optional<MediaSizing> media = std::nullopt)
{
    return std::make_unique<MiniChipNode>(mini.preview.kind,
                                          MiniTexts::trimmedTitle(mini.preview).value_or(QString()),
                                          MiniColors::miniAccent(colors), std::move(media));
}

std::unique_ptr<CardNode> wrapperStack(std::unique_ptr<CardNode> drawing)
{
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, wrapperSpacing);
    stack->add(std::move(drawing));
    return stack;
}

std::unique_ptr<CardNode> video(const StructuredCardMiniView &mini, const MiniColorInputs &colors)
{
    const double aspect = MiniKindDispatch::videoAspect(mini);
    const std::optional<Size> frame =
        MiniFrame::mediaFrameSize(mini.preview, mini.referenceWidth, aspect);
    return std::make_unique<MiniSideEchoNode>(
        wrapperStack(chip(mini, colors, MediaSizing::forFrame(frame, aspect, mediaHeightCap))),
        mini);
}

std::unique_ptr<CardNode> link(const StructuredCardMiniView &mini, const MiniColorInputs &colors)
{
    auto capped = std::make_unique<CardWidthNode>(wrapperStack(chip(mini, colors)),
                                                  MiniKindDispatch::linkMaximumWidth,
                                                  CardWidthNode::Rule::atMost);
    return std::make_unique<MiniSideEchoNode>(std::move(capped), mini);
}

} // namespace

double MiniKindDispatch::videoAspect(const StructuredCardMiniView &mini)
{
    // Written so that an aspect that is not a number also ends at the smallest one.
    const double aspect = mini.preview.mediaAspect.value_or(defaultVideoAspect);
    return aspect >= smallestVideoAspect ? aspect : smallestVideoAspect;
}

void MiniKindDispatch::addKindContent(CardStackNode &stack, const StructuredCardMiniView &mini,
                                      CardBodyContext &context, const MiniColorInputs &colors)
{
    switch (mini.preview.kind) {
    case Kind::shape:
        stack.add(ShapeMini::make(mini, context));
        return;
    case Kind::divider:
        stack.add(DividerMini::make(mini, context));
        return;
    case Kind::checklist:
        stack.add(std::make_unique<ChecklistFrameNode>(ChecklistMini::make(mini, context, colors),
                                                       colors));
        if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors))
            stack.add(std::move(caption));
        return;
    case Kind::textBox:
        stack.add(ReferenceMinis::textBoxCard(mini, context, colors));
        if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors))
            stack.add(std::move(caption));
        return;
    case Kind::video:
        stack.add(video(mini, colors));
        return;
    case Kind::link:
        stack.add(link(mini, colors));
        return;
    case Kind::code:
        stack.add(wrapperStack(chip(mini, colors)));
        return;
    case Kind::table:
        stack.add(TableMini::make(mini, context, colors));
        return;
    case Kind::folderShortcut:
        stack.add(ReferenceMinis::folderShortcutCard(mini, context, colors));
        return;
    case Kind::noteEmbed:
        stack.add(ReferenceMinis::noteEmbedCard(mini, context, colors));
        return;
    case Kind::fileEmbed:
        stack.add(ReferenceMinis::documentCard(mini, context, colors));
        return;
    case Kind::image:
        stack.add(ReferenceMinis::imageCard(mini, context, colors));
        return;
    case Kind::contact:
        stack.add(ReferenceMinis::contactCard(mini, context, colors));
        return;
    case Kind::clicker:
        stack.add(WidgetMiniCard::clickerCard(mini, context, colors));
        return;
    case Kind::countdown:
        stack.add(WidgetMiniCard::countdownCard(mini, context, colors));
        return;
    case Kind::progress:
        stack.add(WidgetMiniCard::progressCard(mini, context, colors));
        return;
    case Kind::focusTimer:
        stack.add(WidgetMiniCard::focusTimerCard(mini, context, colors));
        return;
    case Kind::mindMap:
        stack.add(WidgetMiniCard::mindMapCard(mini, context, colors));
        return;
    case Kind::shortcut:
        stack.add(WidgetMiniCard::shortcutCard(mini, context, colors));
        return;
    }
}
