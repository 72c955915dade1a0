#pragma once

#include "widgets/bubbles/StackBubbleViewOwner.h"

class StackController;

// What the desktop bubbles ask of the stack controller, answered by it.
class BubbleViewOwner final : public StackBubbleViewOwner
{
public:
    explicit BubbleViewOwner(StackController &stacks) : m_stacks(stacks) {}

    bool isSpringMember(const SpringMemberRef &member) const override;
    bool isNoteWindowOnScreen(const QUuid &noteID) const override;
    void configureStackBubbleView(QObject &stack) override;
    void configureNoteBubbleView(const QUuid &noteID) override;

private:
    StackController &m_stacks;
};
