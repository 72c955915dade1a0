#pragma once

#include "model/values/Rgb.h"

// The colour measures surfaces drawn on a note pick their colours with.
namespace SurfaceColors {

// 0.2126 R + 0.7152 G + 0.0722 B of the channels as they are, not linearised: a quick
// brightness that tells dark paper from light.
double relativeLuminance(const Rgb &color);

// Black or white, whichever contrasts at least as well with the background (black on a tie),
// on the sRGB curve; white for a colour whose channels are not numbers.
Rgb contrastingTextColor(const Rgb &background);

} // namespace SurfaceColors
