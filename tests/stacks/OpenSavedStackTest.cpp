#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QFile>

// Saved stacks opened through the real controller and window manager on a temporary store:
// the windows are offscreen, their flights land when the test says.
class OpenSavedStackTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 300, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {500, 300, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {900, 300, 300, 400}, false);
    const QUuid missing = QUuid::createUuid();
    FakeFrameAnimator *animator = nullptr;

    // Starts the program on the notes and runs its launch until the stacks are restored.
    void launch(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        startStacks();
        for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
        animator = installFakeAnimator();
    }
    void launch() { launch({a, b, c}); }

    StackPersistenceFile::Entry catalogued(const QList<QUuid> &members,
                                           const std::optional<QUuid> &id = std::nullopt)
    {
        StackPersistenceFile::Entry entry = savedEntry(members);
        if (id)
            entry.id = *id;
        controller().savedStacks.setEntries({entry});
        return entry;
    }
    StackPersistenceFile::Entry entry(const QUuid &id)
    {
        return controller().savedStacks.entryWithID(id).value();
    }

    NoteStack *liveStackOfAB() { return stackAt({{a.id, {100, 300, 300, 400}}, {b.id, {100, 334, 300, 400}}}); }

    bool isShown(const NoteRecord &record)
    {
        NoteWindow *window = desktop->window(record.id);
        return window && window->isVisible();
    }
    Rect frameOf(const NoteRecord &record) { return desktop->window(record.id)->frame(); }
    QDateTime now() const { return scheduler.clock().now().toQDateTime(); }
};

// Dragged, flying, sorting by hand, held back from ordering or with a member resizing, the live
// stack is left alone: nothing opens, is rebuilt or stamped.
enum class Busy { Dragged, Flying, CustomSort, PreparingCustomSort, Sheet, MemberResizing };

class OpenBusyStackTest : public OpenSavedStackTest, public ::testing::WithParamInterface<Busy>
{
};

TEST_P(OpenBusyStackTest, NothingOpens)
{
    launch();
    NoteStack *stack = liveStackOfAB();
    catalogued({a.id, b.id, c.id}, stack->id);
    QWidget sheet;
    switch (GetParam()) {
    case Busy::Dragged:
        stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {});
        break;
    case Busy::Flying:
        stack->inFlightAnimations = 1;
        break;
    case Busy::CustomSort:
        stack->customSort.isCustomSortActive = true;
        break;
    case Busy::PreparingCustomSort:
        stack->customSort.isCustomSortPreparing = true;
        break;
    case Busy::Sheet:
        sheet.setWindowModality(Qt::ApplicationModal);
        sheet.show();
        break;
    case Busy::MemberResizing:
        desktop->window(b.id)->isHotspotResizing = true;
        break;
    }
    ASSERT_TRUE(controller().savedStackOpening().isStackBusy(stack->id));

    EXPECT_FALSE(controller().savedStackOpening().openSavedStackContainingNote(c.id));
    controller().savedStackOpening().openSavedStack(stack->id, false, c.id);
    EXPECT_EQ(controller().liveStack(stack->id), stack);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(desktop->window(c.id), nullptr);
    EXPECT_FALSE(entry(stack->id).lastUsedAt.has_value());
}

INSTANTIATE_TEST_SUITE_P(Holds, OpenBusyStackTest,
                         ::testing::Values(Busy::Dragged, Busy::Flying, Busy::CustomSort,
                                           Busy::PreparingCustomSort, Busy::Sheet,
                                           Busy::MemberResizing));

TEST_F(OpenSavedStackTest, AMissingNoteStaysAClosedMemberOfTheStackBuiltFromTheOthers)
{
    a.isOpen = false;
    b.isOpen = false;
    launch();
    const StackPersistenceFile::Entry saved = catalogued({a.id, missing, b.id});

    controller().savedStackOpening().openSavedStack(saved.id, true, std::nullopt);
    const QDateTime opened = now();
    NoteStack *stack = controller().liveStack(saved.id);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_TRUE(isShown(a) && isShown(b));
    EXPECT_EQ(entry(saved.id).closedMemberIDs, QList<QUuid>{missing});
    EXPECT_EQ(entry(saved.id).lastUsedAt, opened);

    // Folded back at the next write, the missing note keeps its place.
    animator->landNew();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(entry(saved.id).orderedNoteIDs, (QList<QUuid>{a.id, missing, b.id}));
    EXPECT_EQ(entry(saved.id).closedMemberIDs, QList<QUuid>{missing});
    EXPECT_EQ(entry(saved.id).lastUsedAt, opened);
}

