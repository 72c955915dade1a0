#pragma once

// Whether one of the program's windows has the keyboard focus.
bool isApplicationActive();

// Brings the program forward: the window that was last active, else the topmost visible one.
// Without a visible window there is nothing to bring forward.
void activateApplication();
