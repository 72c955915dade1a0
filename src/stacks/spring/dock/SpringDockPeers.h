#pragma once

class NoteStack;

// What the Spring's dock asks of the stack features beside it: the fan's parking for its
// reveal. StackRoomPeers answers for them. Main thread only.
class SpringDockPeers
{
public:
    // The fan's reveal.
    virtual bool isFanParkedForReveal() const = 0;

    // The stack chrome.

protected:
    ~SpringDockPeers() = default;
};