TEST_F(OpenSavedStackTest, TheOneNoteLeftOpensAloneAndTheEntryIsStamped)
{
    a.isOpen = false;
    launch();
    const StackPersistenceFile::Entry saved = catalogued({missing, a.id});

    controller().savedStackOpening().openSavedStack(saved.id, false, std::nullopt);
    EXPECT_TRUE(isShown(a));
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_EQ(entry(saved.id).lastUsedAt, now());
    EXPECT_EQ(entry(saved.id).closedMemberIDs, std::nullopt);
}

TEST_F(OpenSavedStackTest, AnEntryWithoutNotesOrOfOneNoteIsNotOpenedAroundTheNote)
{
    a.isOpen = false;
    launch();
    const StackPersistenceFile::Entry single = catalogued({a.id});
    EXPECT_FALSE(controller().savedStackOpening().openSavedStackContainingNote(a.id));
    EXPECT_EQ(desktop->window(a.id), nullptr);

    const StackPersistenceFile::Entry gone = catalogued({missing, QUuid::createUuid()});
    const qint64 saves = controller().persistence.scheduledSaveRequests;
    controller().savedStackOpening().openSavedStack(gone.id, false, std::nullopt);
    EXPECT_FALSE(entry(gone.id).lastUsedAt.has_value());
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves);
}

// The live stack of the entry's own members is brought back on screen: a collapsed one expands,
// a hidden one is no longer hidden.
TEST_F(OpenSavedStackTest, ALiveStackOfTheSameMembersIsShown)
{
    launch();
    NoteStack *stack = liveStackOfAB();
    catalogued({b.id, a.id}, stack->id);

    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_FALSE(isShown(a) || isShown(b));
    controller().savedStackOpening().openSavedStack(stack->id, true, std::nullopt);
    EXPECT_EQ(controller().liveStack(stack->id), stack);
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_TRUE(isShown(a) && isShown(b));

    orderWindowOut(a.id);
    orderWindowOut(b.id);
    desktop->room<LaunchVisibility>().userHiddenStackIDs.insert(stack->id);
    controller().savedStackOpening().openSavedStack(stack->id, true, std::nullopt);
    EXPECT_TRUE(isShown(a) && isShown(b));
    EXPECT_FALSE(desktop->room<LaunchVisibility>().userHiddenStackIDs.contains(stack->id));
    EXPECT_EQ(frameOf(a), Rect(100, 300, 300, 400));
    EXPECT_EQ(frameOf(b), Rect(100, 334, 300, 400));
    EXPECT_EQ(entry(stack->id).lastUsedAt, now());
}

