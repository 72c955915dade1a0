/*
 * Checks the frames and other state that makeOpeningSnapshot gives a closed stack as it reopens.
 * start lays out one screen, seeds closed notes, starts the stacks and fills ids; open wraps those
 * ids in a saved entry and returns the snapshot, so start has to run first. Y grows upward: a
 * frame's top is its y plus its height, and later members of a fresh pile stand higher. The cases
 * run from no saved presentation, through an unchanged one, to changed membership, windows already
 * open, unusable frames and frames off the screen.
 */
#include "StacksFixture.h"
#include "stacks/StackController.h"
#include "stacks/opening/SavedStackOpening.h"

#include <cmath>

// Where a closed stack's windows go as it opens again, computed by the real controller over a
// temporary store whose notes are closed (no window reports a title band: the band is 34).
class OpeningSnapshotTest : public StacksFixture
{
protected:
    // In member order: the first is the front of a fresh pile, the last its back. start only
    // appends, so a test calls it once; a second call would leave the earlier ids in the list.
    QList<QUuid> ids;

    // `count` closed notes on one screen whose visible frame is `visible`; the last note's
    // frame is `lastFrame`, the others stand apart at the screen's middle.
    void start(int count, const Rect &visible, const Rect &lastFrame = {100, 100, 300, 400})
    {
        // The screen's whole frame is 25 points taller than its visible one, and with y upward
        // that strip lies at the top. A pile measured from the wrong top would miss the expected
        // numbers.
        screens = {{{Rect(visible.minX(), visible.minY(), visible.width(), visible.height() + 25),
                     visible}},
                   0,
                   Point(visible.midX(), visible.midY())};
        QList<NoteRecord> notes;
        for (int i = 0; i < count; ++i) {
            // The peekSizes checks rely on 330 x 240 as these notes' own size. With a count of 1
            // the only note takes lastFrame.
            const Rect frame = i == count - 1 ? lastFrame : Rect(600 + i, 200, 330, 240);
            notes.append(note(QString::number(i), frame, false));
            ids.append(notes.last().id);
        }
        seedNotes(notes);
        startStacks();
    }

    // A presentation saved with the same members, their frames side by side.
    ClosedStackSnapshot savedPresentation() const
    {
        ClosedStackSnapshot saved;
        saved.memberIDs = ids;
        // Three members stand at x 50, 360 and 670, 10 points apart. The pre-stack frames differ
        // in both position and size, so a snapshot that mixed up the two sets would fail.
        for (qsizetype i = 0; i < ids.size(); ++i) {
            saved.frames.insert(ids[i], Rect(50 + 310 * double(i), 150, 300, 200));
            saved.preStackFrames.insert(ids[i], Rect(60 + 310 * double(i), 400, 320, 220));
        }
        return saved;
    }

    ClosedStackSnapshot open(const std::optional<ClosedStackSnapshot> &saved = std::nullopt,
                             const QHash<QUuid, Rect> &liveFrames = {},
                             const std::optional<QUuid> &focus = std::nullopt)
    {
        StackPersistenceFile::Entry entry = savedEntry(ids);
        // With no presentation the snapshot has to build a fresh pile. The ids also go in
        // separately as the present members, so a test can save a presentation with fewer members
        // than the stack now has.
        entry.presentation = saved;
        return controller().savedStackOpening().makeOpeningSnapshot(entry, ids, liveFrames, focus);
    }
};

struct FreshPileCase
{
    // Becomes the test's name suffix through the lambda at the end of the suite, so it must be
    // unique and hold only letters and digits.
    const char *name;
    Rect visible;
    int count;
    Rect anchor; // the last member's note frame
    Rect front;
    // The last member's frame, count - 1 steps above the front: three members 34 apart from y 100
    // end at 100 + 2 * 34 = 168.
    Rect back;
};

class FreshPileTest : public OpeningSnapshotTest, public testing::WithParamInterface<FreshPileCase>
{};

