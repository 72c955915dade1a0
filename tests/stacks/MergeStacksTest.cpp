/*
 * Checks what a merge does to the two stacks, their saved entries, their windows and the drop
 * glow, both when it goes through and when it is refused. A test calls start to open the notes,
 * builds a source and a target with stackOf, and hands both to mergeStacks with the glow. In a
 * merge that goes through, the target survives with the source's members in front of its own. The
 * layout holds the new frames at once, while the windows reach them only when the animator lands
 * the flight, and a later compression also waits for the manual clock. Windows must be placed
 * before stackOf, which reads their frames.
 */
#include "FakeFrameAnimator.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestSupport.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

// A dragged stack merged into another through the real controller and window manager, on one
// 1440 x 900 screen; the pile's flights go to a fake animator the test lands.
class MergeStacksTest : public StacksFixture
{
protected:
    FakeFrameAnimator *animator = nullptr;
    StackTestDesktops desktops;
    // A refused merge may delete the panel or just hide it. The guarded pointer turns null on
    // deletion, so the checks can ask for either and the destructor's delete then does nothing.
    QPointer<StackGlowPanel> glow = new StackGlowPanel;
    QList<NoteRecord> notes;

    ~MergeStacksTest() override { delete glow; }

    // `open` notes with windows, then `closed` ones without.
    void start(int open, int closed = 0)
    {
        // The open notes come first, so ids(open, closed) names exactly the closed ones.
        for (int i = 0; i < open + closed; ++i)
            notes.append(
                note(QString::number(i), {100 + 5.0 * i, 100 + 5.0 * i, 300, 400}, i < open));
        seedNotes(notes);
        startStacks();
        animator = installFakeAnimator();
        // Windows open as the manual clock moves, so it is advanced in steps of 0.1 s, at most 50
        // of them or 5 s, until enough are there.
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < open; ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(desktop->openWindowIDs().size(), open);
        // The windows share one set of desktops, so a test can put a single window elsewhere by
        // inserting its handle.
        for (const QUuid &id : desktop->openWindowIDs())
            desktop->window(id)->virtualDesktops = &desktops;
        glow->show();
    }

    QUuid id(int i) const { return notes.at(i).id; }
    // The second argument is a count, not an end: ids(3, 4) gives notes 3, 4, 5 and 6.
    QList<QUuid> ids(int from, int count) const
    {
        QList<QUuid> list;
        for (int i = from; i < from + count; ++i)
            list.append(id(i));
        return list;
    }
    NoteWindow &window(int i) { return *desktop->window(id(i)); }

    // A stack of the notes resting where their windows are, listed in the saved stacks as the
    // launch leaves a live stack.
    NoteStack *stackOf(const QList<QUuid> &members, const QList<QUuid> &closed = {})
    {
        QList<std::pair<QUuid, Rect>> frames;
        // The frame is dereferenced unchecked, so each id in members needs an open window; notes
        // without one belong in closed.
        for (const QUuid &member : members)
            frames.append({member, *desktop->noteWindowFrame(member)});
        NoteStack *stack = stackAt(frames);
        StackPersistenceFile::Entry entry = savedEntry(members + closed);
        // The saved entry must carry the live stack's own id, or the two would not be matched as
        // the same stack.
        entry.id = stack->id;
        // The optional list stays unset when there are no closed members, instead of being set to
        // an empty one.
        if (!closed.isEmpty())
            entry.closedMemberIDs = closed;
        controller().savedStacks.upsert(entry);
        return stack;
    }

    void placeAt(int i, const Rect &frame) { placeWindow(id(i), frame); }
};

TEST_F(MergeStacksTest, TheSourcesNotesBecomeTheFrontOfTheTargetsPile)
{
    start(7);
    // The target's own members rest at different left edges; 6 lies at the back.
    placeAt(3, {640, 200, 300, 400});
    // The tops of 3 to 6 rise from 600 to 690 and the leftmost edge is 600, that of note 5. The
    // source's notes stay much further left, at 100 to 110, so a pile at x 600 shows that their
    // edges are left out.
    placeAt(4, {620, 230, 300, 400});
    placeAt(5, {600, 260, 300, 400});
    placeAt(6, {610, 290, 300, 400});
    const QPointer<NoteStack> source = stackOf(ids(0, 3));
    NoteStack *target = stackOf(ids(3, 4));
    // Copied now because the stack may be gone after the merge, when the guarded pointer would be
    // null.
    const QUuid sourceID = source->id;
    controller().stackDrops().mergeStacks(*source, *target, glow);

    EXPECT_FALSE(controller().isLive(source));
    EXPECT_FALSE(controller().savedStacks.entryWithID(sourceID));
    EXPECT_EQ(target->orderedNoteIDs, ids(0, 7));
    EXPECT_EQ(controller().stackPersistence().persistenceEntry(*target)->orderedNoteIDs, ids(0, 7));
    EXPECT_EQ(controller().stackHolding(id(0)), target);
    // The back-most member keeps its top; the pile stands at the leftmost of the target's own.
    const QHash<QUuid, Rect> layout = controller().layout();
    // Note 6 stood at 290 with a height of 400, so its top stays at 690 although three members
    // joined in front.
    EXPECT_EQ(layout.value(id(6)).maxY(), 690);
    for (const QUuid &member : ids(0, 7))
        EXPECT_EQ(layout.value(member).x(), 600);
    EXPECT_GT(layout.value(id(6)).maxY(), layout.value(id(0)).maxY());
    // The layout was read before landing; the window is compared after it, since only the landed
    // flight puts it at its laid out frame.
    animator->landNew();
    EXPECT_EQ(window(0).frame(), layout.value(id(0)));
    // A merge that goes through leaves the glow showing, unlike the refused ones below.
    EXPECT_TRUE(glow && glow->isVisible());
}

