#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What the stacks file asks of the stack features beside it: the last tucked member of a stack
// the launch restore rebuilds. StackController answers for it. Main thread only.
class StackPersistencePeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~StackPersistencePeers() = default;
};
