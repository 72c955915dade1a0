#pragma once

#include "model/stacks/StackHealthIssues.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class StackRoom;

// A stack's health: whether its windows still stand where the stack says, at its level and in
// its order, with its strips in place and on the desktop in view, and the repair a press or a
// reconcile runs when they do not. Reaches the stacks and the features beside them through
// StackRegistry. Main thread only.
class StackHealth final
{
public:
    explicit StackHealth(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Health before a press: a press on a stack that fell out of
    // step with its windows heals it first. False when the repair dissolved the stack; the
    // press then goes no further. `pressedButton` is none for a press without a mouse event.
    bool repairStackHealthBeforePress(NoteStack *stack,
                                      std::optional<Qt::MouseButton> pressedButton);
    // Read only; a stack in passing motion or not on screen counts as healthy.
    StackHealthIssues detectStackHealthIssues(const NoteStack &stack) const;
    // The pile can be shown on the desktop in view: it is not collapsed, a member that is not
    // peeked out has a visible window, and every such window is on that desktop or on all.
    bool isPileOnActiveSpace(const NoteStack &stack) const;
    void repairStackHealth(StackHealthIssues issues, NoteStack &stack);
    // The catchers' faults: a visible strip away from where the pile puts it, or left on
    // another desktop .
    StackHealthIssues detectCatcherIssues(const NoteStack &stack) const;
    // A press on a member: the stack is healed first, then the press goes on.
    void handleStackMemberPress(const QUuid &noteID);

    // Health checks over the members that are not peeked out and have a window.
    bool memberFramesDrifted(const QList<QUuid> &liveMembers) const;
    bool memberLevelsDiffer(const QList<QUuid> &liveMembers) const;
    bool membersOutOfFrontToBackOrder(const NoteStack &stack,
                                      const QList<QUuid> &liveMembers) const;
};
