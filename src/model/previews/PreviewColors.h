#pragma once

#include "model/values/Rgb.h"

struct NoteRecord;

// The colours of preview text.
namespace PreviewColors {

inline constexpr Rgb ratingGold{0.98, 0.72, 0.16, 1};
inline constexpr Rgb reminderAnchorOrange{0.98, 0.62, 0.10, 1};
inline constexpr Rgb fallbackText{0.5, 0.5, 0.5, 1};
inline constexpr double lineTintOpacity = 0.88;

// Every "#" dropped, then exactly six hex digits; anything else is the fallback grey.
Rgb fromHex(QStringView hex);
// The note's text colour as its previews draw it (also the colour of redaction blocks).
Rgb textColour(const NoteRecord &record, bool darkMode);
// The colour of underlines and strikethroughs in previews.
inline Rgb lineTint(const Rgb &textColour)
{
    return textColour.withAlpha(lineTintOpacity);
}

} // namespace PreviewColors
