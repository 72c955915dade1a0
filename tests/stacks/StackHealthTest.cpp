/*
 * Checks how a stack finds and mends its own faults before a press is handled: closed members,
 * drifted frames, wrong window order, overdue hover lifts and displaced catcher strips.
 * startWithStack builds a stack whose layout matches its windows, with fakes for the window order
 * and the virtual desktops; a test then breaks one side and looks at the detected issues or at the
 * state after a repair. Detection holds back while the stack animates or when its pile is not
 * wholly on the active desktop. A repair leaves one log line, which the tests compare as evidence.
 */
#include "FakeWindowStackProbe.h"
#include "LogCapture.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackHealth.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/StackTitleStripPress.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>

class StackHealthTest : public StacksFixture
{
protected:
    // The three notes differ by 10 points in y, so the frames of a pile overlap but are never
    // equal, and a mixed-up member shows.
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 110, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});

    // A stack of the seeded notes, laid out where their windows stand; `loose` notes open beside
    // it in no stack.
    NoteStack *startWithStack(const QList<NoteRecord> &members, const QList<NoteRecord> &loose = {})
    {
        seedNotes(members + loose);
        // The probe is put in place through the start hook, so the shell has it from the start
        // instead of a real window list.
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; });
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout;
        for (const NoteRecord &member : members) {
            EXPECT_TRUE(desktop->window(member.id));
            ids.append(member.id);
            // The frame is read from the open window and not from the record, so the stack starts
            // with no drift.
            layout.insert(member.id, desktop->window(member.id)->frame());
        }
        NoteStack *stack = registeredStack(ids);
        controller().setLayout(layout);
        // Only members get the fake desktops; sendToOtherDesktop would have no effect on a loose
        // note.
        for (const QUuid &id : ids)
            desktop->window(id)->virtualDesktops = &desktops;
        return stack;
    }

    void sendToOtherDesktop(const QUuid &noteID)
    {
        desktops.elsewhere.insert(desktop->window(noteID)->windowHandle());
    }

    // A plain left click in the middle of the note's window, as the window system delivers it.
    void clickWindow(const QUuid &noteID)
    {
        NoteWindow *noteWindow = desktop->window(noteID);
        // The click is sent to the native window itself, so it arrives even where another member
        // covers that spot, and passes through the same handling as a real press.
        QTest::mouseClick(noteWindow->windowHandle(), Qt::LeftButton, {},
                          noteWindow->rect().center());
    }

    // The window goes behind the stack's back: closing a member through the window manager
    // would take it out of its stack first.
    void closeWindow(const QUuid &noteID)
    {
        desktop->tearDownNoteWindow(noteID);
        // The window goes away some time after the teardown call, so events are run until the
        // lookup finds nothing. Detection would otherwise still see the member as open.
        ASSERT_TRUE(processEventsUntil([&] { return !desktop->window(noteID); }));
    }

    // The windows as the window system would list them, front first.
    void listOnScreen(const QList<QUuid> &frontToBack)
    {
        probe.topmostFirst.clear();
        // The notes listed must have open windows, since their window ids are read here. A test
        // that also closes one has to leave it out or list first.
        for (const QUuid &noteID : frontToBack)
            probe.topmostFirst.append(
                {quint64(desktop->window(noteID)->winId()), StackedWindow::Kind::Own, {}});
    }

    // The lines of the repair, without what else the windows log.
    QStringList healthLines() const { return log.lines().filter(QStringLiteral("Stack health")); }

    FakeWindowStackProbe probe;
    StackTestDesktops desktops;
    LogCapture log{"com.mirvo.app.Windows"};
};

TEST_F(StackHealthTest, MemberFramesDriftPastOneAndAHalfPoints)
{
    NoteStack *stack = startWithStack({front, middle});
    // The cases move the layout and leave the window alone. Offsets are taken from this first
    // frame, so they don't add up from case to case.
    const Rect laidOut = controller().layout().value(front.id);
    const auto layoutWithFrontAt = [&](const Rect &frame) {
        QHash<QUuid, Rect> layout = controller().layout();
        layout.insert(front.id, frame);
        controller().setLayout(layout);
    };
    struct Case
    {
        double dx;
        double dy;
        std::optional<double> hoverLift; // the front member is hovered, lifted this much
        bool drifted;
    };
    const QList<Case> cases = {
        {1.5, 0, {}, false},
        {1.6, 0, {}, true},
        {0, -1.6, {}, true},
        // Lifted by its hover the member stands above its layout frame.
        {0, -10, 10, false},
        {0, 0, 10, true},
    };
    for (const Case &c : cases) {
        layoutWithFrontAt(laidOut.offsetBy(c.dx, c.dy));
        controller().hover.hoveredMemberID.reset();
        if (c.hoverLift) {
            controller().hover.hoveredMemberID = front.id;
            controller().hover.hoveredMemberAppliedLift = *c.hoverLift;
        }
        // The probe lists no windows in this test, so the order raises no issue and the frames
        // alone decide.
        EXPECT_EQ(controller().stackHealth().detectStackHealthIssues(*stack),
                  c.drifted ? StackHealthIssues{StackHealthIssues::frameDrift}
                            : StackHealthIssues{})
            << c.dx << "," << c.dy;
    }

    // Passing motion is left alone.
    stack->inFlightAnimations = 1;
    EXPECT_TRUE(controller().stackHealth().detectStackHealthIssues(*stack).isEmpty());
}

