#pragma once

#include "library/minis/MiniMaker.h"

// The mini of a link preview: one line of card with the site's icon (a globe without one), the
// page's title over its host, and a round arrow that asks the owner to open the link; the
// object's caption under it. At most 230 points wide, standing where the object stands across
// the note.
namespace LinkMini {

inline constexpr double maximumWidth = 230;

std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace LinkMini
