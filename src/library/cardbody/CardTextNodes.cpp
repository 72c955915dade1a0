/*
 * Builds the nodes for a card body's text. Plain segments take their display text and formats from
 * the context's cache and become one block. Lines that may hold capsules are first split into
 * segments, and each becomes either a text block or a row of text pieces and capsules, stacked in
 * order. Hover callbacks are only tested for presence here and never called: nodes learn whether
 * to report, not to whom. Missing lines count as an empty list throughout.
 */
#include "library/cardbody/CardTextNodes.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/CardTextLayouts.h"
#include "library/cardbody/FanInlineReminderCapsule.h"
#include "library/cardbody/FanInlineTallyCapsule.h"
#include "library/cardbody/InlineRowNode.h"
#include "model/previews/InlineCapsuleSegments.h"
#include "model/values/Rgb.h"
#include "widgets/painting/ColorMixing.h"

using PreviewSegmentText::DisplayText;

namespace {

// The empty list is static because a reference to it is returned.
const QStringList &linesOf(const CardBodyLines *lines)
{
    static const QStringList none;
    return lines ? lines->lines : none;
}

// Attributed lines are used only when there is exactly one per plain line, so that one index
// serves both lists. Three lines with two attributed ones give none, and the text is then built
// from the plain lines.
std::optional<QList<AttributedText>> attributedLinesOf(const CardBodyLines *lines)
{
    if (!lines || !lines->attributedLines || lines->attributedLines->size() != lines->lines.size())
        return std::nullopt;
    return lines->attributedLines;
}

std::unique_ptr<CardTextBlockNode>
textNode(DisplayText text, const CardTextLook &look, bool fillsWidth, bool hasLinks,
         bool reportsHover, CardTextLinkState *linkState, CardBodyContext &context,
         int maximumLines = 0,
         std::optional<QList<QTextLayout::FormatRange>> runFormats = std::nullopt)
{
    // The style is filled by position, so these values must follow the order of its fields. The
    // opacity is worked into the colour here, and without run formats the node works them out from
    // its text.
    return std::make_unique<CardTextBlockNode>(
        std::move(text),
        CardTextBlockNode::Style{
            look.bodyFont, ColorMixing::withOpacity(look.textColor, look.bodyOpacity),
            look.lineSpacing, fillsWidth, false, maximumLines, std::move(runFormats)},
        FanTextLinkInteraction(hasLinks, reportsHover, linkState), context);
}

// Lines a … b of an inline reminder line as one block; one empty line keeps its height.
std::unique_ptr<CardNode> inlineTextBlock(const FanInlineReminderText &text,
                                          CardBodyLineRange range, CardBodyContext &context)
{
    const QStringList &lines = linesOf(text.lines);
    const std::optional<QList<AttributedText>> attributed = attributedLinesOf(text.lines);
    const bool oneEmptyLine = range.end - range.first == 1 && range.first < lines.size()
                              && lines[range.first].isEmpty();
    DisplayText shown = oneEmptyLine
                            ? DisplayText{AttributedText(u" "), true, {}}
                            : PreviewSegmentText::segmentText(lines, attributed, range.first,
                                                              range.end, {}, {});
    bool hasLinks = false;
    // Stops at the first line with a link. The attributed list is as long as the plain one, so a
    // range within the lines is also within it.
    for (qsizetype i = range.first; attributed && i < range.end && !hasLinks; ++i)
        hasLinks = PreviewSegmentText::attributedTextHasLinks(attributed->at(i));
    return textNode(std::move(shown), text.look, true, hasLinks, bool(text.onInteractiveHover),
                    text.linkState, context);
}

std::unique_ptr<CardNode> capsuleRow(const FanInlineReminderText &text,
                                     const FanInlineReminderLinePlan &plan,
                                     CardBodyContext &context)
{
    const std::optional<QList<AttributedText>> attributed = attributedLinesOf(text.lines);
    // A plan whose line index is out of range, or lines without attributes, leave the row's text
    // pieces without line attributes.
    const std::optional<AttributedText> lineAttributes =
        attributed && plan.lineIndex >= 0 && plan.lineIndex < attributed->size()
            ? std::optional(attributed->at(plan.lineIndex))
            : std::nullopt;
    const bool reportsHover = bool(text.onInteractiveHover);
    auto row = std::make_unique<InlineRowNode>();
    for (qsizetype k = 0; k < plan.parts.size(); ++k) {
        const FanInlineReminderLinePlan::Part &part = plan.parts[k];
        if (std::holds_alternative<QString>(part)) {
            const AttributedText piece =
                FanCardTextLayout::attributedTextPart(k, plan.parts, lineAttributes);
            // A piece takes only the width its text needs rather than the whole row, leaving room
            // for the parts that follow.
            row->add(textNode(PreviewSegmentText::linkStyledText(piece), text.look, false,
                              PreviewSegmentText::attributedTextHasLinks(piece), reportsHover,
                              text.linkState, context),
                     true);
        } else if (const auto *reminder = std::get_if<FanInlineReminderPreview>(&part)) {
            // Stays empty when nobody listens for taps. Otherwise it holds copies of the callback
            // and the id, so the capsule can outlive both the text description and the plan it was
            // built from.
            std::function<void()> activate;
            if (text.onReminderTap)
                activate = [tap = text.onReminderTap, id = reminder->id] { tap(id); };
            row->add(std::make_unique<FanInlineReminderCapsule>(
                         FanInlineReminderCapsule::Inputs{
                             *reminder, text.look.textColor, text.look.bodyFont,
                             text.look.bodyOpacity, text.noteBottomHex, text.displayScale,
                             text.look.lineSpacing, std::move(activate), reportsHover},
                         context),
                     false);
        } else {
            // The one kind of part left is a tally. If the variant gained another kind, it would
            // land here and std::get would throw, so a new kind needs its own branch above.
            row->add(std::make_unique<FanInlineTallyCapsule>(
                         FanInlineTallyCapsule::Inputs{std::get<FanInlineTallyPreview>(part),
                                                       text.look.textColor, text.look.bodyFont,
                                                       text.noteBottomHex, text.onTallyStep,
                                                       reportsHover},
                         context),
                     false);
        }
    }
    return row;
}

} // namespace

