#pragma once

#include "windows/services/StackServices.h"

#include <functional>

// Stacks that answer whether the visible notes can be stacked as the test says, and tell it
// each time they are asked to stack them.
class StackCommandRecorder final : public StackServices
{
public:
    StackCommandRecorder(std::function<void()> stacked, std::function<bool()> canStack)
        : m_stacked(std::move(stacked)), m_canStack(std::move(canStack))
    {}
    bool canStackVisibleNotes() const override { return m_canStack(); }
    void stackVisibleNotes() override { m_stacked(); }

private:
    std::function<void()> m_stacked;
    std::function<bool()> m_canStack;
};
