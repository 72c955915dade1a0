#pragma once

// How a press on a title strip that may drag the note's whole stack goes on. `Window`: the
// note moves alone (it is in no stack, peeks out of it, or has no place in its layout). `Held`:
// the stack's settling could not be cut short, so nothing moves. `Probing`: the stack is ready
// to be dragged once the pointer moves.
enum class StackTitleStripPress { Window, Held, Probing };
