#pragma once

#include "FamilyStacks.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"

#include <QtCore/QHash>
#include <memory>

// Stack membership for window tests: each note a test places stands in its stack as the test
// says; every other answer is that of a desktop without stacks. The manager's stacks, made
// through its shell, answer with it; a test reaches it through `of`.
class PlacedStacks final : public StackMembership
{
public:
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const override
    {
        const auto found = m_placements.constFind(noteID);
        return found == m_placements.cend() ? std::nullopt : std::optional(*found);
    }

    // Puts the note in its stack at `placement`; none takes it out of every stack.
    void place(const QUuid &noteID, const std::optional<StackMemberPlacement> &placement)
    {
        if (placement)
            m_placements.insert(noteID, *placement);
        else
            m_placements.remove(noteID);
    }

    // The manager made from `shell` gets stacks with this membership.
    static void install(TestShell &shell)
    {
        installFamilyStacks(shell, std::make_shared<PlacedStacks>());
    }

    // The membership of a desktop whose shell had it installed, its stacks made now if not yet
    // asked for.
    static PlacedStacks &of(const TestDesktop &desktop)
    {
        return dynamic_cast<PlacedStacks &>(stackMembershipOf(desktop));
    }

private:
    QHash<QUuid, StackMemberPlacement> m_placements;
};
