/*
 * Turns a card body's inputs into the tree of nodes drawn at one width. The steps run in order:
 * `textSource` gathers what the text depends on, `lines` cuts it, `segments` places the minis
 * among the lines, and `build` makes one node per segment under a vertical root. The builder
 * records in `built` which nodes belong to which segment while the root takes ownership of them.
 * Segments point at the body's previews and text nodes at the lines, so both have to outlive the
 * tree, which is returned without a layout.
 */
#include "library/cardbody/CardBodyPlanNodes.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextNodes.h"
#include "library/cardbody/StructuredCardBody.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/InlineLinePlans.h"
#include "model/previews/MiniFrame.h"

namespace {

// Used between segments, between the members of a row, and between a mini and the text beside it.
constexpr double cardSegmentSpacing = 8;
// Added above and below segments that hold minis, but not plain text. Two minis in a column are
// thus 3 + 8 + 3 = 14 apart, a mini and a text 3 + 8 = 11.
constexpr double cardSegmentInset = 3;

// Builds the nodes of one plan; keeps the built segments' nodes as it goes.
class CardBodyNodeBuilder
{
public:
    CardBodyNodeBuilder(const StructuredCardBody &body, CardBodyPlanned &planned,
                        CardBodyContext &context)
        : m_body(body), m_planned(planned), m_context(context)
    {}

    std::unique_ptr<CardNode> segmentNode(const CardBodySegment &segment, qsizetype position)
    {
        // The `make` overloads return only the node; kind, texts and minis they write into this
        // record on the way. It has to start empty for each segment, as the helpers append to it.
        m_segment = {};
        std::unique_ptr<CardNode> node =
            std::visit([&](const auto &value) { return make(value, position); }, segment.value);
        m_segment.node = node.get();
        m_planned.built.append(std::move(m_segment));
        return node;
    }

private:
    // Decided for the whole body: a single inline reminder or tally sends every text segment
    // through the inline builder, including those without a capsule.
    bool showsInlineLine() const
    {
        return !m_body.inlineReminders.isEmpty() || !m_body.inlineTallies.isEmpty();
    }

    // Either builder's text, filling the width it is offered with the text at the leading edge.
    std::unique_ptr<CardNode> text(CardBodyLineRange range, qsizetype position)
    {
        // Keyed by the segment, not by the text: in a wrap segment the text beside the mini and
        // the text below it share one link state.
        CardTextLinkState &linkState = m_context.textLinkState(position);
        const CardTextLook look{m_body.textColor, m_body.bodyFont, m_body.bodyOpacity};
        std::unique_ptr<CardNode> text;
        if (showsInlineLine()) {
            FanInlineReminderText inline_;
            inline_.lines = m_planned.lines.get();
            inline_.lineRange = range;
            inline_.reminders = m_body.inlineReminders;
            inline_.tallies = m_body.inlineTallies;
            inline_.look = look;
            inline_.noteBottomHex = m_body.noteBottomHex;
            inline_.displayScale = m_body.displayScale;
            inline_.linkState = &linkState;
            inline_.onReminderTap = m_body.onInlineReminderTap;
            inline_.onTallyStep = m_body.onInlineTallyStep;
            inline_.onInteractiveHover = m_body.onInteractiveObjectHover;
            text = CardTextNodes::makeInlineReminderText(inline_, m_context);
        } else {
            // The search query and the line limit are handed over only here; a body with inline
            // reminders or tallies does not pass them on.
            CardTextSegment plain;
            plain.lines = m_planned.lines.get();
            plain.range = range;
            plain.searchQuery = m_body.searchQuery;
            plain.look = look;
            plain.maximumLines = m_body.lineLimit;
            plain.linkState = &linkState;
            plain.onHover = m_body.onInteractiveObjectHover;
            text = CardTextNodes::makeText(plain, m_context);
        }
        auto filling = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
        filling->fillingWidth().add(std::move(text));
        // The record names the filling stack, not the text inside it, so its frame is that of the
        // offered width.
        m_segment.texts.append(filling.get());
        return filling;
    }

    // The mini's nodes inside those `surround` puts around them.
    std::unique_ptr<CardNode> mini(const StructuredCardPreview &preview, bool inWrapRow,
                                   CardMiniRequest::Surround surround = {})
    {
        CardMiniNodes nodes = m_context.miniNodes(
            {preview, fields(preview, inWrapRow), std::move(surround), m_planned.bodyWidth});
        // The mini itself is recorded, while the outermost node goes into the tree. Without a
        // `surround` the default context returns the same node for both.
        m_segment.minis.append(nodes.mini);
        return std::move(nodes.top);
    }

