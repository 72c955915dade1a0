/*
 * Binds every member to what the registry answers at construction; all are references, so later
 * changes to the live stacks show through without rebinding.
 */
#include "stacks/StackRoom.h"

#include "stacks/StackRegistry.h"

StackRoom::StackRoom(StackRegistry &registry)
    : registry(registry), windows(registry.stackWindows()), stacks(registry.liveStacks()),
      savedStacks(registry.savedStackLibrary()), flights(registry.stackFlights()),
      spring(registry.springRegistry()), bubbles(registry.bubbleRegistry()),
      persistence(registry.persistenceState()), hover(registry.hoverRegistry()),
      monitors(registry.monitorRegistry())
{}
