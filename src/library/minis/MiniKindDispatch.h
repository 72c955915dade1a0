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

// A video's aspect: its own, else 16:9, never below 0.05.
double videoAspect(const StructuredCardMiniView &mini);

constexpr double linkMaximumWidth = 230;

} // namespace MiniKindDispatch
