/*
 * Orders one real note window next to another through the static orderWindow call and reads the
 * result from a recording stacking double. The fixture shows both windows and hands the double to
 * the shell before the test starts. One transaction and one list of restacks run through the whole
 * test, so counts add up and the steps depend on their order: the refusal comes last because it
 * sets the flag that the earlier steps expect to be clear.
 */
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

class StackOrderWindowTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});

    void start()
    {
        seedNotes({front, back});
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        for (const QUuid &id : {front.id, back.id})
            ASSERT_TRUE(noteWindowExposed(id));
    }

    NoteWindow &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }

    RecordingWindowStacking stacking;
};

TEST_F(StackOrderWindowTest, OrderingNextToAnotherWindowSkipsWhatCannotBeAnAnchor)
{
    start();
    NoteWindow &a = windowOf(front);
    NoteWindow &b = windowOf(back);
    StackWindowOrderingRuntime::ValidatedTransaction transaction;

    // A window holding back its own front orders is still ordered, and keeps holding them back.
    a.suppressOrderFront = true;
    StackWindowOrderingRuntime::orderWindow(stacking, a, true, b, transaction);
    ASSERT_EQ(stacking.restacks.size(), 1);
    EXPECT_EQ(stacking.restacks.at(0).window, a.windowHandle());
    EXPECT_EQ(stacking.restacks.at(0).anchor, b.windowHandle());
    EXPECT_TRUE(stacking.restacks.at(0).above);
    EXPECT_TRUE(a.suppressOrderFront);

    // Itself, and an anchor that is not on screen: no call and no failure.
    StackWindowOrderingRuntime::orderWindow(stacking, a, false, a, transaction);
    // A number of 0 makes the double report b as off screen, although its real window is still
    // shown.
    stacking.numbers.insert(b.windowHandle(), 0);
    StackWindowOrderingRuntime::orderWindow(stacking, a, false, b, transaction);
    EXPECT_EQ(stacking.restacks.size(), 1);
    EXPECT_FALSE(transaction.encounteredSystemPresentationException);

    // A refusal marks the pass.
    stacking.numbers.clear();
    stacking.refuses = true;
    StackWindowOrderingRuntime::orderWindow(stacking, b, false, a, transaction);
    // The refused attempt is recorded too, which takes the count from 1 to 2, so only the flag
    // tells a refusal from a success.
    EXPECT_EQ(stacking.restacks.size(), 2);
    EXPECT_TRUE(transaction.encounteredSystemPresentationException);
}
