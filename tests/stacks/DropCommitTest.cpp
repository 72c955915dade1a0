#include "FakeFrameAnimator.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestSupport.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/manager/NoteFlush.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

// A dragged note committed onto a note or a stack through the real controller and window
// manager, on one 1440 x 900 screen; the pile's flights go to a fake animator the test lands.
class DropCommitTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 330, 480});
    NoteRecord b = note(QStringLiteral("b"), {600, 200, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {140, 300, 300, 400});
    NoteRecord d = note(QStringLiteral("d"), {120, 330, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    StackTestDesktops desktops;
    // Ordering the glow out deletes it later.
    QPointer<StackGlowPanel> glow = new StackGlowPanel;

    ~DropCommitTest() override { delete glow; }

    void start(QList<NoteRecord> extra = {})
    {
        QList<NoteRecord> records{a, b, c, d};
        records.append(extra);
        seedNotes(records);
        startStacks();
        animator = installFakeAnimator();
        qsizetype open = 0;
        for (const NoteRecord &record : std::as_const(records))
            open += record.isOpen ? 1 : 0;
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < open; ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(desktop->openWindowIDs().size(), open);
        for (const QUuid &id : desktop->openWindowIDs()) {
            desktop->window(id)->virtualDesktops = &desktops;
            desktop->window(id)->currentTitleBandHeight.reset();
        }
        glow->show();
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // The dragged window lies over the target as a release leaves it.
    void dragOnto(const NoteRecord &dragged, const NoteRecord &target)
    {
        window(dragged).setFrame(target.frame.offsetBy(30, -20));
    }

    QList<QList<QUuid>> memberships()
    {
        QList<QList<QUuid>> lists;
        for (const NoteStack *stack : controller().stacks)
            lists.append(stack->orderedNoteIDs);
        return lists;
    }

    // Notes for a nearly full stack, each open unless told.
    static QList<NoteRecord> manyNotes(int count, bool open = true)
    {
        QList<NoteRecord> many;
        for (int i = 0; i < count; ++i)
            many.append(note(QString::number(i), {600, 200 + 10.0 * i, 300, 400}, open));
        return many;
    }

    static QList<QUuid> idsOf(const QList<NoteRecord> &records)
    {
        QList<QUuid> ids;
        for (const NoteRecord &record : records)
            ids.append(record.id);
        return ids;
    }
};

TEST_F(DropCommitTest, ANoteDroppedOnALooseNoteStacksInFrontOfItAnchoredAtIt)
{
    start();
    dragOnto(a, b);
    controller().stackDrops().commitNoteDrop(a.id, b.id, glow, a.frame);

    ASSERT_EQ(controller().stacks.size(), 1);
    NoteStack &stack = *controller().stacks.first();
    EXPECT_EQ(stack.orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    // A goes back to where its drag began when it leaves; B to where it lay.
    EXPECT_EQ(stack.preStackFrames.value(a.id), a.frame);
    EXPECT_EQ(stack.preStackFrames.value(b.id), b.frame);
    EXPECT_GE(stack.ordinal, 1);
    const std::optional<StackPersistenceFile::Entry> entry =
        controller().stackPersistence().persistenceEntry(stack);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));

    // B keeps its place; A stands in front at B's left edge, one title band lower.
    const Rect front = controller().layout().value(a.id);
    const Rect back = controller().layout().value(b.id);
    EXPECT_EQ(back.x(), b.frame.x());
    EXPECT_EQ(back.maxY(), b.frame.maxY());
    EXPECT_EQ(front.x(), b.frame.x());
    EXPECT_LT(front.maxY(), back.maxY());
    animator->landNew();
    EXPECT_EQ(window(a).frame(), front);
    EXPECT_EQ(window(b).frame(), back);
}

TEST_F(DropCommitTest, ANoteDroppedOnAStackBecomesItsFrontAtItsTuckedMembersPlace)
{
    start();
    // B peeks out; C and D lie tucked, D at the back.
    NoteStack *stack = stackAt({{b.id, b.frame}, {c.id, c.frame}, {d.id, d.frame}});
    stack->peekedOutIDs = {b.id};
    dragOnto(a, c);
    controller().stackDrops().commitNoteDrop(a.id, c.id, glow, a.frame);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id, d.id}));
    EXPECT_EQ(stack->preStackFrames.value(a.id), a.frame);
    // The back-most tucked member keeps its top, the pile its leftmost tucked edge.
    EXPECT_EQ(controller().layout().value(d.id).maxY(), d.frame.maxY());
    EXPECT_EQ(controller().layout().value(a.id).x(), d.frame.x());
    EXPECT_EQ(controller().layout().value(c.id).x(), d.frame.x());
    animator->landNew();
    EXPECT_EQ(window(b).frame(), b.frame);
}

