#pragma once

#include "library/minis/MiniMaker.h"

// The contact mini's row of action buttons, one per action its contact offers (call, text,
// e-mail, map), each reporting its control; none when the contact offers no action. Without
// `onObjectControlTap` the buttons are drawn the same but do nothing.
namespace ContactActionChips {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace ContactActionChips
