#pragma once

class NoteStack;

// What the Spring's dock asks of the stack features beside it: the fan's parking for its reveal and
// the stack chrome. StackController answers for them. Main thread only.
class SpringDockPeers
{
public:
    // The fan's reveal.
    virtual bool isFanParkedForReveal() const = 0;

    // The stack chrome.
    virtual void refreshStackChrome(NoteStack &stack, double duration, bool immediate) = 0;

protected:
    ~SpringDockPeers() = default;
};
