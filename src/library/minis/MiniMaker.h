#pragma once

#include <memory>

class CardBodyContext;
class CardNode;
struct MiniColorInputs;
struct StructuredCardMiniView;

// What a kind's mini is made from: the object's view, the body it is drawn into and the
// note's card colours. Every kind with a coloured mini has a maker of this shape.
using MiniMaker = std::unique_ptr<CardNode> (*)(const StructuredCardMiniView &mini,
                                                CardBodyContext &context,
                                                const MiniColorInputs &colors);
