#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

namespace FocusTimerMini {

// The inside of a focus timer card: the header with the title and the phase over the clock
// row with its live clock and the start/pause button, which reports `focusToggle` when the
// mini has `onObjectControlTap`.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace FocusTimerMini
