#pragma once

#include "library/minis/MiniMaker.h"

// The mini of a code or text block across the card's width. Code: its upper-cased language,
// its first lines coloured by its theme, how many lines it holds beyond them, and a round copy
// button at the frame's top-trailing corner that asks the owner to copy the code. A text block
// (language "Text"): its title over a rule and its plain text. The frame is at least as tall as
// the block's shape in the note makes it, up to the card's cap; the object's caption under it.
namespace CodeMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace CodeMini
