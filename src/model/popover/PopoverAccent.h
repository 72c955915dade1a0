#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QStringView>

// The context popover's colours drawn from its note: the accent hex is the note's text colour
// (`NoteRecord::textColorHex` with the app's dark-mode setting), read by the one hex rule
// (every "#" dropped, six digits, else mid grey). Without a note the popover uses the system
// accent and white at 0.96 instead. Used by the popover's sections to tint controls and cards.
namespace PopoverAccent {

// The accent kept readable in the popover: brightness at least 0.78 in dark appearance, at most
// 0.5 in light; a washed-out colour (saturation below 0.3) is greyed further to at most 0.18,
// any other made at least 0.4 saturated. Hue and alpha stay.
Rgb accentTint(QStringView accentHex, bool darkAppearance);
// Black at 0.85 or white at 0.96, whichever reads on the accent itself (unadjusted).
Rgb accentForeground(QStringView accentHex);

} // namespace PopoverAccent
