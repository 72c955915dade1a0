#pragma once

#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"

// What the application shell lends the manager, every family of hooks; every hook may be left
// empty. The rooms are given the families they use (NoteWindowRoomContext), so a change to one
// family rebuilds only what uses it.
struct NoteWindowShell : ShellApplication,
                         ShellDisplay,
                         ShellWindowOrder,
                         ShellFiles,
                         ShellDeletion,
                         ShellFeatures,
                         ShellConnections,
                         ShellLaunch,
                         ShellStacks
{};
