#pragma once

#include "library/minis/MiniMaker.h"

// A mind map's first ideas as an indented outline, each after a dot in its tint, the root idea
// larger, and "+N" for the ideas that did not fit. Display only.
namespace MindMapMiniOutline {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace MindMapMiniOutline
