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
    // Whether any stack is being dragged.
    virtual bool isStackDragActive() const { return false; }
    // Whether the stack that holds the note moves its members' frames right now.
    virtual bool isStackOfNoteAnimating(const QUuid & /*noteID*/) const { return false; }
    // Whether the note is collapsed to a desktop bubble, and whether that bubble sits in the
    // Spring.
    virtual bool hasBubbleForNote(const QUuid & /*noteID*/) const { return false; }
    virtual bool isSpringMember(const QUuid & /*noteID*/) const { return false; }
    // Collapses the note to a bubble, or expands its bubble back; false when bubbles are
    // unavailable and nothing happened.
    virtual bool toggleNoteBubble(const QUuid & /*noteID*/) { return false; }
    // Re-applies the window order of the stack that holds the note.
    virtual void applyStackZOrderOf(const QUuid & /*noteID*/) {}
    // Hides the stack bars and action rails that show, for a note's title rail.
    virtual void retractStackChromeForNoteRail() {}
};

// Until stacks exist there is no stacks file to read: nothing to restore.
class NoStackController final : public StackController
{
public:
    void restoreStacks() override {}
};