TEST_P(FreshPileTest, WithoutASavedPresentationTheMembersFormAFreshPile)
{
    const FreshPileCase &c = GetParam();
    start(c.count, c.visible, c.anchor);
    const ClosedStackSnapshot snapshot = open();
    ASSERT_EQ(snapshot.frames.size(), c.count);
    EXPECT_EQ(snapshot.frames.value(ids.first()), c.front);
    EXPECT_EQ(snapshot.frames.value(ids.last()), c.back);
    // Only the two ends have exact frames; the members between must share the size and touch the
    // visible frame.
    for (const QUuid &id : ids) {
        EXPECT_EQ(snapshot.frames.value(id).size, c.front.size);
        EXPECT_TRUE(c.visible.intersects(snapshot.frames.value(id)));
    }
    EXPECT_EQ(snapshot.preStackFrames, snapshot.frames);
    EXPECT_TRUE(snapshot.peekedOutIDs.isEmpty());
    EXPECT_FALSE(snapshot.compressedRestore.has_value());
}

// The front takes the anchor's origin unless that breaks a 28 point margin. In NearTheTop the
// back's top may reach 1000 - 28 = 972, so its y is 672 and the front's is 68 lower, 604. In
// Snapped the front spans 69.9 to 204, which widens to 69 to 204, hence 135 high.
INSTANTIATE_TEST_SUITE_P(
    Piles, FreshPileTest,
    testing::Values(
        // The lower margin lifts the pile off the screen's bottom: 130 high, 17 apart.
        FreshPileCase{"TwentyLow",
                      {0, 0, 1440, 500},
                      20,
                      {100, 0, 300, 400},
                      {100, 28, 300, 130},
                      {100, 28 + 17 * 19, 300, 130}},
        // Pushed down from the top, then up again: the lower margin wins.
        FreshPileCase{"TwentyHigh",
                      {0, 0, 1440, 500},
                      20,
                      {100, 400, 300, 400},
                      {100, 28, 300, 130},
                      {100, 28 + 17 * 19, 300, 130}},
        FreshPileCase{"ThreeTall",
                      {0, 0, 1440, 1000},
                      3,
                      {100, 100, 300, 300},
                      {100, 100, 300, 300},
                      {100, 168, 300, 300}},
        // The last member's top 28 points below the visible top.
        FreshPileCase{"NearTheTop",
                      {0, 0, 1440, 1000},
                      3,
                      {100, 900, 300, 300},
                      {100, 604, 300, 300},
                      {100, 672, 300, 300}},
        FreshPileCase{"WideBase",
                      {0, 0, 1440, 1000},
                      3,
                      {100, 100, 500, 300},
                      {100, 100, 360, 300},
                      {100, 168, 360, 300}},
        // 134.1 high at 69.9, 103.9, 137.9: origins down and sizes up to whole points.
        FreshPileCase{"Snapped",
                      {0, 0, 1440, 300},
                      3,
                      {100, 200, 300, 300},
                      {100, 69, 300, 135},
                      {100, 137, 300, 135}}),
    [](const testing::TestParamInfo<FreshPileCase> &info) { return info.param.name; });

TEST_F(OpeningSnapshotTest, APileIsNeverNarrowerThan220)
{
    // The visible frame is only 200 wide, so the minimum holds even against the screen's own
    // width.
    start(2, {0, 0, 200, 1000});
    for (const Rect &frame : open().frames)
        EXPECT_EQ(frame.width(), 220);
}

