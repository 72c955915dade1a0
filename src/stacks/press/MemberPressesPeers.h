#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;

// What the presses on stack members ask of the stack features beside them: compression and
// the pile's last tucked member. StackController answers for them. Main thread only.
class MemberPressesPeers
{
public:
    virtual void compressStack(NoteStack &stack, bool animated) = 0;
    virtual void decompressStack(NoteStack &stack, bool animated) = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~MemberPressesPeers() = default;
};
