#pragma once

class CardBodyContext;
class CardStackNode;
struct MiniColorInputs;
struct StructuredCardMiniView;

namespace MiniKindDispatch {

// Adds the drawing of the mini's kind to the mini's stack, and the caption line below it for
// the kinds whose caption the frame shows.
void addKindContent(CardStackNode &stack, const StructuredCardMiniView &mini,
                    CardBodyContext &context, const MiniColorInputs &colors);

} // namespace MiniKindDispatch
