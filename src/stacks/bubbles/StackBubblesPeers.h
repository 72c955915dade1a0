#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QColor;
class QString;
class StackBubbleViewOwner;

// What the bubbles ask of the stack features beside them: the bubble views' owner, the
// pile's last tucked member and the stack's name. StackController answers for them. Main thread
// only.
class StackBubblesPeers
{
public:
    // What a bubble's view asks of the stacks.
    virtual StackBubbleViewOwner &bubbleViewOwner() = 0;

    // The pile and its name.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

protected:
    ~StackBubblesPeers() = default;
};
