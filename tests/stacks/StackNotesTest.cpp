/*
 * Checks how open notes are gathered into new stacks, by command and from several menus, and what
 * becomes of the stacks they were in before. start() seeds the notes and waits for their windows.
 * A command then changes stacks and layout at once, and the windows follow later: the scheduler
 * has to pass a short delay before the fly-in, and the fake animator has to land it. Old stacks
 * either dissolve or lose only the notes that were taken, depending on a flag of the command.
 * Sizes from before stacking are remembered, so that notes can be released with them.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "TestSupport.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/insert/InsertCommand.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/ShellPresence.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/slash/SlashCommands.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <algorithm>

// Making new stacks of open notes through the real controller, on one screen whose visible
// frame is 1440 x 875; flights run on a fake animator the test lands.
class StackNotesTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 305, 455});
    NoteRecord b = note(QStringLiteral("b"), {500, 100, 305, 455});
    NoteRecord c = note(QStringLiteral("c"), {900, 100, 305, 455});
    FakeFrameAnimator *animator = nullptr;
    // The visible frame leaves out the top 25 points; y grows upwards from the bottom edge.
    const ScreenInfo laptop{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("one")};

    // Change a, b or c before calling this, as the store gets copies. A list passed in was copied
    // by the caller already, so the viewing dates set here reach the store only when the list is
    // empty and the three notes are taken from the fixture.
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
        animator = installFakeAnimator();
        // The launch may open the windows over a few turns.
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < records.size(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(desktop->openWindowIDs().size(), records.size());
        // Clears the band height of each window, so that pile steps do not depend on what the
        // launch left there; a test that needs one sets it itself.
        for (const NoteRecord &record : std::as_const(records))
            window(record).currentTitleBandHeight.reset();
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // A stack made as the commands make it, its windows landed in its pile.
    NoteStack *pileUp(const QList<QUuid> &members)
    {
        controller().arrangeCommands().stackNotes(members, laptop, std::nullopt, false,
                                                  std::nullopt, {});
        // The fly-in starts only after a short delay. Landing before it would find no leg, and the
        // windows would keep their old frames.
        scheduler.advanceSeconds(0.05);
        animator->landNew();
        return newest();
    }

    // Should be 0 or 1: a note may stand in one live stack at most.
    int stacksHolding(const QUuid &noteID)
    {
        return int(std::ranges::count_if(controller().stacks, [&](const NoteStack *stack) {
            return stack->orderedNoteIDs.contains(noteID);
        }));
    }

    // A new stack is added at the end of the live ones. Null when there is none.
    NoteStack *newest()
    {
        return controller().stacks.isEmpty() ? nullptr : controller().stacks.last();
    }

    static QList<NoteRecord> thirtyOneNotes()
    {
        QList<NoteRecord> many;
        // The last note starts at x 1200 and ends at 1430, so all 31 lie inside the 1440 point
        // screen.
        for (int i = 0; i < 31; ++i)
            many.append(note(QString::number(i), {40.0 * i, 100, 230, 140}));
        return many;
    }
};

TEST_F(StackNotesTest, TwoVisibleNotesBecomeOnePileAtTheLeftMarginThatTheyFlyInto)
{
    start({a, b});
    QSignalSpy announced(&controller(), &StackController::announced);
    WindowManagerMenuSource tray(desktop->manager(), [] {});
    ASSERT_TRUE(tray.canStackOpenNotes());
    tray.stackOpenNotes();

    NoteStack *stack = newest();
    ASSERT_TRUE(stack);
    // The most recently viewed in front.
    const QList<QUuid> order = desktop->room<ScreenArrangement>().visibleNoteIDsOnScreen(laptop);
    EXPECT_EQ(stack->orderedNoteIDs, order);
    // The back window stands 43 higher than the front one, so a strip of it shows above: the top
    // edges are at 805 and 762.
    const Rect front(28, 307, 305, 455);
    const Rect back(28, 350, 305, 455);
    EXPECT_EQ(controller().layout().value(order.first()), front);
    EXPECT_EQ(controller().layout().value(order.last()), back);
    EXPECT_EQ(stack->preStackFrames.value(b.id), b.frame);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().first().toString(), QStringLiteral("Stacked 2 notes"));
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(a.id));

    // The windows stay until the fly-in, then land on their pile frames.
    EXPECT_TRUE(animator->legs.isEmpty());
    scheduler.advanceSeconds(0.05);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.48);
    animator->land(0);
    EXPECT_EQ(desktop->window(order.first())->frame(), front);
    EXPECT_EQ(desktop->window(order.last())->frame(), back);
    EXPECT_EQ(stack->inFlightAnimations, 0);
}

TEST_F(StackNotesTest, OnlyNotesShownOnTheTargetScreenAreStacked)
{
    start();
    // c alone on a second screen under the pointer.
    const ScreenInfo right{Rect(850, 0, 1000, 900), Rect(850, 0, 1000, 900), QStringLiteral("two")};
    // The screens meet at x 850. a ends at 405 and b at 805, so both are on the first; c starts at
    // 900 on the second, alone, and one note cannot be stacked.
    screens = {{{Rect(0, 0, 850, 900), Rect(0, 0, 850, 875), QStringLiteral("one")}, right},
               0,
               Point(1200, 500)};
    QApplication::setActiveWindow(nullptr);
    EXPECT_FALSE(controller().arrangeCommands().canStackVisibleNotes());
    desktop->room<ShellPresence>().stackVisibleNotesFromShortcut();
    EXPECT_TRUE(controller().stacks.isEmpty());

    screens.pointer = Point(10, 10);
    // A fully transparent window does not count as shown, which leaves a alone on this screen.
    window(b).setAlphaValue(0);
    EXPECT_FALSE(controller().arrangeCommands().canStackVisibleNotes());
    window(b).setAlphaValue(1);
    desktop->room<ShellPresence>().stackVisibleNotesFromShortcut();
    ASSERT_TRUE(newest());
    EXPECT_EQ(newest()->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
}

TEST_F(StackNotesTest, ATitleBandOf12StepsBy20AndAFarColumnEndsInsideTheRightMargin)
{
    start();
    // With the band unset the step is 43, as in the first test; with 12 it is 20.
    window(a).currentTitleBandHeight = 12;
    // The column asked for, 5000, is far off the screen. The front is held at 1440 - 28 - 305 =
    // 1107, so the right margin equals the left one of 28.
    controller().arrangeCommands().stackNotes({a.id, b.id}, laptop, std::nullopt, false, 5000, {});
    const Rect front = controller().layout().value(a.id);
    EXPECT_EQ(front.x(), 1107);
    EXPECT_EQ(controller().layout().value(b.id).y() - front.y(), 20);
}

TEST_F(StackNotesTest, ThirtyOneVisibleNotesStandInTwoColumnsOf29And2)
{
    start(thirtyOneNotes());
    controller().arrangeCommands().stackVisibleNotes();
    ASSERT_EQ(controller().stacks.size(), 2);
    const NoteStack &left = *controller().stacks.first();
    const NoteStack &right = *controller().stacks.last();
    // The limit is 30 notes a stack. Filling the first one would leave a single note for the
    // second, while this split gives both columns more than one.
    EXPECT_EQ(left.orderedNoteIDs.size(), 29);
    EXPECT_EQ(right.orderedNoteIDs.size(), 2);
    EXPECT_EQ(left.orderedNoteIDs + right.orderedNoteIDs,
              desktop->room<ScreenArrangement>().visibleNoteIDsOnScreen(laptop));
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
    // Asked twice before events are processed: the gate has to swallow the second request, giving
    // one message box and one announcement.
    controller().arrangeCommands().stackNotesByID(ids, std::nullopt, true);
    controller().arrangeCommands().stackNotesByID(ids, std::nullopt, true);

    // Guarded, because the test later waits for the box to be destroyed, seen as the pointer
    // turning null.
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
    EXPECT_FALSE(controller().arrangeCommands().stackCapacityNoticeGate.isPresenting);
}

TEST_F(StackNotesTest, ReleasingDissolvesTheOldStackAndBringsItsCollapsedBystandersBack)
{
    start();
    NoteStack *old = registeredStack({a.id, c.id});
    old->isCollapsed = true;
    // Setting the flag on the stack does not hide a window, so c is hidden by hand, as a collapsed
    // stack would leave it.
    window(c).hide();
    // With false here the old stack goes as a whole, although only a was taken from it; c ends up
    // loose, visible and out of the layout.
    controller().arrangeCommands().stackNotes({a.id, b.id}, laptop, std::nullopt, false,
                                              std::nullopt, {});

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
    controller().arrangeCommands().stackVisibleNotes();
    EXPECT_FALSE(controller().stacks.contains(old));
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_EQ(newest()->orderedNoteIDs,
              desktop->room<ScreenArrangement>().visibleNoteIDsOnScreen(laptop));
    EXPECT_EQ(newest()->orderedNoteIDs.size(), 3);
}

TEST_F(StackNotesTest, ANoteOnlyInASavedStackLeavesItWhenDetachedOneByOne)
{
    start();
    controller().savedStacks.setEntries({savedEntry({a.id, c.id})});
    // Only growth of the counter is checked: the change to the saved stack has to ask for a save.
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    // True takes notes out of their stacks one by one, so a leaves the saved stack and c stays in
    // it alone.
    controller().arrangeCommands().stackNotes({a.id, b.id}, laptop, std::nullopt, true,
                                              std::nullopt, {});
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_EQ(controller().savedStacks.entries().first().orderedNoteIDs, QList<QUuid>{c.id});
    EXPECT_GT(controller().persistence.scheduledSaveRequests, savesBefore);
}

TEST_F(StackNotesTest, StackedNotesGiveUpFloatingGluingAndEveryDesktop)
{
    // Set before start() so that the stored notes carry the flags when they are stacked.
    a.isFloating = true;
    b.isGluedToDesktop = true;
    b.showsOnAllSpaces = true;
    start({a, b});
    controller().arrangeCommands().stackNotes({a.id, b.id}, laptop, std::nullopt, true,
                                              std::nullopt, {});
    for (const NoteRecord &record : {a, b}) {
        const NoteRecord now = stored(record.id);
        EXPECT_FALSE(now.isFloating || now.isGluedToDesktop || now.showsOnAllSpaces)
            << record.text.toStdString();
    }
}

TEST_F(StackNotesTest, AStackDissolvedBeforeItsFlyInMovesNoWindow)
{
    start();
    controller().arrangeCommands().stackNotes({a.id, b.id}, laptop, std::nullopt, true,
                                              std::nullopt, {});
    // The fly-in is still waiting at this point. When its delay runs out, well inside the second
    // that follows, it must find the stack gone and do nothing.
    controller().stackLifecycle().dissolveStack(newest(), false, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_EQ(window(a).frame(), a.frame);
}

TEST_F(StackNotesTest, ACollapsedNoteIsExpandedBeforeItsFrameIsRemembered)
{
    c.isCollapsed = true;
    start({a, c});
    // Proves that the window really starts as a low strip; remembering that height would give the
    // strip back on release.
    ASSERT_LT(window(c).frame().height(), 100);
    controller().arrangeCommands().stackNotes({c.id, a.id}, laptop, std::nullopt, true,
                                              std::nullopt, {});
    EXPECT_FALSE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(c.id));
    // Opened in place: the same top edge, the window's expanded frame remembered.
    const Rect remembered = newest()->preStackFrames.value(c.id);
    EXPECT_EQ(remembered.maxY(), c.frame.maxY());
    EXPECT_GT(remembered.height(), 100);
    EXPECT_EQ(remembered, window(c).frame());
}

// b is smaller than the front of any pile it stands in, so its pile size is not its own.
class StackNotesOneByOneTest : public StackNotesTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StackNotesOneByOneTest, ANoteStackedOneByOneLeavesItsLiveStackWhichClosesRanksOrDissolves)
{
    const bool withThird = GetParam();
    b.frame = {500, 100, 250, 300};
    const NoteRecord d = note(QStringLiteral("d"), {1100, 500, 305, 455});
    start({a, b, c, d});
    const QList<QUuid> oldMembers =
        withThird ? QList<QUuid>{c.id, b.id, d.id} : QList<QUuid>{c.id, b.id};
    // Guarded, since with two members the old stack dissolves and may be deleted; isLive() is
    // asked before the stack is read.
    const QPointer<NoteStack> old(pileUp(oldMembers));
    // The pile gave b the size of its front, c. The 250 x 300 is no longer the window's size, so
    // the new stack has to take it from the old one's memory.
    ASSERT_EQ(window(b).frame().size, (Size{305, 455}));

    controller().arrangeCommands().stackNotesByID({a.id, b.id}, std::nullopt, true);
    NoteStack *made = newest();
    ASSERT_TRUE(made && made != old);
    EXPECT_EQ(made->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    for (const NoteRecord &record : {a, b, c, d})
        EXPECT_LE(stacksHolding(record.id), 1) << record.text.toStdString();
    // Its own size, remembered by the stack it left, is where it goes back to.
    EXPECT_EQ(made->preStackFrames.value(b.id).size, (Size{250, 300}));
    // With d the old stack still has two members, closes up and forgets b's frame. Without it c
    // would be alone, so the stack dissolves and c loses its place in the layout too.
    if (withThird) {
        ASSERT_TRUE(controller().isLive(old));
        EXPECT_EQ(old->orderedNoteIDs, (QList<QUuid>{c.id, d.id}));
        EXPECT_FALSE(old->preStackFrames.contains(b.id));
    } else {
        EXPECT_FALSE(controller().isLive(old));
        EXPECT_FALSE(controller().stackHolding(c.id));
        EXPECT_FALSE(controller().layout().contains(c.id));
    }
    EXPECT_EQ(controller().stacks.size(), withThird ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(OldStack, StackNotesOneByOneTest, ::testing::Values(true, false),
                         [](const auto &info) {
                             return std::string(info.param ? "OfThree" : "OfTwo");
                         });

TEST_F(StackNotesTest, StackOpenNotesKeepsTheSizesStackedNotesHadOutsideTheirPile)
{
    b.frame = {500, 100, 250, 300};
    start();
    pileUp({a.id, b.id});
    ASSERT_EQ(window(b).frame().size, (Size{305, 455}));
    // Taking the windows' present sizes would remember 305 x 455 for b, the size its pile gave it.
    controller().arrangeCommands().stackVisibleNotes();
    ASSERT_EQ(controller().stacks.size(), 1);
    const NoteStack &made = *newest();
    EXPECT_EQ(made.orderedNoteIDs.size(), 3);
    EXPECT_EQ(made.preStackFrames.value(b.id).size, (Size{250, 300}));
    EXPECT_EQ(made.preStackFrames.value(a.id).size, a.frame.size);
}

// Escape soon after "Stack Open Notes" takes it back: the new stack goes, the loose note returns
// to its frame and the named stack two of the notes were in comes back under its own id.
TEST_F(StackNotesTest, EscapeAfterStackOpenNotesPutsTheNotesAndTheirOldStackBack)
{
    start();
    NoteStack *work = pileUp({b.id, c.id});
    work->name = QStringLiteral("Work");
    const QUuid workID = work->id;
    // Where the members stand at rest, taken before the command so that the rebuilt stack can be
    // compared with it.
    const QHash<QUuid, Rect> resting = controller().memberFrames(*work);
    // A plain widget with no key handling of its own has the focus, so Escape must be caught
    // outside the note windows.
    QWidget focused;
    focused.setFocusPolicy(Qt::StrongFocus);
    focused.show();
    focused.setFocus();

    WindowManagerMenuSource tray(desktop->manager(), [] {});
    tray.stackOpenNotes();
    ASSERT_EQ(controller().stacks.size(), 1);
    const QPointer<NoteStack> made(newest());
    ASSERT_NE(made->id, workID);
    scheduler.advanceSeconds(0.05);
    animator->landNew();
    ASSERT_NE(window(a).frame(), a.frame);
    // Escape still has to work three seconds after the notes have landed.
    scheduler.advanceSeconds(3);

    QTest::keyClick(&focused, Qt::Key_Escape);
    // The way back is flown too, and its legs must land before the window frames are compared.
    animator->landNew();
    EXPECT_FALSE(controller().isLive(made));
    ASSERT_EQ(controller().stacks.size(), 1);
    const NoteStack &rebuilt = *controller().stacks.first();
    EXPECT_EQ(rebuilt.id, workID);
    EXPECT_EQ(rebuilt.name, QStringLiteral("Work"));
    EXPECT_EQ(rebuilt.orderedNoteIDs, (QList<QUuid>{b.id, c.id}));
    EXPECT_EQ(controller().memberFrames(rebuilt), resting);
    EXPECT_EQ(window(a).frame(), a.frame);
    EXPECT_EQ(window(c).frame(), resting.value(c.id));
    EXPECT_FALSE(controller().layout().contains(a.id));
}

// Every menu that offers "Stack Open Notes" reaches the stacks of the running program.
class StackNotesEntryTest : public StackNotesTest,
                            public ::testing::WithParamInterface<const char *>
{
protected:
    static void trigger(QMenu *menu)
    {
        // Takes ownership, so the menu is deleted on both ways out, but not before the chosen
        // action has run.
        const std::unique_ptr<QMenu> owned(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Stack Open Notes") {
                EXPECT_TRUE(action->isEnabled());
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no Stack Open Notes";
    }

    // An entry name other than the first two goes through the insert catalogue. If no command
    // there has the title, nothing is stacked and the count in the test fails.
    void enter(const QString &entry)
    {
        NoteWindow &front = window(a);
        if (entry == u"TitleMenu") {
            trigger(NoteTitleStrip::of(*asNoteTextView(front.textView()))
                        .makeEmbeddedTitleMenu(nullptr));
        } else if (entry == u"ResizeCorner") {
            trigger(front.findChild<NoteRootView *>()->resizeCorner()->makeArrangementMenu());
        } else {
            for (const InsertCommand &command : InsertCommand::catalogue()) {
                if (command.title == u"Stack Open Notes")
                    desktop->room<SlashCommands>().performSlashAction(command.action, a.id, {});
            }
        }
    }
};

TEST_P(StackNotesEntryTest, StacksTheOpenNotes)
{
    start({a, b});
    enter(QString::fromLatin1(GetParam()));
    ASSERT_EQ(controller().stacks.size(), 1);
    const QList<QUuid> &members = newest()->orderedNoteIDs;
    // Compared as sets: which note is in front is not the concern here.
    EXPECT_EQ(QSet<QUuid>(members.cbegin(), members.cend()), (QSet<QUuid>{a.id, b.id}));
}

INSTANTIATE_TEST_SUITE_P(Entries, StackNotesEntryTest,
                         ::testing::Values("TitleMenu", "ResizeCorner", "InsertCatalogue"),
                         [](const auto &info) { return std::string(info.param); });