// A live stack whose members differ from its entry's is built again from the entry under the same
// id, unless a note of the entry is gone: then the live stack stays as it is.
TEST_F(OpenSavedStackTest, ALiveStackWithOtherMembersIsRebuiltWhenEveryNoteIsThere)
{
    launch();
    NoteStack *stack = liveStackOfAB();
    const QUuid stackID = stack->id;
    catalogued({a.id, b.id, missing}, stackID);
    controller().savedStackOpening().openSavedStack(stackID, true, std::nullopt);
    EXPECT_EQ(controller().liveStack(stackID), stack);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));

    catalogued({a.id, b.id, c.id}, stackID);
    controller().savedStackOpening().openSavedStack(stackID, true, std::nullopt);
    NoteStack *rebuilt = controller().liveStack(stackID);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, stack);
    EXPECT_EQ(rebuilt->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_TRUE(isShown(c));
    EXPECT_EQ(entry(stackID).orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
}

// Closing keeps everything reopening needs: the windows go, the notes stay (a blank one too),
// and the stacks file holds the entry with its frames; opening a member from the library brings
// the whole stack back where it was.
TEST_F(OpenSavedStackTest, AClosedStackReopensWithItsNoteAtItsFrames)
{
    b.text.clear();
    c.isOpen = true;
    launch();
    const QList<std::pair<QUuid, Rect>> pile = {
        {a.id, {200, 300, 300, 400}}, {b.id, {200, 334, 300, 400}}, {c.id, {200, 368, 300, 400}}};
    NoteStack *stack = stackAt(pile);
    const QUuid stackID = stack->id;

    controller().savedStackOpening().closeStack(*stack);
    // The members fade out first.
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(controller().stacks.isEmpty());
    for (const NoteRecord &record : {a, b, c}) {
        EXPECT_EQ(desktop->window(record.id), nullptr);
        ASSERT_TRUE(store->noteByID(record.id).has_value());
        EXPECT_FALSE(stored(record.id).isOpen);
    }
    ASSERT_TRUE(controller().peek().lastClosedStack.has_value());
    EXPECT_EQ(controller().peek().lastClosedStack->stackID, stackID);
    QFile file(dataFolder() + u"/stacks.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto written = StackPersistenceJson::decode(file.readAll());
    ASSERT_TRUE(written && written->stacks.size() == 1);
    const StackPersistenceFile::Entry closed = written->stacks.first();
    EXPECT_EQ(closed.id, stackID);
    EXPECT_EQ(closed.orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_EQ(closed.closedMemberIDs, (QList<QUuid>{a.id, b.id, c.id}));
    ASSERT_TRUE(closed.presentation.has_value());
    EXPECT_EQ(closed.presentation->frames.value(c.id), Rect(200, 368, 300, 400));

    controller().savedStackOpening().openLibraryNote(b.id);
    NoteStack *reopened = controller().liveStack(stackID);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    animator->landNew();
    for (const auto &[id, frame] : pile)
        EXPECT_EQ(desktop->window(id)->frame(), frame);
    EXPECT_EQ(entry(stackID).lastUsedAt, now());
}

// Closed members folded back in can make an entry longer than a stack may be: the first notes
// open, the rest stay closed members.
TEST_F(OpenSavedStackTest, AtMostAFullStackOpens)
{
    QList<NoteRecord> notes;
    QList<QUuid> ids;
    for (int i = 0; i <= stackMemberLimit; ++i) {
        notes.append(note(QString::number(i), {100, 100, 300, 400}, false));
        ids.append(notes.last().id);
    }
    launch(notes);
    const StackPersistenceFile::Entry saved = catalogued(ids);

    controller().savedStackOpening().openSavedStack(saved.id, true, std::nullopt);
    NoteStack *stack = controller().liveStack(saved.id);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->orderedNoteIDs, ids.first(stackMemberLimit));
    EXPECT_EQ(desktop->window(ids.last()), nullptr);
    EXPECT_EQ(entry(saved.id).closedMemberIDs, QList<QUuid>{ids.last()});
}

// A member the snapshot has peeked out comes back peeked out beside the pile, at its frame, and
// stays in the saved stack.
TEST_F(OpenSavedStackTest, APeekedOutMemberComesBackPeekedOutAndStaysInTheSavedStack)
{
    launch();
    const StackPersistenceFile::Entry saved = catalogued({a.id, b.id, c.id});
    ClosedStackSnapshot snapshot;
    snapshot.stackID = saved.id;
    snapshot.memberIDs = {a.id, b.id, c.id};
    snapshot.frames = {{a.id, {200, 300, 300, 400}},
                       {b.id, {200, 334, 300, 400}},
                       {c.id, {1000, 100, 300, 400}}};
    snapshot.peekedOutIDs = {c.id};

    controller().peek().reopenClosedStack(snapshot, true, false, true);
    NoteStack *stack = controller().liveStack(saved.id);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{c.id});
    EXPECT_TRUE(controller().peek().isWholeStackPeekedOut(*stack));
    for (const NoteRecord &record : {a, b, c})
        EXPECT_EQ(frameOf(record), snapshot.frames.value(record.id));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(entry(saved.id).orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
}

// Opening the saved stack of a note that is peeked out of its live stack only sends the note
// back into the pile: nothing is rebuilt or stamped.
TEST_F(OpenSavedStackTest, APeekedOutMemberGoesBackInsteadOfOpeningItsSavedStack)
{
    c.isOpen = true;
    launch();
    NoteStack *stack = stackAt(
        {{a.id, {200, 300, 300, 400}}, {b.id, {200, 334, 300, 400}}, {c.id, {200, 368, 300, 400}}});
    catalogued({a.id, b.id, c.id}, stack->id);
    controller().memberPeeks().peekMemberOut(c.id, *stack, false, {});
    animator->landNew();
    scheduler.advanceSeconds(0.2);
    ASSERT_EQ(stack->peekedOutIDs, QList<QUuid>{c.id});
    scheduler.advanceSeconds(1);
    const std::optional<QDateTime> used = entry(stack->id).lastUsedAt;

    EXPECT_TRUE(controller().savedStackOpening().openSavedStackContainingNote(c.id));
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_EQ(controller().liveStack(stack->id), stack);
    EXPECT_EQ(entry(stack->id).lastUsedAt, used);
}
