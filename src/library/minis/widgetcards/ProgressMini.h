#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
class MiniViewState;
struct StructuredCardMiniView;

namespace ProgressMini {

// The inside of a progress card: the title strip over the bar, its value line and the step
// buttons. The bar can be dragged and the buttons stepped only with `onObjectControlTap`.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);
// The mini went away: a drag and a committed amount are dropped.
void disappeared(MiniViewState &state);

} // namespace ProgressMini