TEST_F(MergeStacksTest, PeekedOutMembersComeBackSilentlyAndMovedNotesKeepTheirSizes)
{
    start(4);
    NoteStack *source = stackOf(ids(0, 2));
    NoteStack *target = stackOf(ids(2, 2));
    // 0 peeks out of the source at its own size; 1 has no frame from before its stack.
    source->peekedOutIDs = {id(0)};
    // Note 0 has its own peek size and earlier frame, which must travel to the target unchanged.
    // Note 1 has neither, so both must be filled in from where its window stands at the merge.
    source->peekSizes.insert(id(0), {250, 200});
    source->preStackFrames.insert(id(0), {900, 500, 320, 300});
    source->preStackFrames.remove(id(1));
    source->peekSizes.remove(id(1));
    target->peekedOutIDs = {id(3)};
    const Rect oneBefore = window(1).frame();
    QStringList announced;
    // Collects every announcement, so the check for exactly one text also proves that bringing
    // back notes 0 and 3 is not announced.
    QObject::connect(&controller(), &StackController::announced,
                     [&](const QString &text) { announced.append(text); });
    controller().stackDrops().mergeStacks(*source, *target, glow);

    EXPECT_EQ(target->orderedNoteIDs, ids(0, 4));
    EXPECT_TRUE(target->peekedOutIDs.isEmpty());
    EXPECT_EQ(target->peekSizes.value(id(0)), Size(250, 200));
    EXPECT_EQ(target->preStackFrames.value(id(0)), Rect(900, 500, 320, 300));
    EXPECT_EQ(target->preStackFrames.value(id(1)), oneBefore);
    EXPECT_EQ(target->peekSizes.value(id(1)), oneBefore.size);
    // Every member, 3 too, is laid into the pile.
    for (const QUuid &member : ids(0, 4))
        EXPECT_TRUE(controller().layout().contains(member));
    EXPECT_EQ(announced, QStringList{QStringLiteral("Stack dissolved")});
}

struct RecompressCase
{
    const char *name;
    bool sourceCompressed;
    bool targetCompressed;
};

class MergeRecompressTest : public MergeStacksTest,
                            public ::testing::WithParamInterface<RecompressCase>
{};

// Whatever the stacks were before, the merged one starts as an open pile. The compression is due
// after 0.56 s and by 0.58 s on the manual clock, and only if both were compressed.
TEST_P(MergeRecompressTest, OnlyTwoCompressedStacksCompressAgainOnceThePileHasLanded)
{
    const RecompressCase &merge = GetParam();
    start(4);
    NoteStack *source = stackOf(ids(0, 2));
    NoteStack *target = stackOf(ids(2, 2));
    if (merge.sourceCompressed)
        controller().stackCompression().compressStack(*source, false);
    if (merge.targetCompressed)
        controller().stackCompression().compressStack(*target, false);
    controller().stackDrops().mergeStacks(*source, *target, glow);
    ASSERT_EQ(target->orderedNoteIDs, ids(0, 4));
    EXPECT_FALSE(target->isCompressed);

    animator->landNew();
    scheduler.advanceSeconds(0.56);
    EXPECT_FALSE(target->isCompressed);
    scheduler.advanceSeconds(0.02);
    // Compressing starts a flight of its own, so there is a second one to land before the state is
    // read.
    animator->landNew();
    EXPECT_EQ(target->isCompressed, merge.sourceCompressed && merge.targetCompressed);
    // One more second shows that the state is settled: a merge with only one compressed stack does
    // not compress late.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(target->isCompressed, merge.sourceCompressed && merge.targetCompressed);
}