// A note that joins a stack gives up its own floating, gluing and every-desktop flags: from
// then on its stack decides them.
TEST_F(DropCommitTest, AJoiningNoteGivesUpItsOwnWindowFlags)
{
    a.isFloating = true;
    a.showsOnAllSpaces = true;
    start();
    // The launch restore keeps the flags of the stacks it rebuilds for itself to move.
    for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
        scheduler.runDue();
    ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
    NoteStack *stack = stackAt({{c.id, c.frame}, {d.id, d.frame}});
    dragOnto(a, c);
    controller().stackDrops().commitNoteDrop(a.id, c.id, glow, a.frame);

    ASSERT_TRUE(stack->orderedNoteIDs.contains(a.id));
    EXPECT_FALSE(stored(a.id).isFloating || stored(a.id).isGluedToDesktop ||
                 stored(a.id).showsOnAllSpaces);
}

TEST_F(DropCommitTest, ClosedMembersOfTheSavedStackCountTowardsItsThirtyNotes)
{
    // 29 open members; the saved stack lists a 30th, closed.
    const QList<NoteRecord> open = manyNotes(29);
    const QList<NoteRecord> closed = manyNotes(1, false);
    start(open + closed);
    QList<std::pair<QUuid, Rect>> members;
    for (const NoteRecord &record : open)
        members.append({record.id, record.frame});
    NoteStack *stack = stackAt(members);
    StackPersistenceFile::Entry entry = savedEntry(idsOf(open + closed));
    entry.id = stack->id;
    controller().savedStacks.upsert(entry);
    EXPECT_EQ(controller().stackDrops().stackCapacityCount(*stack), 30);

    dragOnto(a, open.first());
    controller().stackDrops().commitNoteDrop(a.id, open.first().id, glow, a.frame);

    EXPECT_EQ(stack->orderedNoteIDs, idsOf(open));
    EXPECT_TRUE(!glow || !glow->isVisible());
    QPointer<QMessageBox> notice;
    ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
    EXPECT_EQ(notice->informativeText(),
              QStringLiteral("These 31 notes cannot fit in one stack. Keep them in separate "
                             "stacks or remove 1 before combining them."));
    notice->done(0);
    ASSERT_TRUE(processEventsUntil([&] { return !shownCapacityNotice(); }));

    // Once the saved stack forgets the closed note, the same drop joins.
    entry.orderedNoteIDs = idsOf(open);
    controller().savedStacks.upsert(entry);
    controller().stackDrops().commitNoteDrop(a.id, open.first().id, nullptr, a.frame);
    EXPECT_EQ(stack->orderedNoteIDs.value(0), a.id);
    EXPECT_EQ(stack->orderedNoteIDs.size(), 30);
}

TEST_F(DropCommitTest, AQuitWhileTheDropStillFliesSavesWhereTheMembersAreGoing)
{
    start();
    stackAt({{c.id, c.frame}, {d.id, d.frame}});
    // The release leaves A over C, and the drag's end hands that frame to the record.
    dragOnto(a, c);
    Q_EMIT window(a).frameChangedByUser(window(a).frame());
    controller().stackDrops().commitNoteDrop(a.id, c.id, glow, a.frame);
    ASSERT_FALSE(animator->legs.isEmpty());
    // 0.2 s into the flight every window stands halfway.
    for (const FrameMove &move : animator->legs.last().moves) {
        if (move.window)
            FlightWindowFrames::setFrame(*move.window, Rect((move.from.x() + move.to.x()) / 2,
                                                            (move.from.y() + move.to.y()) / 2,
                                                            move.to.width(), move.to.height()));
    }
    scheduler.advanceSeconds(0.2);

    ASSERT_TRUE(desktop->room<NoteFlush>().flushForQuit());
    ASSERT_TRUE(controller().stackPersistence().flushForQuit());
    QHash<QUuid, Rect> onDisk;
    for (const NoteRecord &record : notesOnDisk())
        onDisk.insert(record.id, record.frame);
    const auto saved = StackPersistenceJson::decode(bytesOf(dataFolder() + u"/stacks.json"));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->stacks.size(), 1);
    ASSERT_TRUE(saved->stacks.first().presentation);
    for (const NoteRecord *member : {&a, &c, &d}) {
        const Rect going = controller().layout().value(member->id);
        EXPECT_EQ(window(*member).frame(), going) << member->text.toStdString();
        EXPECT_EQ(onDisk.value(member->id), going) << member->text.toStdString();
        EXPECT_EQ(saved->stacks.first().presentation->frames.value(member->id), going)
            << member->text.toStdString();
    }
}

