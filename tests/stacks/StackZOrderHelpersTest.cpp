/*
 * Checks how stack windows are ordered against one another, how the frontmost candidate is picked
 * and how visible members are filtered. Each test opens three notes through start(), then calls
 * the controller's helpers directly. Order requests end up in `stacking`, whose list the first
 * test reads back. `desktops` decides which windows count as being on another desktop.
 */
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "platform/desktop/RecordingWindowStacking.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/window/NoteWindow.h"

class StackZOrderHelpersTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});
    NoteRecord third = note(QStringLiteral("third"), {100, 140, 300, 400});

    void start()
    {
        // The shell gets the recording stacking while it is being set up, but each window gets
        // `desktops` only once it exists. Waiting for exposure matters because the tests compare
        // native handles and window numbers.
        seedNotes({front, back, third});
        startStacks([this](NoteWindowManager::Shell &shell) { shell.windowStacking = &stacking; });
        for (const QUuid &id : {front.id, back.id, third.id}) {
            ASSERT_TRUE(manager->window(id) && waitUntilExposed(*manager->window(id)));
            manager->window(id)->virtualDesktops = &desktops;
        }
    }

    NoteWindow &windowOf(const NoteRecord &record) { return *manager->window(record.id); }
    quint64 numberOf(const NoteRecord &record) { return windowOf(record).winId(); }

    RecordingWindowStacking stacking;
    StackTestDesktops desktops;
};

TEST_F(StackZOrderHelpersTest, OrderingNextToAnotherWindowSkipsWhatCannotBeAnAnchor)
{
    start();
    NoteWindow &a = windowOf(front);
    NoteWindow &b = windowOf(back);
    StackWindowOrderingRuntime::ValidatedTransaction transaction;

    // A window holding back its own front orders is still ordered, and keeps holding them back.
    a.suppressOrderFront = true;
    // The arguments read as window, above, anchor: a goes above b. The recorded entry must carry
    // the same three facts.
    controller().orderChromeRelative(a, true, b, transaction);
    ASSERT_EQ(stacking.restacks.size(), 1);
    EXPECT_EQ(stacking.restacks.at(0).window, a.windowHandle());
    EXPECT_EQ(stacking.restacks.at(0).anchor, b.windowHandle());
    EXPECT_TRUE(stacking.restacks.at(0).above);
    EXPECT_TRUE(a.suppressOrderFront);

    // Itself, and an anchor that is not on screen: no call and no failure.
    controller().orderChromeRelative(a, false, a, transaction);
    // Number 0 makes b count as off screen although its window is still shown. The count stays at
    // 1 through both calls, and the transaction stays unmarked.
    stacking.numbers.insert(b.windowHandle(), 0);
    controller().orderChromeRelative(a, false, b, transaction);
    EXPECT_EQ(stacking.restacks.size(), 1);
    EXPECT_FALSE(transaction.encounteredSystemPresentationException);

    // A refusal marks the pass.
    stacking.numbers.clear();
    stacking.refuses = true;
    controller().orderChromeRelative(b, false, a, transaction);
    EXPECT_EQ(stacking.restacks.size(), 2);
    EXPECT_TRUE(transaction.encounteredSystemPresentationException);
}

TEST_F(StackZOrderHelpersTest, TheFrontmostWindowFollowsTheOnScreenOrder)
{
    start();
    QWidget *a = &windowOf(front);
    QWidget *b = &windowOf(back);
    QWidget *c = &windowOf(third);
    // It has no place in any order list, so b wins the third case despite coming second among the
    // candidates.
    QWidget neverShown;
    struct Case
    {
        QList<QWidget *> candidates;
        QList<quint64> order;
        QWidget *frontmost;
    };
    const Case cases[] = {
        {{a, b, c}, {numberOf(third), numberOf(back), numberOf(front)}, c},
        // Missing from the order: last, and the earlier of two such stays.
        {{a, b}, {numberOf(third)}, a},
        {{&neverShown, b}, {numberOf(back)}, b},
        {{b, a}, {}, b},
        {{}, {numberOf(front)}, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(controller().frontmostWindow(c.candidates, c.order), c.frontmost)
            << c.candidates.size() << " candidates";
}

TEST_F(StackZOrderHelpersTest, VisibleMembersOnTheDesktopInViewKeepTheirOrder)
{
    start();
    // An id with no open window, which must be dropped rather than looked up and dereferenced.
    const QUuid closed = QUuid::createUuid();
    windowOf(back).hide();
    desktops.elsewhere.insert(windowOf(third).windowHandle());
    const QList<QUuid> ids{third.id, closed, back.id, front.id};
    const auto everywhere = [](const QUuid &) { return true; };
    const auto inView = [this](const QUuid &id) { return controller().windowJoinsActiveSpace(id); };

    // From third, closed, back, front the first filter drops closed (no window) and back (hidden).
    // The second also drops third, which is on another desktop.
    EXPECT_EQ(controller().visibleMemberIDs(ids, everywhere), (QList<QUuid>{third.id, front.id}));
    EXPECT_EQ(controller().visibleMemberIDs(ids, inView), QList<QUuid>{front.id});
}
