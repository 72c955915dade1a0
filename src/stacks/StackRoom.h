#pragma once

#include <QtCore/QList>

class NoteStack;
class SavedStackLibrary;
class StackFlights;
class StackRegistry;
class StackWindowServices;
struct StackBubbleRegistry;
struct StackHoverRegistry;
struct StackMonitorRegistry;
struct StackPersistenceState;
struct StackSpringRegistry;

// What every stack feature's own class stands on: the registry, and the parts of it most of
// the feature's work reads, bound once for the stack controller's life. The controller's rooms
// share one; a room's header names it, its sources include this.
class StackRoom
{
public:
    explicit StackRoom(StackRegistry &registry);
    StackRoom(const StackRoom &) = delete;
    StackRoom &operator=(const StackRoom &) = delete;

    StackRegistry &registry;
    StackWindowServices &windows;
    const QList<NoteStack *> &stacks;
    SavedStackLibrary &savedStacks;
    StackFlights &flights;
    StackSpringRegistry &spring;
    StackBubbleRegistry &bubbles;
    StackPersistenceState &persistence;
    StackHoverRegistry &hover;
    StackMonitorRegistry &monitors;
};