TEST_F(OpeningSnapshotTest, AnUnchangedStackComesBackAsItWasSaved)
{
    start(3, {0, 0, 1440, 900});
    StackPersistenceFile::Entry entry = savedEntry(ids, 4);
    ClosedStackSnapshot saved = savedPresentation();
    saved.isCompressed = true;
    // compressedRestore, compressedFrames and frames all hold different values here, so none of
    // them can pass by being filled from another.
    saved.compressedRestore = saved.preStackFrames;
    saved.compressedFrames = QHash<QUuid, Rect>{{ids[0], {10, 20, 300, 200}}};
    saved.peekedOutSide = PeekSide::Left;
    saved.peekSizes = {{ids[1], {280, 260}}};
    entry.presentation = saved;
    entry.name = QStringLiteral("Errands");
    entry.membersGluedToDesktop = true;
    // A remembered size past any screen is left out.
    entry.memberEditSizes = QList<StackPersistenceFile::Entry::MemberEditSize>{
        {ids[1], 250, 250}, {ids[2], 2'000'000, 300}};

    const ClosedStackSnapshot snapshot =
        controller().savedStackOpening().makeOpeningSnapshot(entry, ids, {}, {});
    EXPECT_EQ(snapshot.stackID, entry.id);
    EXPECT_EQ(snapshot.memberIDs, ids);
    EXPECT_EQ(snapshot.name, QStringLiteral("Errands"));
    EXPECT_EQ(snapshot.ordinal, 4);
    EXPECT_TRUE(snapshot.membersGluedToDesktop);
    EXPECT_FALSE(snapshot.membersFloatOnTop);
    EXPECT_EQ(snapshot.frames, saved.frames);
    EXPECT_EQ(snapshot.preStackFrames, saved.preStackFrames);
    EXPECT_EQ(snapshot.compressedRestore, saved.compressedRestore);
    EXPECT_EQ(snapshot.compressedFrames, saved.compressedFrames);
    EXPECT_TRUE(snapshot.isCompressed);
    EXPECT_EQ(snapshot.peekedOutSide, PeekSide::Left);
    // The note's own size, under the peeked one, under the remembered one.
    EXPECT_EQ(snapshot.peekSizes.value(ids[0]), Size(330, 240));
    // This member has 280 x 260 from its peek and 250 x 250 remembered, and the remembered size
    // wins. The third loses its width of 2,000,000 and falls back to its note's 300 x 400.
    EXPECT_EQ(snapshot.peekSizes.value(ids[1]), Size(250, 250));
    EXPECT_EQ(snapshot.peekSizes.value(ids[2]), Size(300, 400));
}

TEST_F(OpeningSnapshotTest, AStackSavedCompressedOpensCompressedOverItsFreshPile)
{
    start(3, {0, 0, 1440, 1000}, {100, 100, 300, 300});
    ClosedStackSnapshot saved = savedPresentation();
    // The third joined since.
    saved.memberIDs = {ids[0], ids[1]};
    saved.frames.remove(ids[2]);
    saved.preStackFrames.remove(ids[2]);
    saved.isCompressed = true;
    // The saved member list no longer matches, so the saved pile positions are not reused; its
    // frame size, compressed state and pre-stack frames still carry over.
    const ClosedStackSnapshot snapshot = open(saved);

    // The fresh pile takes the saved pile's size: 300 x 200, 34 apart from y 100.
    ASSERT_TRUE(snapshot.compressedRestore && snapshot.compressedFrames);
    const QHash<QUuid, Rect> fresh = *snapshot.compressedRestore;
    EXPECT_EQ(fresh.value(ids[0]), Rect(100, 100, 300, 200));
    EXPECT_EQ(fresh.value(ids[2]), Rect(100, 168, 300, 200));
    // The last member's top at the fresh pile's top, each member below 8 points lower.
    EXPECT_EQ(snapshot.frames.value(ids[2]), Rect(100, 168, 300, 200));
    // With heights of 200 the tops stand at 368, 360 and 352, counted from the last member to the
    // first.
    EXPECT_EQ(snapshot.frames.value(ids[1]), Rect(100, 160, 300, 200));
    EXPECT_EQ(snapshot.frames.value(ids[0]), Rect(100, 152, 300, 200));
    EXPECT_EQ(*snapshot.compressedFrames, snapshot.frames);
    EXPECT_TRUE(snapshot.isCompressed);
    // No entry is added for the member that joined.
    EXPECT_EQ(snapshot.preStackFrames, saved.preStackFrames);
}