INSTANTIATE_TEST_SUITE_P(Merges, MergeRecompressTest,
                         ::testing::Values(RecompressCase{"BothCompressed", true, true},
                                           RecompressCase{"OnlyTheTarget", false, true},
                                           RecompressCase{"OnlyTheSource", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// 11 + 19 = 30 is the largest stack still accepted; the refused cases below start at 31.
TEST_F(MergeStacksTest, ElevenIntoNineteenMakesThirty)
{
    start(30);
    NoteStack *source = stackOf(ids(0, 11));
    NoteStack *target = stackOf(ids(11, 19));
    controller().stackDrops().mergeStacks(*source, *target, glow);
    EXPECT_EQ(target->orderedNoteIDs, ids(0, 30));
    EXPECT_FALSE(shownCapacityNotice());
}

// Too many notes for one stack: neither stack changes, the glow goes and the notice tells why.
struct RefusedMerge
{
    const char *name;
    int sourceCount;
    int targetCount;
    // Closed notes the target's saved entry lists.
    int targetClosed;
    // The whole text is compared, including the total of 31 and the 1 note to remove.
    const char *notice;
};

// GoogleTest finds this overload when it prints a parameter; without it the struct would be shown
// as raw bytes, pointers included.
void PrintTo(const RefusedMerge &merge, std::ostream *out)
{
    *out << merge.name;
}

class RefusedMergeTest : public MergeStacksTest, public ::testing::WithParamInterface<RefusedMerge>
{};

TEST_P(RefusedMergeTest, LeavesBothStacksAsTheyWereAndTellsWhy)
{
    const RefusedMerge &merge = GetParam();
    const int open = merge.sourceCount + merge.targetCount;
    start(open, merge.targetClosed);
    NoteStack *source = stackOf(ids(0, merge.sourceCount));
    // The closed notes are only in the target's saved entry, not in the live stack. In the second
    // case 10 + 19 = 29 open notes would fit, and the 2 closed ones bring the total to 31.
    NoteStack *target =
        stackOf(ids(merge.sourceCount, merge.targetCount), ids(open, merge.targetClosed));
    // A merge that goes through would tuck this note back in, so finding it still peeked out shows
    // that the refusal came before any change.
    source->peekedOutIDs = {id(0)};
    const QList<QUuid> sourceMembers = source->orderedNoteIDs;
    const QList<QUuid> targetMembers = target->orderedNoteIDs;
    controller().stackDrops().mergeStacks(*source, *target, glow);

    EXPECT_TRUE(controller().isLive(source));
    EXPECT_TRUE(controller().isLive(target));
    EXPECT_EQ(source->orderedNoteIDs, sourceMembers);
    EXPECT_EQ(target->orderedNoteIDs, targetMembers);
    EXPECT_EQ(source->peekedOutIDs, QList<QUuid>{id(0)});
    EXPECT_TRUE(!glow || !glow->isVisible());
    QPointer<QMessageBox> notice;
    // The notice appears only once events are processed. The condition stores what it finds, so
    // the wait ends with notice set.
    ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
    EXPECT_EQ(notice->informativeText(), QString::fromUtf8(merge.notice));
    // The box is closed and its disappearance waited for, so that it does not outlast the test.
    notice->done(0);
    ASSERT_TRUE(processEventsUntil([&] { return !shownCapacityNotice(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Merges, RefusedMergeTest,
    ::testing::Values(
        RefusedMerge{"TwelveIntoNineteen", 12, 19, 0,
                     "These 31 notes cannot fit in one stack. Keep them in separate stacks or "
                     "remove 1 before combining them."},
        RefusedMerge{"TheTargetsClosedNotesCount", 10, 19, 2,
                     "These 31 notes cannot fit in one stack. Keep them in separate stacks or "
                     "remove 1 before combining them."}),
    [](const ::testing::TestParamInfo<RefusedMerge> &info) { return info.param.name; });

// Refused before either stack changes: the target busy, its window elsewhere, the saved
// stacks not writable, a stack merged into itself.
TEST_F(MergeStacksTest, ARefusedMergeLeavesBothStacksWhole)
{
    start(4);
    NoteStack *source = stackOf(ids(0, 2));
    NoteStack *target = stackOf(ids(2, 2));
    source->peekedOutIDs = {id(0)};
    // The refusals capture this by reference, so the last one can turn the merge back on the
    // source itself.
    NoteStack *into = target;
    // Each entry sets up one obstacle when called with true and takes it away with false, so the
    // rounds do not affect each other.
    const std::function<void(bool)> refusals[] = {
        [&](bool on) { target->inFlightAnimations = on ? 1 : 0; },
        [&](bool on) {
            if (on)
                desktops.elsewhere.insert(window(2).windowHandle());
            else
                desktops.elsewhere.clear();
        },
        [&](bool on) { controller().persistence.stackPersistenceWritesBlocked = on; },
        [&](bool on) { into = on ? source : target; },
    };
    for (const auto &refuse : refusals) {
        // Each round gets its own panel because the refusal before it may have deleted the last
        // one.
        const QPointer<StackGlowPanel> shown = new StackGlowPanel;
        shown->show();
        refuse(true);
        controller().stackDrops().mergeStacks(*source, *into, shown);
        refuse(false);
        // Fatal on purpose: the checks after it and the next round dereference source.
        ASSERT_TRUE(controller().isLive(source));
        EXPECT_EQ(source->orderedNoteIDs, ids(0, 2));
        EXPECT_EQ(target->orderedNoteIDs, ids(2, 2));
        EXPECT_EQ(source->peekedOutIDs, QList<QUuid>{id(0)});
        EXPECT_TRUE(!shown || !shown->isVisible());
        delete shown;
    }
    // Being refused must not leave the target waiting for a geometry change, in any of the four
    // rounds.
    EXPECT_FALSE(target->pendingGeometryTransition);
}
