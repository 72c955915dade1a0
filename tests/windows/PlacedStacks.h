#pragma once

#include "TestDesktop.h"
#include "TestShell.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"

#include <QtCore/QHash>
#include <memory>

// Stacks for window tests: each note a test places stands in its stack as the test says; every
// other answer is that of a desktop without stacks. The manager makes them through its shell
// and owns them; a test reaches them through `of`.
class PlacedStacks : public StackServices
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

    // The manager made from `shell` gets `Stacks` as its stacks.
    template<class Stacks = PlacedStacks> static void install(TestShell &shell)
    {
        shell.stacks.makeStackController = [](StackWindowServices &) {
            return std::make_unique<Stacks>();
        };
    }

    // The stacks of a desktop whose shell had them installed, made now if not yet asked for.
    template<class Stacks = PlacedStacks> static Stacks &of(const TestDesktop &desktop)
    {
        return dynamic_cast<Stacks &>(desktop.stack());
    }

private:
    QHash<QUuid, StackMemberPlacement> m_placements;
};
