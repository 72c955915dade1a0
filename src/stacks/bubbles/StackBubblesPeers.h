#pragma once

class NoteStack;
class QColor;
class QString;
class StackBubbleViewOwner;

// What the bubbles ask of the stack features beside them: the bubble views' owner, the
// stack's name. StackRoomPeers answers for them. Main thread
// only.
class StackBubblesPeers
{
public:
    // What a bubble's view asks of the stacks.
    virtual StackBubbleViewOwner &bubbleViewOwner() = 0;

    // The stack's name.
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

protected:
    ~StackBubblesPeers() = default;
};
