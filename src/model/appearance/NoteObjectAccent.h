#pragma once

#include "model/values/Rgb.h"

struct NoteRecord;

// The colour that objects following their note draw their accents in: the note's text colour,
// or mid grey when that is not six hex digits.
Rgb noteObjectAccentColor(const NoteRecord &note);
