#pragma once

// The one header other folders include to reach the settings: the preferences window, opened
// or brought forward through the window manager's preferences services.
#include "settings/window/PreferencesWindowOpener.h"
