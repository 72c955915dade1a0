/*
 * Picks the maker for a mini's drawing by the kind of its object and adds the result to the
 * caller's stack. Each case adds one drawing and returns; the checklist and the text box may add a
 * caption line after it. The makers share the view and the body context, and those for coloured
 * minis also take the note's colours. The stack is filled in order, so a title the caller added
 * earlier stays above the drawing.
 */
#include "library/minis/MiniKindDispatch.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/ChecklistFrameNode.h"
#include "library/minis/DividerMini.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/ShapeMini.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistMini.h"
#include "library/minis/code/CodeMini.h"
#include "library/minis/links/LinkMini.h"
#include "library/minis/media/VideoMini.h"
#include "library/minis/references/ReferenceMinis.h"
#include "library/minis/table/TableMini.h"
#include "library/minis/widgetcards/WidgetMiniCard.h"
#include "model/previews/minis/MiniColors.h"

namespace {

using Kind = StructuredCardPreview::Kind;

} // namespace

void MiniKindDispatch::addKindContent(CardStackNode &stack, const StructuredCardMiniView &mini,
                                      CardBodyContext &context, const MiniColorInputs &colors)
{
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a kind added without a maker. A value that matches no case leaves the stack as it was.
    switch (mini.preview.kind) {
    case Kind::shape:
        // The makers of shapes and dividers take no colours, so they do not have the MiniMaker
        // form.
        stack.add(ShapeMini::make(mini, context));
        return;
    case Kind::divider:
        stack.add(DividerMini::make(mini, context));
        return;
    case Kind::checklist:
        stack.add(std::make_unique<ChecklistFrameNode>(ChecklistMini::make(mini, context, colors),
                                                       colors));
        // The caption line can be null, and then the stack gets the drawing alone.
        if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors))
            stack.add(std::move(caption));
        return;
    case Kind::textBox:
        stack.add(ReferenceMinis::textBoxCard(mini, context, colors));
        if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors))
            stack.add(std::move(caption));
        return;
    case Kind::video:
        stack.add(VideoMini::make(mini, context, colors));
        return;
    case Kind::link:
        stack.add(LinkMini::make(mini, context, colors));
        return;
    case Kind::code:
        stack.add(CodeMini::make(mini, context, colors));
        return;
    case Kind::table:
        stack.add(TableMini::make(mini, context, colors));
        return;
    case Kind::folderShortcut:
        // The five kinds from here to the contact use ReferenceMinis like the text box, but get no
        // caption line here.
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
        // The last six kinds all go to WidgetMiniCard, one maker for each.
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