    // Built once a plan for the minis in the same place; a mini that opens from the body has
    // its own.
    std::shared_ptr<const StructuredCardMiniView> fields(const StructuredCardPreview &preview,
                                                        bool inWrapRow)
    {
        const auto build = [&] {
            return std::make_shared<const StructuredCardMiniView>(CardBodyPlanNodes::cardFields(
                m_body, preview, inWrapRow, m_planned.referenceWidth));
        };
        // Has to come before the shared slot: these fields carry a tap bound to one preview, and
        // stored there they would open that object from other minis too.
        if (CardBodyPlanNodes::opensFromBody(m_body, preview))
            return build();
        // Slot 1 serves minis beside text or in a row, slot 0 those on their own. Five minis on
        // their own, none opening from the body, build their fields once. The slots live as long
        // as the builder, so the next build starts with new inputs.
        std::shared_ptr<const StructuredCardMiniView> &shared = m_fields[inWrapRow ? 1 : 0];
        if (!shared)
            shared = build();
        return shared;
    }

    static std::unique_ptr<CardNode> insetVertically(std::unique_ptr<CardNode> node,
                                                     double leading = 0)
    {
        return std::make_unique<CardInsetNode>(
            std::move(node), QMarginsF(leading, cardSegmentInset, 0, cardSegmentInset));
    }

    std::unique_ptr<CardNode> make(const CardBodySegment::Text &segment, qsizetype position)
    {
        m_segment.kind = showsInlineLine() ? CardBodyPlanned::Kind::inlineReminderText
                                           : CardBodyPlanned::Kind::text;
        return text(segment.lines, position);
    }

    std::unique_ptr<CardNode> make(const CardBodySegment::Mini &segment, qsizetype)
    {
        m_segment.kind = CardBodyPlanned::Kind::mini;
        const StructuredCardPreview &preview = *segment.preview;
        // Kept with the mini: they depend on nothing but its preview and the widths.
        return mini(preview, false, [this, &preview](std::unique_ptr<CardNode> node) {
            // This closure refers to the builder, which lives only while `build` runs, so a
            // context has to call it within `miniNodes` and not keep it for later.
            const auto frame = MiniFrame::placedMiniFrame(preview, m_planned.referenceWidth,
                                                          m_planned.bodyWidth);
            if (!frame)
                return insetVertically(std::move(node));
            // The width is fixed first and the inset put around it, so the leading inset moves the
            // mini without narrowing it.
            return insetVertically(std::make_unique<CardWidthNode>(std::move(node), frame->width),
                                   frame->leadingInset);
        });
    }

    std::unique_ptr<CardNode> make(const CardBodySegment::TextWrap &segment, qsizetype position)
    {
        m_segment.kind = CardBodyPlanned::Kind::textWrap;
        auto beside =
            std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, cardSegmentSpacing);
        // The text flows on the side the note shows it, in all the room the mini leaves at its
        // own width.
        auto media = std::make_unique<CardNarrowestNode>(mini(*segment.preview, true));
        // Only the order of adding decides the side. The text is the member that takes the
        // remaining room: at a width of 224 with a mini 100 wide, 224 - 100 - 8 = 116 are left for
        // it.
        if (segment.preview->sideTextEdge == StructuredCardPreview::SideTextEdge::leading) {
            beside->add(text(segment.beside, position), true);
            beside->add(std::move(media));
        } else {
            beside->add(std::move(media));
            beside->add(text(segment.beside, position), true);
        }
        auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
        column->add(std::move(beside));
        // Equal ends mean that no line is left below the mini; a range from 4 to 4 adds no second
        // text.
        if (segment.below.first < segment.below.end)
            column->add(text(segment.below, position));
        return insetVertically(std::move(column));
    }

    std::unique_ptr<CardNode> make(const CardBodySegment::MiniRow &segment, qsizetype)
    {
        m_segment.kind = CardBodyPlanned::Kind::miniRow;
        // Worked out for the row as a whole, one width per preview in the same order, so the loop
        // below can use one index for both.
        const auto widths = CardBodySegments::rowWidths(segment.previews, m_planned.referenceWidth,
                                                        m_planned.bodyWidth);
        auto row = std::make_unique<CardStackNode>(
            CardStackNode::Axis::horizontal, cardSegmentSpacing, CardStackNode::Alignment::center);
        for (qsizetype i = 0; i < segment.previews.size(); ++i) {
            std::unique_ptr<CardNode> member = mini(*segment.previews.at(i), true);
            // Rows without room were split by the planning; a member keeps its own width
            // should one ever come through.
            if (widths)
                member = std::make_unique<CardWidthNode>(std::move(member), widths->at(i));
            row->add(std::move(member));
        }
        return insetVertically(std::move(row));
    }

    const StructuredCardBody &m_body;
    CardBodyPlanned &m_planned;
    CardBodyContext &m_context;
    CardBodyPlanned::Segment m_segment;
    // By whether the mini is beside text or in a row.
    std::shared_ptr<const StructuredCardMiniView> m_fields[2];
};

} // namespace