// The search query and text colour are part of the key along with the lines and range, so changing
// either makes a new display text instead of finding the old one. The line limit is not part of
// it, as it affects only the layout.
std::unique_ptr<CardNode> CardTextNodes::makeText(const CardTextSegment &segment,
                                                  CardBodyContext &context)
{
    // A body planned again shows the same lines: their display text is found, not made anew.
    CardTextLayouts::Segment shown = context.textLayouts().segment(
        {linesOf(segment.lines), attributedLinesOf(segment.lines), segment.range.first,
         segment.range.end, segment.searchQuery, Rgb::fromQColor(segment.look.textColor)});
    // Read before the text is moved away on the next line. The moves empty only this local copy,
    // as the cache returned its segment by value.
    const bool hasLinks = !shown.text.markedRuns.isEmpty();
    return textNode(std::move(shown.text), segment.look, true, hasLinks, bool(segment.onHover),
                    segment.linkState, context, segment.maximumLines, std::move(shown.formats));
}

std::unique_ptr<CardNode> CardTextNodes::makeInlineReminderText(const FanInlineReminderText &text,
                                                                CardBodyContext &context)
{
    // The range is fitted to the number of lines before anything indexes by it.
    const CardBodyLineRange range =
        InlineCapsuleSegments::clampedRange(text.lineRange, linesOf(text.lines).size());
    const QList<InlineCapsuleSegments::Segment> segments = InlineCapsuleSegments::capsuleSegments(
        text.lines ? text.lines->inlinePlans : QList<FanInlineReminderLinePlan>(), range);
    const bool anyCapsuleLine =
        std::any_of(segments.cbegin(), segments.cend(), [](const auto &segment) {
            return std::holds_alternative<InlineCapsuleSegments::CapsuleLine>(segment);
        });
    // Without a capsule the whole range stays one block, laid out as a single text.
    if (!anyCapsuleLine)
        return inlineTextBlock(text, range, context);
    // The stack adds no gap of its own between blocks. Segments of text, capsule line and text
    // become three children in that order, each text block with its own layout, all sharing the
    // one link state.
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    stack->fillingWidth();
    for (const InlineCapsuleSegments::Segment &segment : segments) {
        if (const auto *lines = std::get_if<InlineCapsuleSegments::TextLines>(&segment))
            stack->add(inlineTextBlock(text, lines->lines, context));
        else
            stack->add(capsuleRow(text, std::get<InlineCapsuleSegments::CapsuleLine>(segment).plan,
                                  context));
    }
    return stack;
}
