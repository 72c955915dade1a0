#pragma once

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
    // Whether the note belongs to a stack. No note does where there are no stacks.
    virtual bool isStackMember(const QUuid & /*noteID*/) const { return false; }
};

// Until stacks exist there is no stacks file to read: nothing to restore.
class NoStackController final : public StackController
{
public:
    void restoreStacks() override {}
};
