#pragma once

class MirvoTextView;
class PointerButtons;

// Where a gesture in a note text view reads the pointer's button, without the view's class:
// the one lent to the view, else the system's.
const PointerButtons &pointerButtons(const MirvoTextView &view);
// Lends the view the buttons its gestures read; none gives the system's back.
void lendPointerButtons(MirvoTextView &view, PointerButtons *buttons);
