#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/SpringServices.h"

#include <QtCore/QPointer>
#include <memory>

// Bubbles dragged over bubbles and let go, on the real controller and window manager. The
// bubbles are real panels put in the controller's tables as a collapse leaves them; screens
// come from the fixture's layout, y upwards.
class BubbleDropTest : public StacksFixture
{
protected:
    ~BubbleDropTest() override
    {
        for (const QPointer<StackBubblePanel> &panel : std::as_const(panels))
            delete panel.data();
    }

    StackBubblePanel &shownPanel(std::unique_ptr<StackBubbleView> view, Point origin)
    {
        auto *panel = new StackBubblePanel(std::move(view), desktops);
        panel->setOrigin(origin);
        panel->orderFront();
        panels.append(panel);
        return *panel;
    }

    StackBubblePanel &noteBubble(const QUuid &noteID, Point origin)
    {
        StackBubblePanel &panel = shownPanel(
            StackBubbleView::makeNoteBubble(controller().bubbleViewOwner(), noteID, scheduler),
            origin);
        controller().bubbles.noteBubblePanels.insert(noteID, &panel);
        controller().bubbles.noteBubbleOrigins.insert(noteID, origin);
        return panel;
    }

    // A collapsed stack of the members whose bubble stands at `origin`; `saved` are notes its
    // saved entry lists besides.
    NoteStack &collapsedStack(const QList<QUuid> &members, Point origin,
                              const QList<QUuid> &saved = {})
    {
        NoteStack *stack = registeredStack(members);
        stack->isCollapsed = true;
        stack->bubbleOrigin = origin;
        stack->bubblePanel = &shownPanel(
            StackBubbleView::makeStackBubble(controller().bubbleViewOwner(), *stack, scheduler),
            origin);
        StackPersistenceFile::Entry entry = savedEntry(saved + members);
        entry.id = stack->id;
        controller().savedStacks.upsert(entry);
        return *stack;
    }

    static QList<QUuid> newIDs(int count)
    {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i)
            ids.append(QUuid::createUuid());
        return ids;
    }

    QList<QUuid> openNoteIDs(int count)
    {
        QList<NoteRecord> records;
        for (int i = 0; i < count; ++i)
            records.append(note(QStringLiteral("Note %1").arg(i), {40.0 + i, 40, 200, 200}));
        openNotes(records);
        QList<QUuid> ids;
        for (const NoteRecord &record : std::as_const(records))
            ids.append(record.id);
        return ids;
    }

    void pointAt(Point point) { screens.pointer = point; }

    bool lit(const StackBubblePanel &panel) const { return panel.bubbleView().isDropHighlighted(); }

    // The capacity notice's explanation, once it shows; it is dismissed again.
    QString capacityNoticeText()
    {
        QPointer<QMessageBox> notice;
        if (!processEventsUntil([&] { return (notice = shownCapacityNotice()); }))
            return {};
        const QString text = notice->informativeText();
        notice->done(0);
        EXPECT_TRUE(processEventsUntil([] { return !shownCapacityNotice(); }));
        return text;
    }

    StackTestDesktops desktops;
    QList<QPointer<StackBubblePanel>> panels;
};

struct BubbleClamp
{
    const char *name;
    Point proposed;
    Point reference;
    Point expected;
};

class BubbleClampTest : public BubbleDropTest, public ::testing::WithParamInterface<BubbleClamp>
{};

