#pragma once

#include "model/values/Rgb.h"

struct LibraryItem;

// The colours a library note card is painted in, all read from the item's hex strings (six hex
// digits after every "#" is dropped, else grey 0.5): paper gradient, text, border, the
// selection ring and the halo that sets the ring off from the window, and the fade at the foot
// of the body.
struct LibraryNoteCardColors
{
    Rgb text;
    Rgb top;
    Rgb bottom;
    Rgb accent;
    Rgb border;
    Rgb ring;
    Rgb halo;
    Rgb fade;
    bool topIsDark = false;

    static LibraryNoteCardColors of(const LibraryItem &item, bool isDark);

    // Brightness 0.299 R + 0.587 G + 0.114 B (not linearised) below 0.4.
    static bool isDarkTop(const Rgb &top);
    // On a dark top, the accent 0.4 of the way toward the proper border colour, lifted to
    // brightness 0.5 when darker than 0.38; otherwise the accent 0.22 of the way toward black.
    static Rgb borderColor(const Rgb &accent, const Rgb &properBorder, bool topIsDark);
    // The two tries of a ring in the accent's hue: saturation raised to 0.58 unless the accent
    // is a grey (below 0.08), one bright (at least 0.88), one dark (0.3 ... 0.46).
    struct RingCandidates
    {
        Rgb bright;
        Rgb dark;
    };
    static RingCandidates ringCandidates(const Rgb &accent);
    // The candidate whose worse contrast against the two backgrounds is larger (the first on a
    // tie) when that reaches 3; else white or black, whichever contrasts better.
    static Rgb contrastingRingColor(const Rgb &accent, const Rgb &backgroundA,
                                    const Rgb &backgroundB);
};
