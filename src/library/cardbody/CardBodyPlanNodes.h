#pragma once

#include "model/previews/CardBodySegments.h"

#include <QtCore/QList>
#include <QtCore/QVarLengthArray>
#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardBody;
struct StructuredCardMiniView;

// A card body's plan at one width and the node tree drawn from it, with the nodes of each
// segment named so the body (and its tests) can tell what was built where.
struct CardBodyPlanned
{
    enum class Kind { text, inlineReminderText, mini, textWrap, miniRow };

    struct Segment
    {
        Kind kind = Kind::text;
        CardNode *node = nullptr;
        // The segment's texts in reading order, each filling the width it is offered. Held in
        // place: a segment has one or two of each, and a body is planned often.
        QVarLengthArray<CardNode *, 2> texts;
        // The segment's minis, leading to trailing.
        QVarLengthArray<CardNode *, 2> minis;
    };

    // Shared with the text nodes, which read the lines while they live: declared before the
    // root, so the nodes go first.
    std::shared_ptr<const CardBodyLines> lines;
    double bodyWidth = 224;
    double referenceWidth = 224;
    // Pointing at the previews of the body planned.
    QList<CardBodySegment> segments;
    QList<Segment> built;
    std::unique_ptr<CardNode> root;
};

namespace CardBodyPlanNodes {

// What the body's lines are cut from.
CardBodyTextSource textSource(const StructuredCardBody &body);
// The text cut into lines, with capsule plans when the note has inline reminders or tallies.
std::shared_ptr<const CardBodyLines> lines(const CardBodyTextSource &source);
// The segments at `bodyWidth`: objects among the lines, rows without room split; they point at
// `body`'s previews.
QList<CardBodySegment> segments(const StructuredCardBody &body, const CardBodyLines &lines,
                                double bodyWidth);
// Builds the nodes of `segments`, planned at `bodyWidth` (not yet laid out).
CardBodyPlanned build(const StructuredCardBody &body, std::shared_ptr<const CardBodyLines> lines,
                      double bodyWidth, QList<CardBodySegment> segments, CardBodyContext &context);

// What the body hands the mini of `preview`.
StructuredCardMiniView miniFields(const StructuredCardBody &body,
                                  const StructuredCardPreview &preview, bool inWrapRow,
                                  double referenceWidth);
// The same with the preview left empty: what the card adds to it.
StructuredCardMiniView cardFields(const StructuredCardBody &body,
                                  const StructuredCardPreview &preview, bool inWrapRow,
                                  double referenceWidth);
// Whether the mini of `preview` opens its object when activated in the body: its fields are its
// own then.
bool opensFromBody(const StructuredCardBody &body, const StructuredCardPreview &preview);

} // namespace CardBodyPlanNodes
