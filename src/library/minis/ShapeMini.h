#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

namespace ShapeMini {

// The drawing of a shape or sticker object in a card.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace ShapeMini
