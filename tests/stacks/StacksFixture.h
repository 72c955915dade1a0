#pragma once

#include "StackedDesktopFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include <functional>

class FakeFrameAnimator;

// The stacked desktop, with the stack controller itself at hand: its stacks, rooms and state.
class StacksFixture : public StackedDesktopFixture
{
protected:
    StackController &controller();
    // The same stacks as the window manager asks them.
    StackServices &services() { return desktop->stack(); }

    // Flights then run only as far as the test lands them; Reduce Motion is off.
    FakeFrameAnimator *installFakeAnimator();
    // The flights ask this whether Reduce Motion is on.
    void setFlightsReduceMotion(std::function<bool()> reduceMotion);

    NoteStack *makeStack(const QList<QUuid> &members);
    NoteStack *registeredStack(const QList<QUuid> &members);
    // A registered stack of open notes whose windows rest at the frames.
    NoteStack *stackAt(const QList<std::pair<QUuid, Rect>> &members);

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
