#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

// The progress mini: its title, value text and the bar the user steps or drags.
// The widget card around it gives the rounded card it sits on.
namespace ProgressMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace ProgressMini
