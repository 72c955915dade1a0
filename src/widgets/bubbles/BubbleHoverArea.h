#pragma once

#include <functional>

// The part of a desktop bubble's window that counts as the bubble when hovering: smaller than
// the window, so the pointer enters and leaves it on its moves over the window as well as when
// it leaves the window. Main thread.
class BubbleHoverArea
{
public:
    BubbleHoverArea(std::function<void()> entered, std::function<void()> left)
        : m_entered(std::move(entered)), m_left(std::move(left))
    {}

    // Where the pointer now is; entering or leaving tells the owner.
    void track(bool inside);
    bool isInside() const { return m_inside; }

private:
    std::function<void()> m_entered;
    std::function<void()> m_left;
    bool m_inside = false;
};