// L is 1440 by 900 with a menu bar of 25 at its top; R beside it is 600 high. The bubble's centre
// lies 26.6 above and right of its origin and stays 1 point inside a visible frame.
TEST_P(BubbleClampTest, KeepsTheBubblesCentreInsideAVisibleFrame)
{
    const ScreenInfo left{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("L")};
    const ScreenInfo right{{1440, 0, 1000, 600}, {1440, 0, 1000, 600}, QStringLiteral("R")};
    screens = {{left, right}, 0, {10, 10}};
    startStacks();
    const BubbleClamp clamp = GetParam();
    const Point clamped =
        controller().stackBubbles().clampBubbleOriginToScreen(clamp.proposed, clamp.reference);
    EXPECT_DOUBLE_EQ(clamped.x, clamp.expected.x);
    EXPECT_DOUBLE_EQ(clamped.y, clamp.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, BubbleClampTest,
    ::testing::Values(
        BubbleClamp{"Inside", {300, 300}, {290, 300}, {300, 300}},
        BubbleClamp{"PastTheRightEdge", {2500, 300}, {2300, 300}, {2440 - 27.6, 300}},
        BubbleClamp{"PastTheLeftEdge", {-200, 300}, {10, 300}, {1 - 26.6, 300}},
        BubbleClamp{"BelowTheBottom", {300, -100}, {300, 10}, {300, 1 - 26.6}},
        BubbleClamp{"IntoTheMenuBar", {300, 860}, {300, 800}, {300, 875 - 27.6}},
        // Above R, beside L's upper part: in no screen's frame, so it stays on R.
        BubbleClamp{"IntoTheGapAboveTheLowerScreen", {1600, 700}, {1600, 500}, {1600, 600 - 27.6}},
        // From nowhere into nowhere: the main screen takes it.
        BubbleClamp{"FromNoScreen", {5000, 5000}, {6000, 6000}, {1440 - 27.6, 875 - 27.6}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BubbleDropTest, ClampingWithoutScreensKeepsTheOriginAndANarrowFrameKeepsToItsMiddle)
{
    screens = {{}, std::nullopt, {10, 10}};
    startStacks();
    EXPECT_EQ(controller().stackBubbles().clampBubbleOriginToScreen({5000, -40}, {0, 0}),
              Point(5000, -40));

    screens = {{{{0, 0, 1440, 900}, {100, 0, 1.5, 900}, QStringLiteral("L")}}, 0, {10, 10}};
    EXPECT_DOUBLE_EQ(controller().stackBubbles().clampBubbleOriginToScreen({500, 300}, {0, 0}).x,
                     100.75 - 26.6);
}

// The first visible note bubble under the point, not the dragged one, containing its left and
// bottom edges and not its right and top ones.
TEST_F(BubbleDropTest, TheTargetIsTheVisibleNoteBubbleUnderThePointOtherThanTheDraggedOne)
{
    startStacks();
    const QUuid dragged = QUuid::createUuid();
    const QUuid hidden = QUuid::createUuid();
    const QUuid shown = QUuid::createUuid();
    noteBubble(dragged, {100, 100});
    noteBubble(hidden, {300, 100}).orderOut();
    noteBubble(shown, {500, 100});
    StackController &stacks = controller();

    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(dragged, nullptr, 1, false, {120, 120}));
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(std::nullopt, nullptr, 1, false, {120, 120}),
              BubbleDropTarget::note(dragged));
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(dragged, nullptr, 1, false, {320, 120}));
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(dragged, nullptr, 1, false, {500, 100}),
              BubbleDropTarget::note(shown));
    EXPECT_FALSE(
        stacks.stackBubbles().bubbleDropTarget(dragged, nullptr, 1, false, {500 + 67.2, 120}));
    EXPECT_FALSE(
        stacks.stackBubbles().bubbleDropTarget(dragged, nullptr, 1, false, {520, 100 + 67.2}));
}

// A collapsed stack takes what fits in 30 distinct notes, its saved entry's closed members
// counted; a stack of one takes nothing new, an expanded stack and the dragged one never count.
TEST_F(BubbleDropTest, ACollapsedStackIsATargetOnlyForWhatItCanHold)
{
    startStacks();
    StackController &stacks = controller();
    const QList<QUuid> ids = newIDs(29);
    NoteStack &roomForOne = collapsedStack(ids.mid(0, 2), {100, 100}, ids.mid(2, 27));
    const QUuid newcomer = QUuid::createUuid();
    const Point onIt{120, 120};
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(newcomer, nullptr, 1, false, onIt),
              BubbleDropTarget::stack(roomForOne));

    stacks.savedStacks.upsert([&] {
        StackPersistenceFile::Entry full = *stacks.savedStacks.entryWithID(roomForOne.id);
        full.orderedNoteIDs.append(QUuid::createUuid());
        return full;
    }());
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(newcomer, nullptr, 1, false, onIt));
    // Its own closed member is no new note; ignoring capacity takes anything.
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(ids.at(5), nullptr, 1, false, onIt),
              BubbleDropTarget::stack(roomForOne));
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(newcomer, nullptr, 1, true, onIt),
              BubbleDropTarget::stack(roomForOne));
    // Without a dragged item the incoming count stands for the new notes.
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(std::nullopt, nullptr, 1, false, onIt));
    EXPECT_EQ(stacks.stackBubbles().bubbleDropTarget(std::nullopt, nullptr, 0, false, onIt),
              BubbleDropTarget::stack(roomForOne));
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(std::nullopt, &roomForOne, 0, false, onIt));

    NoteStack &single = collapsedStack({QUuid::createUuid()}, {300, 100});
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(newcomer, nullptr, 1, false, {320, 120}));
    single.isCollapsed = false;
    EXPECT_FALSE(stacks.stackBubbles().bubbleDropTarget(newcomer, nullptr, 1, true, {320, 120}));
}

