#pragma once

#include <QtCore/QUuid>

class NoteStack;

// What compressing and expanding ask of the stack state beside them: the member hover.
// StackController answers for them. Main thread only.
class StackCompressionPeers
{
public:
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackCompressionPeers() = default;
};