class RefusedDropTest;

// Each refusal changes no stack and takes the glow down.
struct RefusedDrop
{
    const char *name;
    // Sets the scene up; gives the dragged and the target note.
    std::function<std::pair<QUuid, QUuid>(RefusedDropTest &)> arrange;
};

void PrintTo(const RefusedDrop &drop, std::ostream *out)
{
    *out << drop.name;
}

class RefusedDropTest : public DropCommitTest, public ::testing::WithParamInterface<RefusedDrop>
{
public:
    using DropCommitTest::a;
    using DropCommitTest::b;
    using DropCommitTest::c;
    using DropCommitTest::closeWindowKeepingNote;
    using DropCommitTest::d;
    using DropCommitTest::desktop;
    using DropCommitTest::desktops;
    using DropCommitTest::stackAt;
    using DropCommitTest::window;
};

TEST_P(RefusedDropTest, LeavesEveryStackAsItWasAndTheGlowDown)
{
    start();
    const auto [dragged, target] = GetParam().arrange(*this);
    const QList<QList<QUuid>> before = memberships();
    controller().stackDrops().commitNoteDrop(dragged, target, glow, a.frame);

    EXPECT_EQ(memberships(), before);
    EXPECT_TRUE(!glow || !glow->isVisible());
    // Nothing waits to run the drop later: the user drags again.
    for (const NoteStack *stack : controller().stacks)
        EXPECT_FALSE(stack->pendingGeometryTransition);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, RefusedDropTest,
    ::testing::Values(
        RefusedDrop{"TargetOnAnotherDesktop",
                    [](RefusedDropTest &t) {
                        t.desktops.elsewhere.insert(t.window(t.b).windowHandle());
                        return std::pair(t.a.id, t.b.id);
                    }},
        RefusedDrop{"TargetWindowClosed",
                    [](RefusedDropTest &t) {
                        t.closeWindowKeepingNote(t.b.id);
                        return std::pair(t.a.id, t.b.id);
                    }},
        RefusedDrop{"TargetFadedToHalf",
                    [](RefusedDropTest &t) {
                        t.window(t.b).setAlphaValue(0.5);
                        return std::pair(t.a.id, t.b.id);
                    }},
        RefusedDrop{"DraggedStillTuckedInItsPile",
                    [](RefusedDropTest &t) {
                        t.stackAt({{t.a.id, t.a.frame}, {t.c.id, t.c.frame}});
                        return std::pair(t.a.id, t.b.id);
                    }},
        RefusedDrop{"PeekedOutMemberOntoAnotherStack",
                    [](RefusedDropTest &t) {
                        t.stackAt({{t.a.id, t.a.frame}, {t.c.id, t.c.frame}})->peekedOutIDs = {
                            t.a.id};
                        t.stackAt({{t.b.id, t.b.frame}, {t.d.id, t.d.frame}});
                        return std::pair(t.a.id, t.b.id);
                    }},
        RefusedDrop{"TargetStackInFlight",
                    [](RefusedDropTest &t) {
                        t.stackAt({{t.b.id, t.b.frame}, {t.d.id, t.d.frame}})
                            ->inFlightAnimations = 1;
                        return std::pair(t.a.id, t.b.id);
                    }}),
    [](const ::testing::TestParamInfo<RefusedDrop> &info) { return info.param.name; });