// A dragged stack brings its saved entry's notes along; notes both stacks hold count once.
TEST_F(BubbleDropTest, ADraggedStackCountsTheNotesItBringsNewToTheTarget)
{
    startStacks();
    const QList<QUuid> ids = newIDs(40);
    NoteStack &target = collapsedStack(ids.mid(0, 2), {100, 100}, ids.mid(2, 18));
    NoteStack &overlapping = collapsedStack(ids.mid(20, 2), {300, 100}, ids.mid(10, 10));
    NoteStack &tooMany = collapsedStack(ids.mid(22, 2), {500, 100}, ids.mid(24, 9));
    EXPECT_EQ(controller().stackBubbles().bubbleDropTarget(std::nullopt, &overlapping, 2, false,
                                                           {120, 120}),
              BubbleDropTarget::stack(target));
    EXPECT_FALSE(
        controller().stackBubbles().bubbleDropTarget(std::nullopt, &tooMany, 2, false, {120, 120}));
}

// One bubble lights at a time: moving on switches it over in one step, empty desktop and the
// clear put it out, and staying on the same bubble changes nothing.
TEST_F(BubbleDropTest, TheHighlightFollowsThePointerFromBubbleToBubble)
{
    startStacks();
    StackController &stacks = controller();
    const QUuid dragged = QUuid::createUuid();
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    StackBubblePanel &draggedPanel = noteBubble(dragged, {100, 100});
    StackBubblePanel &firstPanel = noteBubble(first, {300, 100});
    StackBubblePanel &secondPanel = noteBubble(second, {500, 100});

    pointAt({120, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
    EXPECT_FALSE(lit(draggedPanel));

    pointAt({320, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    EXPECT_EQ(stacks.stackBubbles().bubbleDragHighlight(), BubbleDropTarget::note(first));
    EXPECT_TRUE(lit(firstPanel));
    firstPanel.bubbleView().setDropHighlighted(false);
    pointAt({330, 130});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    EXPECT_FALSE(lit(firstPanel)) << "an unchanged target is not lit again";
    firstPanel.bubbleView().setDropHighlighted(true);

    pointAt({520, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    EXPECT_EQ(stacks.stackBubbles().bubbleDragHighlight(), BubbleDropTarget::note(second));
    EXPECT_FALSE(lit(firstPanel));
    EXPECT_TRUE(lit(secondPanel));

    pointAt({900, 500});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
    EXPECT_FALSE(lit(secondPanel));

    pointAt({320, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(dragged, nullptr);
    stacks.stackBubbles().clearBubbleDragHighlight();
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
    EXPECT_FALSE(lit(firstPanel));

    // The fan bubble's drag lights the same bubbles, capacity aside; with no fan bubble to form
    // the Spring around, its release takes nothing and leaves no light behind.
    springServices().updateFanBubbleDropHighlight();
    EXPECT_TRUE(lit(firstPanel));
    EXPECT_FALSE(springServices().finishFanBubbleDrop());
    EXPECT_FALSE(lit(firstPanel));
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
}

// A stack bubble is only a target while its stack is collapsed and dragged as such.
TEST_F(BubbleDropTest, OnlyACollapsedStacksBubbleLightsWhileDragged)
{
    startStacks();
    StackController &stacks = controller();
    const QUuid noteID = QUuid::createUuid();
    StackBubblePanel &noteBubblePanel = noteBubble(noteID, {300, 100});
    NoteStack &dragged = collapsedStack(newIDs(2), {100, 100});
    pointAt({320, 120});
    dragged.isCollapsed = false;
    stacks.stackBubbles().updateBubbleDragHighlight(std::nullopt, &dragged);
    EXPECT_FALSE(lit(noteBubblePanel));
    dragged.isCollapsed = true;
    stacks.stackBubbles().updateBubbleDragHighlight(std::nullopt, &dragged);
    EXPECT_TRUE(lit(noteBubblePanel));
}

// Let go over nothing, the bubble stays where it was dropped and remembers it; dropped off every
// screen it goes to the preferred corner. Either way it no longer waits for a lost display.
TEST_F(BubbleDropTest, ABubbleLetGoOverNothingStaysWhereItWasDropped)
{
    startStacks();
    StackController &stacks = controller();
    const QUuid noteID = QUuid::createUuid();
    StackBubblePanel &panel = noteBubble(noteID, {100, 100});
    stacks.bubbles.displacedBubbleHomes.insert(&panel, {3000, 100});
    panel.setOrigin({612.5, 340.25});
    pointAt({900, 500});
    stacks.stackBubbles().updateBubbleDragHighlight(noteID, nullptr);
    const qint64 saves = stacks.persistence.scheduledSaveRequests;

    EXPECT_FALSE(stacks.stackBubbles().performBubbleDrop(noteID, nullptr));
    stacks.stackBubbles().finishNoteBubbleMove(noteID);
    EXPECT_EQ(panel.origin(), Point(612.5, 340.25));
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(noteID), Point(612.5, 340.25));
    EXPECT_FALSE(stacks.bubbles.displacedBubbleHomes.contains(&panel));
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves + 1);

    panel.setOrigin({5000, 5000});
    stacks.stackBubbles().finishNoteBubbleMove(noteID);
    EXPECT_EQ(panel.origin(), Point(16, 16));
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(noteID), Point(16, 16));

    // A note without a bubble has nothing to finish.
    stacks.stackBubbles().finishNoteBubbleMove(QUuid::createUuid());
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves + 2);
}

// Two note bubbles would make a collapsed stack, which has no bubble to show it yet: the drop
// is refused, its light goes out and both bubbles stay.
TEST_F(BubbleDropTest, ANoteBubbleDroppedOnAnotherIsRefusedAndBothStay)
{
    const QList<QUuid> ids = openNoteIDs(2);
    StackController &stacks = controller();
    StackBubblePanel &dragged = noteBubble(ids.at(0), {300, 110});
    StackBubblePanel &target = noteBubble(ids.at(1), {300, 100});
    pointAt({320, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(ids.at(0), nullptr);
    ASSERT_TRUE(lit(target));

    EXPECT_FALSE(stacks.stackBubbles().performBubbleDrop(ids.at(0), nullptr));
    EXPECT_FALSE(lit(target));
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
    EXPECT_TRUE(stacks.stacks.isEmpty());
    EXPECT_EQ(stacks.bubbles.noteBubblePanels.value(ids.at(0)), &dragged);
    EXPECT_EQ(stacks.bubbles.noteBubblePanels.value(ids.at(1)), &target);
    EXPECT_FALSE(stacks.stackBubbles().stackNoteOntoNoteBubble(ids.at(0), ids.at(0)));

    // A collapsed stack dropped on the note bubble would take the note in: refused as well, and
    // the stack's bubble keeps its place.
    NoteStack &stack = collapsedStack(newIDs(2), {600, 100});
    dragged.setOrigin({900, 600});
    stacks.stackBubbles().updateBubbleDragHighlight(std::nullopt, &stack);
    ASSERT_TRUE(lit(target));
    EXPECT_FALSE(stacks.stackBubbles().performBubbleDrop(std::nullopt, &stack));
    EXPECT_EQ(stack.bubbleOrigin, Point(600, 100));
    EXPECT_EQ(stack.orderedNoteIDs.size(), 2);
    EXPECT_FALSE(lit(target));
}

// 28 live members and 2 the saved entry keeps make 31 with one more: refused with the notice.
// Within the limit the join is still refused, since the stack it ends in stays collapsed.
TEST_F(BubbleDropTest, ACollapsedStackThatIsFullTakesNoNote)
{
    const QList<QUuid> ids = openNoteIDs(30);
    StackController &stacks = controller();
    NoteStack &full = collapsedStack(ids.mid(0, 28), {100, 100}, newIDs(2));
    const QList<QUuid> members = full.orderedNoteIDs;
    EXPECT_FALSE(stacks.stackBubbles().addNoteToCollapsedStack(ids.at(28), full));
    EXPECT_EQ(capacityNoticeText(),
              u"These 31 notes cannot fit in one stack. Keep them in separate stacks or remove 1 "
              "before combining them.");
    EXPECT_EQ(full.orderedNoteIDs, members);

    NoteStack &roomy = collapsedStack({ids.at(29)}, {300, 100});
    EXPECT_FALSE(stacks.stackBubbles().addNoteToCollapsedStack(ids.at(28), roomy));
    EXPECT_EQ(roomy.orderedNoteIDs, QList<QUuid>{ids.at(29)});
    EXPECT_FALSE(shownCapacityNotice());
    EXPECT_FALSE(stacks.stackBubbles().addNoteToCollapsedStack(ids.at(0), roomy))
        << "a member of another stack";
    roomy.isCollapsed = false;
    EXPECT_FALSE(stacks.stackBubbles().addNoteToCollapsedStack(ids.at(28), roomy));
}

// 20 notes into a stack of 11 would make 31: refused, the notice counting both stacks.
TEST_F(BubbleDropTest, MergingCollapsedStacksPastTheLimitIsRefused)
{
    startStacks();
    StackController &stacks = controller();
    const QList<QUuid> ids = newIDs(31);
    NoteStack &dragged = collapsedStack(ids.mid(0, 20), {100, 100});
    NoteStack &target = collapsedStack(ids.mid(20, 11), {300, 100});
    pointAt({320, 120});
    stacks.stackBubbles().updateBubbleDragHighlight(std::nullopt, &dragged);
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight()) << "a full target does not light";
    EXPECT_FALSE(stacks.stackBubbles().mergeCollapsedStacks(dragged, target));
    EXPECT_EQ(capacityNoticeText(),
              u"These 31 notes cannot fit in one stack. Keep them in separate stacks or remove 1 "
              "before combining them.");
    EXPECT_EQ(dragged.orderedNoteIDs, ids.mid(0, 20));
    EXPECT_EQ(target.orderedNoteIDs, ids.mid(20, 11));
    EXPECT_FALSE(stacks.stackBubbles().mergeCollapsedStacks(target, target));
}

// Joining a stack, a note keeps a pre-stack frame the stack already has for it, else its
// window's frame becomes one, and the bubble place it reserved is given up.
TEST_F(BubbleDropTest, ANoteJoiningAStackKeepsItsPreStackFrameAndGivesUpItsBubblePlace)
{
    const QList<QUuid> ids = openNoteIDs(2);
    StackController &stacks = controller();
    stacks.bubbles.expandedBubbleSlots.insert(ids.at(0), {{16, 16}, std::nullopt});
    stacks.bubbles.expandedBubbleSlots.insert(ids.at(1), {{16, 80.2}, std::nullopt});
    NoteStack *stack = makeStack(ids);
    stack->preStackFrames.insert(ids.at(0), {500, 500, 250, 250});
    stacks.registerStack(stack);
    EXPECT_EQ(stack->preStackFrames.value(ids.at(0)), Rect(500, 500, 250, 250));
    EXPECT_EQ(stack->preStackFrames.value(ids.at(1)), desktop->noteWindowFrame(ids.at(1)));
    EXPECT_TRUE(stacks.bubbles.expandedBubbleSlots.isEmpty());
}

// The bubble goes at once and for good, even for a Spring member, and the Spring's column is
// not laid out again.
TEST_F(BubbleDropTest, ANoteJoiningAStackLosesItsBubble)
{
    const QList<QUuid> ids = openNoteIDs(2);
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = &noteBubble(ids.at(0), {100, 100});
    const qint64 saves = stacks.persistence.scheduledSaveRequests;
    NoteStack *stack = makeStack(ids);
    stacks.stackBubbles().absorbBubbledNoteIntoStack(ids.at(0), *stack);
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(ids.at(0)));
    EXPECT_TRUE(!panel || !panel->isVisible());
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves);
    delete stack;
}