TEST_F(StackHealthTest, APressPutsADriftedWindowBackAndLogsWhatItRepaired)
{
    NoteStack *stack = startWithStack({front, middle});
    // A healthy stack lets the press go on and writes no log line; this is the baseline for the
    // repair below.
    EXPECT_TRUE(controller().stackHealth().repairStackHealthBeforePress(stack, Qt::LeftButton));
    EXPECT_TRUE(healthLines().isEmpty());

    const Rect laidOut = controller().layout().value(middle.id);
    // Moved without the stack hearing of it, so the layout keeps the old frame and the window is 5
    // points off, beyond the 1.5 limit.
    moveWindowUnheard(middle.id, laidOut.offsetBy(5, 0));

    EXPECT_TRUE(controller().stackHealth().repairStackHealthBeforePress(stack, Qt::LeftButton));
    EXPECT_EQ(desktop->window(middle.id)->frame(), laidOut);
    EXPECT_EQ(healthLines(), QStringList{QStringLiteral("Stack health repaired before press: "
                                                        "frame-drift members=2 compressed=0 "
                                                        "dissolved=0")});
    // The repair forgot the last pass, so the pass after it ran and left its own.
    EXPECT_TRUE(stack->ordering.lastZOrderPassSignature);
}

TEST_F(StackHealthTest, AWholePileMovedByOneOffsetKeepsItsPlace)
{
    NoteStack *stack = startWithStack({front, middle});
    const QHash<QUuid, Rect> before = controller().layout();
    for (const QUuid &member : stack->orderedNoteIDs)
        moveWindowUnheard(member, before.value(member).offsetBy(40, 0));

    // Both members moved by the same 40 points, so the layout follows the windows. Drift of a
    // single member goes the other way: there the window is put back.
    controller().memberMoves().processMovedMembers(*stack);

    for (const QUuid &member : stack->orderedNoteIDs) {
        EXPECT_EQ(controller().layout().value(member), before.value(member).offsetBy(40, 0));
        EXPECT_EQ(desktop->window(member)->frame(), before.value(member).offsetBy(40, 0));
    }
}

TEST_F(StackHealthTest, AMemberWhoseWindowClosedLeavesTheStackAndStaysListedAsClosed)
{
    NoteStack *stack = startWithStack({front, middle, back});
    StackPersistenceFile::Entry saved = savedEntry(stack->orderedNoteIDs);
    // The saved entry must carry the live stack's id, or the repair could not match the two and
    // record the closed member.
    saved.id = stack->id;
    controller().savedStacks.setEntries({saved});
    closeWindow(middle.id);

    EXPECT_TRUE(controller().stackHealth().repairStackHealthBeforePress(stack, Qt::LeftButton));

    // Two members remain, which is enough for a stack, so it lives on in its old order.
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{front.id, back.id}));
    EXPECT_FALSE(controller().layout().contains(middle.id));
    EXPECT_EQ(controller().savedStacks.entries().first().closedMemberIDs, QList<QUuid>{middle.id});
    // The changed membership is asked to be saved at once, and just one time for the whole repair.
    EXPECT_EQ(controller().persistence.immediateSaveRequests, 1);
    EXPECT_EQ(healthLines(), QStringList{QStringLiteral("Stack health repaired before press: "
                                                        "dead-member members=2 compressed=0 "
                                                        "dissolved=0")});
}

TEST_F(StackHealthTest, ARepairThatDissolvesTheStackDropsThePress)
{
    NoteStack *stack = startWithStack({front, middle});
    // Closing one of two members leaves a single note, too few for a stack, so the repair
    // dissolves it.
    closeWindow(middle.id);

    // The press on the remaining member goes no further.
    EXPECT_EQ(controller().stackDrag().pressTitleStrip(front.id), StackTitleStripPress::Held);

    // The stack may be gone by now, so its pointer is handed to isLive and not read through.
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_EQ(controller().stackHolding(front.id), nullptr);
    EXPECT_EQ(healthLines(), QStringList{QStringLiteral("Stack health repaired before press: "
                                                        "dead-member members=0 compressed=0 "
                                                        "dissolved=1")});
    // Once it is no stack member the note takes presses alone.
    EXPECT_EQ(controller().stackDrag().pressTitleStrip(front.id), StackTitleStripPress::Window);
}

