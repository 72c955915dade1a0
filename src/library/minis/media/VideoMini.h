#pragma once

#include "library/minis/MiniMaker.h"

// The mini of a video object: its poster frame in a rounded box sized from the object's aspect
// and width on the note, played inline on a fan card (see InlineVideoNode), with the object's
// caption under it; a video that holds only sound shows as a row with a waveform and its file's
// name instead. It stands where the object stands across the note.
namespace VideoMini {

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

// A video's aspect: its own, else 16:9, never below 0.05.
double aspect(const StructuredCardMiniView &mini);

} // namespace VideoMini
