#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;

// What every room of the window manager is built with: the windows, the store, the clock and
// the preferences, and the hooks the application shell lent, by family (rooms/shell/). A room's
// header declares it; only the room's constructor reads it.
struct NoteWindowRoomContext
{
    NoteWindowRegistry &windows;
    NoteStore &store;
    Scheduler &scheduler;
    UserDefaults &defaults;
    ShellFamilies shell;
};
