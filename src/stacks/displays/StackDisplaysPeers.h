#pragma once

#include "stacks/ordering/StackZOrderPass.h"

class NoteStack;

// What the stacks following the displays ask of the stack features beside them: a pile's
// window order. StackController answers for it. Main thread only.
class StackDisplaysPeers
{
public:
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

protected:
    ~StackDisplaysPeers() = default;
};
