#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
class MiniViewState;
struct MiniColorInputs;
struct StructuredCardMiniView;

// A checklist worked on from its card: items ticked off, edited in place, added and folded, and
// a light wave down the rows when the checklist becomes complete. It changes no data: every
// change is reported to the owner and comes back as a new preview.
namespace ChecklistMini {

// The content of the checklist's frame: title strip, rows and footer.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);
// The mini left the body: an open edit is committed, the hover let go and the wave reset.
void disappeared(MiniViewState &state, CardBodyContext &context);

} // namespace ChecklistMini
