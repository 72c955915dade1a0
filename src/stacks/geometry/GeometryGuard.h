#pragma once

#include <QtCore/QObject>
#include <functional>

class NoteStack;
class QString;
class StackRoom;

// The guard every change of a whole stack's geometry asks first: while a drag, a flight or a
// block on the window order holds the stack the change is refused and, with `rerun`, put off
// (one pending re-run per stack, the latest winning); the put-off change runs once nothing
// holds the stack. Reaches the stacks through StackRegistry. Main thread only.
class GeometryGuard final : public QObject
{
public:
    explicit GeometryGuard(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    bool runGeometryTransition(NoteStack &stack, const QString &event, std::function<void()> rerun);
    void drainPendingGeometryTransition(NoteStack &stack);
};
