#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "TestSupport.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

// Making new stacks of open notes through the real controller, on one screen whose visible
// frame is 1440 x 875; flights run on a fake animator the test lands.
class StackNotesTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 305, 455});
    NoteRecord b = note(QStringLiteral("b"), {500, 100, 305, 455});
    NoteRecord c = note(QStringLiteral("c"), {900, 100, 305, 455});
    FakeFrameAnimator *animator = nullptr;
    const ScreenInfo laptop{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("one")};

    void start(QList<NoteRecord> records = {})
    {
        screens = {{laptop}, 0, Point(10, 10)};
        // The most recently viewed first.
        a.lastViewedAt = Date(600000300);
        b.lastViewedAt = Date(600000200);
        c.lastViewedAt = Date(600000100);
        if (records.isEmpty())
            records = {a, b, c};
        seedNotes(records);
        startStacks();
        auto fake = std::make_unique<FakeFrameAnimator>();
        animator = fake.get();
        controller().flights.setAnimator(std::move(fake));
        controller().flights.reduceMotion = [] {
            return false;
        };
        // The launch may open the windows over a few turns.
        for (int turn = 0; turn < 50 && manager->openWindowIDs().size() < records.size(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(manager->openWindowIDs().size(), records.size());
        for (const NoteRecord &record : std::as_const(records))
            window(record).currentTitleBandHeight.reset();
    }

    NoteWindow &window(const NoteRecord &record) { return *manager->window(record.id); }

    NoteStack *newest()
    {
        return controller().stacks.isEmpty() ? nullptr : controller().stacks.last();
    }

    static QList<NoteRecord> thirtyOneNotes()
    {
        QList<NoteRecord> many;
        for (int i = 0; i < 31; ++i)
            many.append(note(QString::number(i), {40.0 * i, 100, 230, 140}));
        return many;
    }
};

TEST_F(StackNotesTest, TwoVisibleNotesBecomeOnePileAtTheLeftMarginThatTheyFlyInto)
{
    start({a, b});
    QSignalSpy announced(&controller(), &StackController::announced);
    WindowManagerMenuSource tray(*manager, [] {});
    ASSERT_TRUE(tray.canStackOpenNotes());
    tray.stackOpenNotes();

    NoteStack *stack = newest();
    ASSERT_TRUE(stack);
    // The most recently viewed in front.
    const QList<QUuid> order = manager->visibleNoteIDsOnScreen(laptop);
    EXPECT_EQ(stack->orderedNoteIDs, order);
    const Rect front(28, 307, 305, 455);
    const Rect back(28, 350, 305, 455);
    EXPECT_EQ(controller().layout().value(order.first()), front);
    EXPECT_EQ(controller().layout().value(order.last()), back);
    EXPECT_EQ(stack->preStackFrames.value(b.id), b.frame);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().first().toString(), QStringLiteral("Stacked 2 notes"));
    EXPECT_TRUE(manager->isTitleForcedVisible(a.id));

    // The windows stay until the fly-in, then land on their pile frames.
    EXPECT_TRUE(animator->legs.isEmpty());
    scheduler.advanceSeconds(0.05);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.48);
    animator->land(0);
    EXPECT_EQ(manager->window(order.first())->frame(), front);
    EXPECT_EQ(manager->window(order.last())->frame(), back);
    EXPECT_EQ(stack->inFlightAnimations, 0);
}