CardBodyTextSource CardBodyPlanNodes::textSource(const StructuredCardBody &body)
{
    // CardBodyView compares this value with the previous one to decide whether to cut the lines
    // again. Anything new that the lines depend on has to be included here, or the body keeps
    // showing old lines.
    return {body.bodyPreview, body.attributedBody, body.preparedText, body.inlineReminders,
            body.inlineTallies};
}

std::shared_ptr<const CardBodyLines> CardBodyPlanNodes::lines(const CardBodyTextSource &source)
{
    // Shared, since the same lines serve several plans: the one shown and those made only to
    // measure another width.
    return std::make_shared<const CardBodyLines>(
        CardBodySegments::lineModel(source, InlineLinePlans::makeInlineLinePlans));
}

QList<CardBodySegment> CardBodyPlanNodes::segments(const StructuredCardBody &body,
                                                   const CardBodyLines &lines, double bodyWidth)
{
    // `build` derives the same reference width from the same two values. They have to agree,
    // because rows are split here and their members' widths computed there.
    const double referenceWidth =
        CardBodySegments::miniReferenceWidth(body.objectReferenceWidth, bodyWidth);
    QList<CardBodySegment> planned = CardBodySegments::planSegments(
        lines.lines, body.structureds,
        CardBodySegments::insertionLines(lines.lines, body.structureds));
    return CardBodySegments::splitUnfittingRows(std::move(planned), referenceWidth, bodyWidth);
}

CardBodyPlanned CardBodyPlanNodes::build(const StructuredCardBody &body,
                                         std::shared_ptr<const CardBodyLines> lines,
                                         double bodyWidth, QList<CardBodySegment> segments,
                                         CardBodyContext &context)
{
    // Lines, widths and segments are filled in before the builder runs, as it reads them from here
    // while it makes the nodes.
    CardBodyPlanned planned;
    planned.lines = std::move(lines);
    planned.bodyWidth = bodyWidth;
    planned.referenceWidth =
        CardBodySegments::miniReferenceWidth(body.objectReferenceWidth, bodyWidth);
    planned.segments = std::move(segments);
    planned.built.reserve(planned.segments.size());

    auto root = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, cardSegmentSpacing);
    root->fillingWidth();
    CardBodyNodeBuilder builder(body, planned, context);
    // Segments are built in order, so `built` at a position describes the segment at that
    // position, which is also the key of its link state.
    for (qsizetype position = 0; position < planned.segments.size(); ++position)
        root->add(builder.segmentNode(planned.segments.at(position), position));
    planned.root = std::move(root);
    // The nodes' pointers survive the move out of here: the lines and the nodes are on the heap,
    // and only their owners change hands.
    return planned;
}

StructuredCardMiniView CardBodyPlanNodes::miniFields(const StructuredCardBody &body,
                                                     const StructuredCardPreview &preview,
                                                     bool inWrapRow, double referenceWidth)
{
    StructuredCardMiniView mini = cardFields(body, preview, inWrapRow, referenceWidth);
    mini.preview = preview;
    return mini;
}

StructuredCardMiniView CardBodyPlanNodes::cardFields(const StructuredCardBody &body,
                                                     const StructuredCardPreview &preview,
                                                     bool inWrapRow, double referenceWidth)
{
    StructuredCardMiniView mini;
    mini.textColor = body.textColor;
    mini.inWrapRow = inWrapRow;
    mini.codeHeightCap = body.codeHeightCap;
    mini.referenceWidth = referenceWidth;
    mini.noteBottomHex = body.noteBottomHex;
    mini.noteHeaderHex = body.noteHeaderHex;
    mini.noteTheme = body.noteTheme;
    // Otherwise `onActivate` stays empty. The closure holds its own copies of the callback and the
    // preview, so it does not depend on the body's list staying in place.
    if (opensFromBody(body, preview))
        mini.onActivate = [tap = body.onObjectTap, preview] {
            tap(preview);
        };
    mini.onChecklistItemToggle = body.onChecklistItemToggle;
    mini.onObjectControlTap = body.onObjectControlTap;
    mini.interceptsObjectEdit = body.interceptsObjectEdit;
    mini.onInteractiveHover = body.onInteractiveObjectHover;
    mini.fanNoteID = body.fanNoteID;
    mini.fanVideoPlayback = body.fanVideoPlayback;
    return mini;
}

// Decides both whether `cardFields` sets a tap and whether the builder may share the fields. If
// `cardFields` came to use the preview for anything else, the builder's sharing would have to take
// that into account, or minis would show the fields of the first one built.
bool CardBodyPlanNodes::opensFromBody(const StructuredCardBody &body,
                                      const StructuredCardPreview &preview)
{
    // Only a contact opens its object from the body.
    return preview.kind == StructuredCardPreview::Kind::contact && bool(body.onObjectTap);
}
