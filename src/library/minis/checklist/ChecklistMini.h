#pragma once

#include "library/minis/MiniMaker.h"

#include <functional>

class MiniViewState;

// A checklist worked on from its card: items ticked off, edited in place, added and folded, and
// a light wave down the rows when the checklist becomes complete. It changes no data: every
// change is reported to the owner and comes back as a new preview.
namespace ChecklistMini {

// The content of the checklist's frame: title strip, rows and footer.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);
// The mini left the body: the wave is reset and an open edit ended. Returns the edit's commit
// report, made by the caller once it touches nothing of the body any more; empty when none.
[[nodiscard]] std::function<void()> disappeared(MiniViewState &state);

} // namespace ChecklistMini
