#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class NoteStack;
class StackRoom;

// A stack's start and end on the desktop: presenting it, its windows' present frames becoming
// its layout, and dissolving it, its members left as loose windows where they stand and the
// stack unregistered. Reaches the stacks and the features beside them through StackRegistry.
// Main thread only.
class StackLifecycle final
{
public:
    explicit StackLifecycle(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The windows' present frames become the stack's layout; true when they already form a
    // regular pile.
    bool adoptWindowFramesAsPile(NoteStack &stack, bool sendBack);
    bool presentStack(NoteStack &stack, bool sendBack);
    // Members become loose windows where they are, the stack ends and is unregistered.
    void dissolveStack(NoteStack *stack, bool skipLevelRefresh, bool keepForcedTitles,
                       bool preserveSavedEntry);
    void clearForcedTitleVisibility(const QList<QUuid> &noteIDs);

    // The stacks whose saved entry outlives the dissolve under way.
    QSet<QUuid> preservingSavedStackIDs;
    // A collapsed stack's members stay hidden when it dissolves.
    bool suppressCollapsedReshowOnDissolve = false;

private:
    // Note windows parented to a member, or a member parented to one, stand on their own.
    void detachMemberChildWindows(NoteStack &stack);
};
