#pragma once

class NoteStack;

// What opening saved stacks asks of the stack features beside it: whether a whole-stack drag
// is open. StackController answers for it. Main thread only.
class SavedStackOpeningPeers
{
public:
    virtual bool hasOpenStackDrag(const NoteStack &stack) const = 0;

protected:
    ~SavedStackOpeningPeers() = default;
};
