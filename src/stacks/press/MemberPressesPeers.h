#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What the presses on stack members ask of the stack features beside them: the pile's last
// tucked member. StackController answers for it. Main thread only.
class MemberPressesPeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~MemberPressesPeers() = default;
};
