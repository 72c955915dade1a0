#pragma once

class NoteWindow;
class PointerButtons;
class VirtualDesktops;

// What a test or a bench lends a note window in place of the system's: the desktops it lives
// on and the pointer whose button it reads. For code that needs nothing more of the class.
void lendVirtualDesktops(NoteWindow &window, VirtualDesktops &desktops);
void lendPointerButtons(NoteWindow &window, PointerButtons &buttons);