TEST_F(StackNotesTest, OnlyNotesShownOnTheTargetScreenAreStacked)
{
    start();
    // c alone on a second screen under the pointer.
    const ScreenInfo right{Rect(850, 0, 1000, 900), Rect(850, 0, 1000, 900), QStringLiteral("two")};
    screens = {{{Rect(0, 0, 850, 900), Rect(0, 0, 850, 875), QStringLiteral("one")}, right},
               0,
               Point(1200, 500)};
    QApplication::setActiveWindow(nullptr);
    EXPECT_FALSE(controller().canStackVisibleNotes());
    manager->stackVisibleNotesFromShortcut();
    EXPECT_TRUE(controller().stacks.isEmpty());

    screens.pointer = Point(10, 10);
    window(b).setAlphaValue(0);
    EXPECT_FALSE(controller().canStackVisibleNotes());
    window(b).setAlphaValue(1);
    manager->stackVisibleNotesFromShortcut();
    ASSERT_TRUE(newest());
    EXPECT_EQ(newest()->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
}

TEST_F(StackNotesTest, ATitleBandOf12StepsBy20AndAFarColumnEndsInsideTheRightMargin)
{
    start();
    window(a).currentTitleBandHeight = 12;
    controller().stackNotes({a.id, b.id}, laptop, std::nullopt, false, 5000, {});
    const Rect front = controller().layout().value(a.id);
    EXPECT_EQ(front.x(), 1107);
    EXPECT_EQ(controller().layout().value(b.id).y() - front.y(), 20);
}

TEST_F(StackNotesTest, ThirtyOneVisibleNotesStandInTwoColumnsOf29And2)
{
    start(thirtyOneNotes());
    controller().stackVisibleNotes();
    ASSERT_EQ(controller().stacks.size(), 2);
    const NoteStack &left = *controller().stacks.first();
    const NoteStack &right = *controller().stacks.last();
    EXPECT_EQ(left.orderedNoteIDs.size(), 29);
    EXPECT_EQ(right.orderedNoteIDs.size(), 2);
    EXPECT_EQ(left.orderedNoteIDs + right.orderedNoteIDs, manager->visibleNoteIDsOnScreen(laptop));
    // Columns as wide as their front windows, 20 apart.
    EXPECT_EQ(controller().layout().value(left.orderedNoteIDs.first()).x(), 28);
    EXPECT_EQ(controller().layout().value(right.orderedNoteIDs.first()).x(), 28 + 230 + 20);
}

TEST_F(StackNotesTest, ThirtyOneNotesByIDGiveOneNoticeAndNoStack)
{
    const QList<NoteRecord> many = thirtyOneNotes();
    QList<QUuid> ids;
    for (const NoteRecord &record : many)
        ids.append(record.id);
    start(many);
    QSignalSpy announced(&controller(), &StackController::announced);
    controller().stackNotesByID(ids, std::nullopt, true);
    controller().stackNotesByID(ids, std::nullopt, true);

    QPointer<QMessageBox> notice;
    ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
    EXPECT_EQ(notice->text(), QStringLiteral("A stack can hold up to 30 notes"));
    EXPECT_EQ(notice->informativeText(),
              QStringLiteral("These 31 notes cannot fit in one stack. Keep them in separate "
                             "stacks or remove 1 before combining them."));
    ASSERT_EQ(notice->buttons().size(), 1);
    EXPECT_EQ(notice->buttons().first()->text(), QStringLiteral("OK"));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().first().toString(), QStringLiteral("Stack is full"));
    EXPECT_TRUE(controller().stacks.isEmpty());

    notice->buttons().first()->click();
    ASSERT_TRUE(processEventsUntil([&] { return notice.isNull(); }));
    EXPECT_FALSE(controller().dragDrop.stackCapacityNoticeGate.isPresenting);
}

TEST_F(StackNotesTest, ReleasingDissolvesTheOldStackAndBringsItsCollapsedBystandersBack)
{
    start();
    NoteStack *old = registeredStack({a.id, c.id});
    old->isCollapsed = true;
    window(c).hide();
    controller().stackNotes({a.id, b.id}, laptop, std::nullopt, false, std::nullopt, {});

    EXPECT_FALSE(controller().stacks.contains(old));
    EXPECT_TRUE(window(c).isVisible());
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_EQ(newest()->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_FALSE(controller().layout().contains(c.id));
}

TEST_F(StackNotesTest, StackingTheScreenDissolvesTheStacksItsNotesWereIn)
{
    start();
    NoteStack *old = registeredStack({b.id, c.id});
    controller().stackVisibleNotes();
    EXPECT_FALSE(controller().stacks.contains(old));
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_EQ(newest()->orderedNoteIDs, manager->visibleNoteIDsOnScreen(laptop));
    EXPECT_EQ(newest()->orderedNoteIDs.size(), 3);
}

TEST_F(StackNotesTest, ANoteOnlyInASavedStackLeavesItWhenDetachedOneByOne)
{
    start();
    controller().savedStacks.setEntries({savedEntry({a.id, c.id})});
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    controller().stackNotes({a.id, b.id}, laptop, std::nullopt, true, std::nullopt, {});
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_EQ(controller().savedStacks.entries().first().orderedNoteIDs, QList<QUuid>{c.id});
    EXPECT_GT(controller().persistence.scheduledSaveRequests, savesBefore);
}

TEST_F(StackNotesTest, StackedNotesGiveUpFloatingGluingAndEveryDesktop)
{
    a.isFloating = true;
    b.isGluedToDesktop = true;
    b.showsOnAllSpaces = true;
    start({a, b});
    controller().stackNotes({a.id, b.id}, laptop, std::nullopt, true, std::nullopt, {});
    for (const NoteRecord &record : {a, b}) {
        const NoteRecord now = stored(record.id);
        EXPECT_FALSE(now.isFloating || now.isGluedToDesktop || now.showsOnAllSpaces)
            << record.text.toStdString();
    }
}

TEST_F(StackNotesTest, AStackDissolvedBeforeItsFlyInMovesNoWindow)
{
    start();
    controller().stackNotes({a.id, b.id}, laptop, std::nullopt, true, std::nullopt, {});
    controller().dissolveStack(newest(), false, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_EQ(window(a).frame(), a.frame);
}

TEST_F(StackNotesTest, ACollapsedNoteIsExpandedBeforeItsFrameIsRemembered)
{
    c.isCollapsed = true;
    start({a, c});
    ASSERT_LT(window(c).frame().height(), 100);
    controller().stackNotes({c.id, a.id}, laptop, std::nullopt, true, std::nullopt, {});
    EXPECT_FALSE(manager->collapsedNoteIDs.contains(c.id));
    // Opened in place: the same top edge, the window's expanded frame remembered.
    const Rect remembered = newest()->preStackFrames.value(c.id);
    EXPECT_EQ(remembered.maxY(), c.frame.maxY());
    EXPECT_GT(remembered.height(), 100);
    EXPECT_EQ(remembered, window(c).frame());
}
