#pragma once

#include "library/minis/MiniMaker.h"

// The read-only grid of a table object: at most three columns under an optional header, a
// tinted total row, the caption and a footer counting the rows and columns left out.
namespace TableMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace TableMini
