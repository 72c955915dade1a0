#pragma once

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;
struct NoteWindowShell;

// What every room of the window manager is built with: the windows, the store, the clock and
// the preferences, and the hooks the application shell lent. A room's header declares it; only
// the room's constructor reads it.
struct NoteWindowRoomContext
{
    NoteWindowRegistry &windows;
    NoteStore &store;
    Scheduler &scheduler;
    UserDefaults &defaults;
    const NoteWindowShell &shell;
};
