#pragma once

#include "stacks/ordering/StackZOrderPass.h"

class NoteStack;

// What the stacks following the displays ask of the stack features beside them: a pile's
// strips and its window order. StackController answers for them. Main
// thread only.
class StackDisplaysPeers
{
public:
    virtual void updateHandleStrip(NoteStack &stack, double duration, bool immediate) = 0;
    virtual void updateMemberStrips(NoteStack &stack, double duration, bool immediate) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

protected:
    ~StackDisplaysPeers() = default;
};
