#pragma once

#include "StackedDesktopFixture.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <functional>

class FakeFrameAnimator;
class NoteStack;
class PeekController;
class SavedStackCatalogue;
class SavedStackLibrary;
class StackController;
struct StackPersistenceState;

// The stacked desktop, with the stack controller itself at hand: its stacks, rooms and state.
// A test that reaches into the controller or a stack includes their headers itself.
class StacksFixture : public StackedDesktopFixture
{
protected:
    StackController &controller();
    // The saved stacks and the stacks file's state, for tests that ask the controller no more.
    SavedStackLibrary &savedStacks();
    StackPersistenceState &stackPersistence();
    // Whether a stack with that id is live.
    bool isStackLive(const QUuid &stackID);
    // A live stack of those members under that id; then its state as the bubbles and the
    // flights set it: collapsed into a bubble, its frames flying.
    void registerLiveStack(const QUuid &stackID, const QList<QUuid> &members);
    void setLiveStackCollapsed(const QUuid &stackID, bool collapsed);
    void setLiveStackFlying(const QUuid &stackID, bool flying);
    PeekController &peekController();
    SavedStackCatalogue &savedStackCatalogue();
    // The same stacks as the window manager asks them.
    StackServices &services() { return desktop->stack(); }

    // Flights then run only as far as the test lands them; Reduce Motion is off.
    FakeFrameAnimator *installFakeAnimator();
    // The flights ask this whether Reduce Motion is on.
    void setFlightsReduceMotion(std::function<bool()> reduceMotion);

    NoteStack *makeStack(const QList<QUuid> &members, const QUuid &stackID = QUuid::createUuid());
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
