#pragma once

// What the edge reveal asks of the stack features beside it: the onboarding tour's part in the
// reveal pills. StackController answers for it. Main thread only.
class SpringRevealPeers
{
public:
    virtual void setSpringRevealHintTourEmphasis(bool on) = 0;
    virtual void tuckSpringIntoRevealPill() = 0;

protected:
    ~SpringRevealPeers() = default;
};
