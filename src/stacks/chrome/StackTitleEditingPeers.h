#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What the title editing asks of the stack features beside it: the pile's last tucked member.
// StackController answers for it. Main thread only.
class StackTitleEditingPeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~StackTitleEditingPeers() = default;
};
