#pragma once

#include "library/minis/MiniMaker.h"

// The clicker's title strip over its count between a minus and a plus step button, which
// report their steps and repeat while held. The goal line shows under the count.
namespace ClickerMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace ClickerMini
