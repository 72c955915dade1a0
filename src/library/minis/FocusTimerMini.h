#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

// The focus timer mini: its header with the phase and its clock row with the run toggle.
// The widget card around it gives the rounded card it sits on.
namespace FocusTimerMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace FocusTimerMini