TEST_F(StackHealthTest, ThePileMustRunFrontToBackInMemberOrderOnScreen)
{
    NoteStack *stack = startWithStack({front, middle, back});
    listOnScreen({front.id, middle.id, back.id});
    EXPECT_TRUE(controller().stackHealth().detectStackHealthIssues(*stack).isEmpty());

    listOnScreen({middle.id, front.id, back.id});
    EXPECT_EQ(controller().stackHealth().detectStackHealthIssues(*stack),
              StackHealthIssues{StackHealthIssues::zOrder});

    // A peeked-out member lies in front of the pile.
    stack->peekedOutIDs = {back.id};
    listOnScreen({front.id, back.id, middle.id});
    EXPECT_EQ(controller().stackHealth().detectStackHealthIssues(*stack),
              StackHealthIssues{StackHealthIssues::zOrder});
    listOnScreen({back.id, front.id, middle.id});
    EXPECT_TRUE(controller().stackHealth().detectStackHealthIssues(*stack).isEmpty());

    // Where the window system cannot tell, the order is not judged.
    probe.available = false;
    // This order is wrong for the pile and lacks a member, so the empty result must come from the
    // probe being unavailable.
    listOnScreen({middle.id, front.id});
    stack->peekedOutIDs.clear();
    EXPECT_TRUE(controller().stackHealth().detectStackHealthIssues(*stack).isEmpty());
}

TEST_F(StackHealthTest, FaultsFoundTogetherAreAllReported)
{
    NoteStack *stack = startWithStack({front, middle, back});
    QHash<QUuid, Rect> layout = controller().layout();
    // A shift of 3 points, enough to count as drift.
    layout.insert(front.id, layout.value(front.id).offsetBy(3, 0));
    controller().setLayout(layout);
    // Listed before the middle window closes, since its helper reads live windows. The remaining
    // two stand in reverse order.
    listOnScreen({back.id, front.id});
    closeWindow(middle.id);

    const StackHealthIssues issues = controller().stackHealth().detectStackHealthIssues(*stack);
    // 44 is 4 + 8 + 32: three separate bits, one for each fault named in the description.
    EXPECT_EQ(issues.rawValue, 44);
    EXPECT_EQ(issues.description(), QStringLiteral("dead-member,frame-drift,z-order"));
}

TEST_F(StackHealthTest, OverdueHoverLiftsAreFinishedBeforeThePress)
{
    NoteStack *stack = startWithStack({front, middle});
    const Rect laidOut = controller().layout().value(middle.id);
    // The window is left standing 6 points above its place, as if a hover lift had stopped
    // halfway; the flight entered next is to end at the laid-out frame.
    desktop->window(middle.id)->setFrame(laidOut.offsetBy(0, 6));
    controller().hover.memberHoverFrameFlights.insert(
        middle.id, {middle.id, stack->id, laidOut.offsetBy(0, 6), laidOut, 0, 0.2});
    stack->hover.memberLiftInFlight = 2;
    // Two of the three running animations are the lifts. Finishing them takes 2 off this count as
    // well, so 3 - 2 = 1 remains for the animation that has nothing to do with hovering.
    stack->inFlightAnimations = 3;

    // The overdue lift is mended although animations are counted as running, which otherwise keeps
    // detection quiet. Without this a lift that never finished would block repairs for good.
    EXPECT_TRUE(controller().stackHealth().repairStackHealthBeforePress(stack, std::nullopt));

    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    EXPECT_EQ(desktop->window(middle.id)->frame(), laidOut);
    EXPECT_EQ(stack->hover.memberLiftInFlight, 0);
    EXPECT_EQ(stack->inFlightAnimations, 1);
    EXPECT_EQ(healthLines().size(), 1);
    EXPECT_TRUE(healthLines().first().contains(u"overdue-lift"));
}

