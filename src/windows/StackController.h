#pragma once

// The stacks, bubbles and the Spring of the desktop, as the window manager drives them.
class StackController
{
public:
    virtual ~StackController() = default;
    // Brings back what the stacks file holds; a file that cannot be read restores nothing.
    virtual void restoreStacks() = 0;
};

// Until stacks exist there is no stacks file to read: nothing to restore.
class NoStackController final : public StackController
{
public:
    void restoreStacks() override {}
};
