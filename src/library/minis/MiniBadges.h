#pragma once

#include "model/values/Rgb.h"

#include <memory>

class CardBodyContext;
class CardNode;
struct StructuredCardMiniView;

namespace MiniBadges {

// The reminder bell and the footnote's info badge, 3 pt apart with 2 pt around them; none when
// the object has neither.
std::unique_ptr<CardNode> objectBadgeRow(const StructuredCardMiniView &mini,
                                         CardBodyContext &context, const Rgb &accent);

std::unique_ptr<CardNode> reminderBadgeGlyph();
std::unique_ptr<CardNode> footnoteBadgeGlyph(const Rgb &accent);

} // namespace MiniBadges