TEST_F(StackHealthTest, APileOnAnotherDesktopIsNotJudged)
{
    NoteStack *stack = startWithStack({front, middle, back});
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        bool onActiveSpace;
    };
    // The pile counts as here when it is not collapsed, has a shown member, and all shown members
    // that aren't peeked out are on this desktop or on every desktop. Hidden and peeked-out
    // members have no say.
    const QList<Case> cases = {
        {"all here", [] {}, true},
        {"one member elsewhere", [&] { sendToOtherDesktop(back.id); }, false},
        {"elsewhere but on every desktop",
         [&] {
             sendToOtherDesktop(back.id);
             desktop->window(back.id)->updateCollectionBehavior(
                 CollectionBehavior::canJoinAllSpaces, 0);
         },
         true},
        {"the member elsewhere peeks out",
         [&] {
             sendToOtherDesktop(back.id);
             stack->peekedOutIDs = {back.id};
         },
         true},
        {"the member elsewhere is hidden",
         [&] {
             sendToOtherDesktop(back.id);
             desktop->window(back.id)->hide();
         },
         true},
        {"collapsed", [&] { stack->isCollapsed = true; }, false},
        {"no member shown",
         [&] {
             for (const QUuid &member : stack->orderedNoteIDs)
                 desktop->window(member)->hide();
         },
         false},
    };
    for (const Case &c : cases) {
        // Everything a case may change is put back first, including hidden windows and the
        // behaviour of joining all desktops; otherwise one case would decide the next.
        desktops.elsewhere.clear();
        stack->peekedOutIDs.clear();
        stack->isCollapsed = false;
        for (const QUuid &member : stack->orderedNoteIDs) {
            desktop->window(member)->show();
            desktop->window(member)->updateCollectionBehavior(0,
                                                              CollectionBehavior::canJoinAllSpaces);
        }
        c.arrange();
        EXPECT_EQ(controller().stackHealth().isPileOnActiveSpace(*stack), c.onActiveSpace)
            << c.name;
    }

    // A drifted pile partly on another desktop is left as it is.
    desktops.elsewhere.clear();
    stack->isCollapsed = false;
    stack->peekedOutIDs.clear();
    // The last case hid all the windows, and a pile with no shown member would not be judged at
    // all.
    for (const QUuid &member : stack->orderedNoteIDs)
        desktop->window(member)->show();
    const Rect laidOut = controller().layout().value(middle.id);
    moveWindowUnheard(middle.id, laidOut.offsetBy(5, 0));
    sendToOtherDesktop(back.id);
    EXPECT_TRUE(controller().stackHealth().detectStackHealthIssues(*stack).isEmpty());
    // The same drift is reported once all members are back, so the earlier silence came from the
    // desktop and not from the frames.
    desktops.elsewhere.clear();
    EXPECT_EQ(controller().stackHealth().detectStackHealthIssues(*stack),
              StackHealthIssues{StackHealthIssues::frameDrift});
}

TEST_F(StackHealthTest, APressOnABuriedMemberWindowRepairsItsStackFirst)
{
    const NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});
    NoteStack *stack = startWithStack({front, middle}, {loose});
    ASSERT_TRUE(desktop->window(loose.id));
    const Rect laidOut = controller().layout().value(middle.id);
    // The member is off by 5 points before either click, so the first click can show that it
    // leaves the stack alone.
    moveWindowUnheard(middle.id, laidOut.offsetBy(5, 0));

    // A note in no stack mends nothing.
    clickWindow(loose.id);
    EXPECT_EQ(desktop->window(middle.id)->frame(), laidOut.offsetBy(5, 0));
    EXPECT_TRUE(healthLines().isEmpty());

    // No title strip is involved: a click in the middle of a member's window is enough to start
    // the repair.
    clickWindow(middle.id);
    EXPECT_EQ(desktop->window(middle.id)->frame(), laidOut);
    EXPECT_EQ(healthLines(), QStringList{QStringLiteral("Stack health repaired before press: "
                                                        "frame-drift members=2 compressed=0 "
                                                        "dissolved=0")});
    EXPECT_TRUE(controller().isLive(stack));
}

TEST_F(StackHealthTest, ACatcherStripAwayFromItsBandIsFoundAndPutBack)
{
    NoteStack *stack = startWithStack({front, middle, back});
    listOnScreen({front.id, middle.id, back.id});
    // The strips have to be laid out before one can be displaced; the panel for the middle note is
    // then looked up by its id.
    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    QWidget *strip = stack->chrome.memberStripPanels.value(middle.id).data();
    ASSERT_TRUE(strip && strip->isVisible());
    // Catchers have a detection of their own, apart from the one for frames and order. The check
    // asks for this one issue, so other catcher issues would not fail it.
    EXPECT_FALSE(controller().stackHealth().detectCatcherIssues(*stack).contains(
        StackHealthIssues::catcherDrift));

    const QRect placed = strip->geometry();
    // Moves the strip alone, 3 points sideways; its member's window and the layout stay as they
    // were.
    strip->move(placed.topLeft() + QPoint(3, 0));
    const StackHealthIssues issues = controller().stackHealth().detectCatcherIssues(*stack);
    ASSERT_TRUE(issues.contains(StackHealthIssues::catcherDrift));
    // The found issues are passed on to the repair, and the strip must return to exactly the
    // geometry it had.
    controller().stackHealth().repairStackHealth(issues, *stack);
    EXPECT_EQ(strip->geometry(), placed);
}
