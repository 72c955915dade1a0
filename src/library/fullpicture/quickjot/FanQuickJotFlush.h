#pragma once

class FullPictureState;

// Saves or drops the open quick jot before the overview moves away from it: true when the
// caller may go on (no jot open, a commit already under way, a blank draft, which is dropped,
// or the draft saved into its note with the offered reminder, if any, and the jot closed).
// When the note refuses the text the offer is withdrawn, the box shakes and the jot stays open
// with its text: false, and the caller stays where it is.
bool flushFanQuickJot(FullPictureState &state);
