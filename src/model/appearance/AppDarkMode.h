#pragma once

// The process-wide dark-mode flag that colour and chrome code read: a mirror of the
// preferences' `isDarkMode`, written by the notes store at start-up and on every change.
bool appIsInDarkMode();
void setAppIsInDarkMode(bool dark);
