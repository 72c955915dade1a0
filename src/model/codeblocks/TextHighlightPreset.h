#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <optional>

class TextAttributes;

// The highlight colours offered for note and text-block text.
enum class TextHighlightPreset { yellow, green, blue, pink, purple };

// One run whose highlight is to be redrawn for a new text colour.
struct RetintedHighlight
{
    qsizetype location = 0;
    qsizetype length = 0;
    Rgb background;

    bool operator==(const RetintedHighlight &) const = default;
};

namespace TextHighlightPresets {

inline constexpr TextHighlightPreset all[] = {
    TextHighlightPreset::yellow, TextHighlightPreset::green, TextHighlightPreset::blue,
    TextHighlightPreset::pink, TextHighlightPreset::purple};

QString displayName(TextHighlightPreset preset);
// Opaque sRGB; the system colour of a preset is its swatch here.
Rgb swatchColor(TextHighlightPreset preset);
Rgb systemColor(TextHighlightPreset preset);
// The preset whose swatch hue lies nearest the colour's, within 20°, for a colour of
// saturation 0.2 or more; none otherwise.
std::optional<TextHighlightPreset> matching(const Rgb &background);
// The swatch at the highest alpha from 0.35 down to 0.15, in steps of 0.05, at which the text
// reaches a contrast of 4.5 on it over the paper; 0.15 when none does.
Rgb readableColor(TextHighlightPreset preset, const Rgb &paper, const Rgb &text);
// After a text colour change: appends the run's new fill when its highlight is a preset's
// and the readable fill for the run's text colour differs from it. Redacted runs are skipped.
void collectRetintedHighlight(const TextAttributes &attributes, qsizetype location,
                              qsizetype length, const Rgb &newTextColor, const Rgb &paper,
                              QList<RetintedHighlight> &into);

} // namespace TextHighlightPresets

// Every sRGB channel, alpha included, differs by less than the tolerance.
bool colorsApproximatelyEqual(const Rgb &a, const Rgb &b, double tolerance);
