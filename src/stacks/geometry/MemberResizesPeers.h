#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QUuid>

class NoteStack;

// What the member resizes ask of the stack features beside them: the pile's window order.
// StackController answers for them. Main thread only.
class MemberResizesPeers
{
public:
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

protected:
    ~MemberResizesPeers() = default;
};
