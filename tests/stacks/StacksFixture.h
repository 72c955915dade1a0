#pragma once

#include "StackedDesktopFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"

#include <functional>

class FakeFrameAnimator;

// The stacked desktop, with the stack controller itself at hand: its stacks, rooms and state.
class StacksFixture : public StackedDesktopFixture
{
protected:
    StackController &controller();
    // The same stacks as the window manager asks them.
    StackServices &services() { return manager->stack(); }

    // Flights then run only as far as the test lands them; Reduce Motion is off.
    FakeFrameAnimator *installFakeAnimator();
    // The flights ask this whether Reduce Motion is on.
    void setFlightsReduceMotion(std::function<bool()> reduceMotion);

    NoteStack *makeStack(const QList<QUuid> &members)
    {
        auto *stack =
            new NoteStack(QUuid::createUuid(), manager->windowsForStacks(), &controller());
        stack->orderedNoteIDs = members;
        return stack;
    }

    NoteStack *registeredStack(const QList<QUuid> &members)
    {
        NoteStack *stack = makeStack(members);
        controller().registerStack(stack);
        return stack;
    }

    // A registered stack of open notes whose windows rest at the frames.
    NoteStack *stackAt(const QList<std::pair<QUuid, Rect>> &members)
    {
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout = controller().layout();
        for (const auto &[id, frame] : members) {
            ids.append(id);
            layout.insert(id, frame);
            manager->windowsForStacks().placeNoteWindow(id, frame);
        }
        NoteStack *stack = registeredStack(ids);
        controller().setLayout(layout);
        return stack;
    }

    static StackPersistenceFile::Entry savedEntry(const QList<QUuid> &members,
                                                  std::optional<qint64> ordinal = std::nullopt)
    {
        StackPersistenceFile::Entry entry;
        entry.id = QUuid::createUuid();
        entry.orderedNoteIDs = members;
        entry.ordinal = ordinal;
        return entry;
    }
};
