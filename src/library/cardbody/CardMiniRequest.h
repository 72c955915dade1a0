#pragma once

#include <functional>
#include <memory>

class CardNode;
struct StructuredCardMiniView;
struct StructuredCardPreview;

// What a plan asks for one mini: its object's preview, the card's fields for it and the nodes its
// segment puts around it. The fields' own preview is left empty: the mini is built from `preview`
// only when it is built at all; minis of one plan share the same fields.
struct CardMiniRequest
{
    using Surround = std::function<std::unique_ptr<CardNode>(std::unique_ptr<CardNode> mini)>;

    const StructuredCardPreview &preview;
    std::shared_ptr<const StructuredCardMiniView> fields;
    // The segment's nodes around the mini's, which depend on nothing but the preview, the fields
    // and `bodyWidth`; none: the mini's nodes are the segment's part themselves.
    Surround surround;
    double bodyWidth = 0;
};

// A mini's nodes as a plan places them: `top` goes into the segment; `mini` stands for the mini
// there (the node under the surrounding ones).
struct CardMiniNodes
{
    std::unique_ptr<CardNode> top;
    CardNode *mini = nullptr;
};
