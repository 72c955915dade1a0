#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

namespace DividerMini {

// The drawing of a divider object in a card.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace DividerMini
