#pragma once

#include <optional>

class QPoint;
class QUuid;

// The stacks, bubbles and the Spring of the desktop, as the window manager drives them.
class StackController
{
public:
    virtual ~StackController() = default;
    // Brings back what the stacks file holds; a file that cannot be read restores nothing.
    virtual void restoreStacks() = 0;
    // Sends a stack member that peeks out at a screen side back into its stack; true when it
    // did. Nothing peeks out where there are no stacks.
    virtual bool returnPeekedNoteIfOut(const QUuid & /*noteID*/) { return false; }
    // Whether the stack that holds the note is being dragged on screen; its editors take no
    // new values meanwhile. Nothing is dragged where there are no stacks.
    virtual bool isDraggingStackOf(const QUuid & /*noteID*/) const { return false; }
    // The embedded title's questions. A note in no stack is no member and never peeked out.
    virtual bool isStackMember(const QUuid & /*noteID*/) const { return false; }
    // Whether the note is peeked out of its stack; none for a note in no stack.
    virtual std::optional<bool> peekedOutState(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    // A member whose stack is dragged, settling, compressed or animating keeps its close
    // button hidden.
    virtual bool isTitleCloseButtonHeldByStack(const QUuid & /*noteID*/) const { return false; }
    // A buried member of a compressed or animating stack shows no hover on its close button.
    virtual bool isTitleCloseHoverSuppressed(const QUuid & /*noteID*/) const { return false; }
    // A right click on the title of a member that is not peeked out shows the stack's menu at
    // a screen point; false when the note is in no stack, and its own title menu shows.
    virtual bool showStackMenuForMember(const QUuid & /*noteID*/, const QPoint & /*global*/)
    {
        return false;
    }
    // After a title menu of a member closed, its stack puts its windows back in order.
    virtual void settleStackAfterMenu(const QUuid & /*noteID*/) {}
};

// Until stacks exist there is no stacks file to read: nothing to restore.
class NoStackController final : public StackController
{
public:
    void restoreStacks() override {}
};
