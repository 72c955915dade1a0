#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

// The progress mini: its title, value text and the bar the user steps or drags.
// Its rows, stacked with no spacing; the widget card around them clips and outlines them.
namespace ProgressMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace ProgressMini