TEST_F(OpeningSnapshotTest, ALooseWindowStaysOutWhileTheFocusNoteJoinsThePile)
{
    start(3, {0, 0, 1440, 1000}, {100, 100, 300, 300});
    ClosedStackSnapshot saved = savedPresentation();
    saved.peekedOutIDs = {ids[0]};
    saved.dragPoppedIDs = {ids[0]};
    const Rect loose{800, 500, 330, 240};
    // Both members have live windows, but being the focus outweighs the first one's window and its
    // saved peeked-out and drag-popped marks. The second has no such marks and still counts as
    // out.
    const ClosedStackSnapshot snapshot =
        open(saved, {{ids[0], {20, 20, 330, 240}}, {ids[1], loose}}, ids[0]);

    EXPECT_EQ(snapshot.peekedOutIDs, QList<QUuid>{ids[1]});
    EXPECT_EQ(snapshot.dragPoppedIDs, QSet<QUuid>{ids[1]});
    EXPECT_EQ(snapshot.frames.value(ids[1]), loose);
    // The focus note and the third form the pile, anchored at the third's saved frame.
    const Rect third = saved.frames.value(ids[2]);
    EXPECT_EQ(snapshot.frames.value(ids[0]), Rect(third.minX(), third.minY(), 300, 200));
    // The third's saved frame starts at x 670, y 150, so the pile stands at y 150 and 184. The
    // loose member takes no step between them.
    EXPECT_EQ(snapshot.frames.value(ids[2]), Rect(third.minX(), third.minY() + 34, 300, 200));
}

TEST_F(OpeningSnapshotTest, AnUnusableSavedFrameIsFittedOntoTheScreen)
{
    const Rect unusable[] = {{200, 200, 0, 300},
                             {2'000'000, 200, 300, 300},
                             {200, 200, 300, 1'000'000},
                             {200, std::nan(""), 300, 300}};
    start(2, {0, 0, 1440, 900});
    for (const Rect &frame : unusable) {
        SCOPED_TRACE(testing::PrintToString(frame.origin.x));
        ClosedStackSnapshot saved = savedPresentation();
        saved.frames.insert(ids[0], frame);
        const Rect fitted = open(saved).frames.value(ids[0]);
        EXPECT_EQ(fitted, desktop->frameOnVisibleScreen(frame));
        EXPECT_TRUE(Rect(0, 0, 1440, 900).contains(fitted.origin));
        // Sanitizing the frame directly must agree with opening the stack, so both ways end at the
        // same fitted frame.
        EXPECT_EQ(controller().savedStackOpening().sanitizedFrames({{ids[0], frame}}).value(ids[0]),
                  fitted);
    }
}

TEST_F(OpeningSnapshotTest, AGroupLeftOnADetachedScreenIsMovedBackWhole)
{
    start(2, {0, 0, 1440, 900});
    ClosedStackSnapshot saved = savedPresentation();
    saved.frames = {{ids[0], {3000, 300, 300, 200}}, {ids[1], {3000, 334, 300, 200}}};
    saved.compressedRestore = saved.frames;
    const ClosedStackSnapshot snapshot = open(saved);

    const Rect front = snapshot.frames.value(ids[0]);
    EXPECT_TRUE(Rect(0, 0, 1440, 900).contains({front.midX(), front.midY()}));
    const double dx = front.minX() - 3000;
    const double dy = front.minY() - 300;
    // One offset, measured on the first member, has to explain the second one's place too. Fitting
    // each frame by itself could lose the 34 points between them.
    EXPECT_EQ(snapshot.frames.value(ids[1]), Rect(3000, 334, 300, 200).offsetBy(dx, dy));
    EXPECT_EQ(snapshot.compressedRestore, snapshot.frames);
}
