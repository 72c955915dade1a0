#pragma once

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;
struct ShellApplication;
struct ShellConnections;
struct ShellDeletion;
struct ShellDisplay;
struct ShellFeatures;
struct ShellFiles;
struct ShellLaunch;
struct ShellStacks;
struct ShellWindowOrder;

// What every room of the window manager is built with: the windows, the store, the clock and
// the preferences, and the hooks the application shell lent, by family (rooms/shell/). A room's
// header declares it; only the room's constructor reads it.
struct NoteWindowRoomContext
{
    NoteWindowRegistry &windows;
    NoteStore &store;
    Scheduler &scheduler;
    UserDefaults &defaults;
    const ShellApplication &application;
    const ShellDisplay &display;
    const ShellWindowOrder &windowOrder;
    const ShellFiles &files;
    const ShellDeletion &deletion;
    const ShellFeatures &features;
    const ShellConnections &connections;
    const ShellLaunch &launch;
    const ShellStacks &stacks;
};
