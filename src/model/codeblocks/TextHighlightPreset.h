#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <optional>

// The five highlight colours of rich text and the fills made from them: a swatch laid over the
// paper, faint enough that the text on it keeps a readable contrast.
enum class TextHighlightPreset { yellow, green, blue, pink, purple };

namespace TextHighlightPresets {

const QList<TextHighlightPreset> &all();
Rgb swatchColor(TextHighlightPreset preset);
// The swatch over the paper at alpha 0.35, lowered by 0.05 down to 0.15 until the text's
// contrast on it is at least 4.5.
Rgb readableColor(TextHighlightPreset preset, const Rgb &paper, const Rgb &text);
// The preset whose swatch hue is nearest within 20°, for a colour of saturation 0.2 or more.
std::optional<TextHighlightPreset> matching(const Rgb &color);

} // namespace TextHighlightPresets

// Each sRGB channel and alpha differ by less than the tolerance.
bool colorsApproximatelyEqual(const Rgb &a, const Rgb &b, double tolerance);
