#pragma once

#include "model/values/Rgb.h"

struct MiniColorInputs;

// The colours of a note embed's capsule: the embedded note's paper and ink, or a muted look of
// the card's text colour when the note is gone.
struct NoteEmbedLook
{
    // The symbol and title.
    Rgb content;
    Rgb fill;
    Rgb outline;

    bool operator==(const NoteEmbedLook &) const = default;

    static NoteEmbedLook of(const MiniColorInputs &inputs);
};
