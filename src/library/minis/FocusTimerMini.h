#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

// The focus timer mini: its header with the phase and its clock row with the run toggle.
// The header row over the clock row, 6 apart; the widget card pads them 10 across and 9 down
// and outlines them.
namespace FocusTimerMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace FocusTimerMini
