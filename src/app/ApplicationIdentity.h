#pragma once

// Names the process "Mirvo" for settings, data folders and the desktop.
void applyApplicationIdentity();
