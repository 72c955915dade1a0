/*
 * Runs the ordering pass over a pile of three notes and checks the window-to-window orders it
 * issues, their sequence and its result: ordered, skipped or deferred. `stacking` records the
 * orders, `names` turns their window handles into readable text, and `probe` supplies the
 * on-screen order the pass sees. Time moves only when a test advances `scheduler`, which is how
 * delayed refreshes and the one-frame repeat limit are reached. An unchanged repeat is skipped, so
 * tests clear lastZOrderPassSignature when they want a second pass at the same moment. Reading the
 * orders also empties the record, so each check covers only what came after the previous one.
 */
#include "FakeWindowStackProbe.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStripPanels.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <algorithm>

using ZOrderPass = StackZOrderPass;

// A pile of three open notes whose window orders are recorded and read back by name.
class StackZOrderPassTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 117, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 134, 300, 400});

    // Installs the fakes while the shell is set up, then opens the windows, then registers the
    // stack. Handles are named only after exposure, since a widget has no windowHandle() before
    // its native window exists. The id list runs front to back, and that is the sequence the pass
    // steps through. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    NoteStack *startWithStack()
    {
        seedNotes({front, middle, back});
        startStacks([this](TestShell &shell) {
            shell.windowOrder.windowStacking = &stacking;
            shell.windowOrder.windowStackProbe = &probe;
        });
        for (const NoteRecord *record : {&front, &middle, &back}) {
            EXPECT_TRUE(noteWindowExposed(record->id));
            lendVirtualDesktops(*desktop->window(record->id), desktops);
            names.insert(desktop->windowWidget(record->id)->windowHandle(), record->text);
        }
        return registeredStack({front.id, middle.id, back.id});
    }

    QWidget &windowOf(const NoteRecord &record) { return *desktop->windowWidget(record.id); }

    // A shown chrome panel of the stack, known by `name` in the orders.
    template<typename Panel>
    std::unique_ptr<Panel> shownPanel(const QString &name,
                                      std::unique_ptr<Panel> panel = std::make_unique<Panel>())
    {
        // The panel has to be shown before it is named, because the name is keyed by its native
        // handle. The caller keeps the returned pointer alive for as long as the stack's chrome
        // refers to the panel.
        panel->resize(40, 12);
        panel->show();
        EXPECT_TRUE(waitUntilExposed(*panel));
        names.insert(panel->windowHandle(), name);
        return panel;
    }

    // The orders since the last call, as "window above|below anchor".
    QStringList takeOrders()
    {
        // A handle nobody named comes out as an empty string, so an unexpected window still shows
        // up as a mismatch in the comparison.
        QStringList orders;
        for (const RecordingWindowStacking::Restack &restack : std::as_const(stacking.restacks))
            orders.append(QStringLiteral("%1 %2 %3")
                              .arg(names.value(restack.window), restack.above ? u"above" : u"below",
                                   names.value(restack.anchor)));
        stacking.restacks.clear();
        return orders;
    }

    // The orders of the notes' own windows since the last call; the pile's strips, which the
    // ordering refresh makes and orders with them, are left out.
    QStringList takeMemberOrders()
    {
        // The strips' orders are removed from the record itself, so a later takeOrders() will not
        // return them either.
        stacking.restacks.removeIf([this](const RecordingWindowStacking::Restack &restack) {
            return std::ranges::none_of(
                QList<const NoteRecord *>{&front, &middle, &back}, [&](const NoteRecord *record) {
                    return restack.window == windowOf(*record).windowHandle();
                });
        });
        return takeOrders();
    }

    // The windows as the window system lists them, front first.
    void listOnScreen(const QList<const NoteRecord *> &frontToBack)
    {
        // Replaces the whole list. A note left out counts as not on screen, whatever its widget's
        // own state.
        probe.topmostFirst.clear();
        for (const NoteRecord *record : frontToBack)
            probe.topmostFirst.append(
                {quint64(windowOf(*record).winId()), StackedWindow::Kind::Own, {}});
    }

    bool becomesKey(QWidget &window)
    {
        // Activation arrives through the event loop, so the result is polled for instead of being
        // read straight after the request.
        window.activateWindow();
        return processEventsUntil(
            [&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    // Each member is placed below its neighbour in front, not below the front note: front, middle,
    // back gives middle below front, then back below middle.
    const QStringList pileOrders{QStringLiteral("middle below front"),
                                 QStringLiteral("back below middle")};
    RecordingWindowStacking stacking;
    FakeWindowStackProbe probe;
    StackTestDesktops desktops;
    QHash<const QWindow *, QString> names;
};

TEST_F(StackZOrderPassTest, ACollapsedStackOrdersNothingAndAnOpenOneStepsItsPileFrontToBack)
{
    // A collapsed stack reports skipped rather than deferred, so no later refresh is expected from
    // it.
    NoteStack *stack = startWithStack();
    stack->isCollapsed = true;
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::skipped);
    EXPECT_TRUE(takeOrders().isEmpty());

    // The collapsed pass kept the members out; expanded, they show again.
    stack->isCollapsed = false;
    for (const NoteRecord *member : {&front, &middle, &back})
        orderWindowFront(member->id);
    takeOrders();
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::ordered);
    EXPECT_EQ(takeOrders(), pileOrders);

    // A hidden member is stepped unless the caller leaves hidden ones out.
    windowOf(middle).hide();
    // Without the reset this pass could count as an unchanged repeat within the same frame and
    // issue nothing.
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), pileOrders);
    stack->ordering.lastZOrderPassSignature.reset();
    // The second argument leaves hidden members out. With middle gone, back is anchored to front,
    // the next member that remains, so the chain has no gap.
    controller().stackZOrder().applyStackZOrder(*stack, true, false);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("back below front")});
}

TEST_F(StackZOrderPassTest, AFlightPutsThePassOffToARefreshWhileAHoverLiftAloneDoesNot)
{
    NoteStack *stack = startWithStack();
    // One running animation puts the pass off, and the deferred pass leaves a refresh behind that
    // needs no further call.
    stack->inFlightAnimations = 1;
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::deferred);
    EXPECT_TRUE(takeOrders().isEmpty());
    stack->inFlightAnimations = 0;
    // The refresh is due 0.12 s after the deferral: nothing has been issued at 0.119 s, and the
    // last 0.001 s brings the pile's orders. The flight is ended first so that the refresh finds
    // nothing in its way.
    scheduler.advanceSeconds(0.119);
    EXPECT_TRUE(takeOrders().isEmpty());
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(takeMemberOrders(), pileOrders);

    // The single flight is accounted for by the single hover lift, 1 against 1, so no other
    // animation is left to wait for and the pass runs at once.
    stack->inFlightAnimations = 1;
    stack->hover.memberLiftInFlight = 1;
    stack->ordering.lastZOrderPassSignature.reset();
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::ordered);
    EXPECT_EQ(takeMemberOrders(), pileOrders);
}

TEST_F(StackZOrderPassTest, AnUnchangedRepeatWithinOneFrameOrdersNothing)
{
    NoteStack *stack = startWithStack();
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::ordered);
    takeOrders();
    // The repeat limit lies between 8 and 9 ms: an identical pass 8 ms after the last one is
    // skipped, while the one 9 ms after the last ordered pass further down goes through.
    scheduler.advanceSeconds(0.008);
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::skipped);
    EXPECT_TRUE(takeOrders().isEmpty());
    // The state changed: the same frame orders again.
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, true),
              ZOrderPass::ordered);
    takeOrders();
    scheduler.advanceSeconds(0.009);
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, true),
              ZOrderPass::ordered);
    EXPECT_EQ(takeOrders(), pileOrders);

    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, true),
              ZOrderPass::skipped);
    // A pending refresh overrides the repeat limit. The same call that was just skipped now orders
    // the full pile, with no time gone by.
    stack->ordering.orderingRefreshPending = true;
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, true),
              ZOrderPass::ordered);
    EXPECT_EQ(takeOrders(), pileOrders);
}

TEST_F(StackZOrderPassTest, TheHandleStripStandsAboveTheFrontOfACompressedPileElseAboveItsBack)
{
    NoteStack *stack = startWithStack();
    const auto handle = shownPanel(QStringLiteral("handle"),
                                   StackStripPanels::makeHandleStrip(controller(), *stack));
    const auto strip = shownPanel(
        QStringLiteral("strip"), StackStripPanels::makeMemberStrip(controller(), *stack, front.id));
    // The chrome holds a plain pointer while the test's unique_ptr owns the panel.
    stack->chrome.handleStripPanel = handle.get();
    struct Case
    {
        bool compressed;
        bool handoff;
        QString anchor;
    };
    // Either a compressed pile or an active decompression handoff is enough to anchor the handle
    // at the front. With neither, the pass gives middle below front, back below middle, then
    // handle above back. The handle comes last because its anchor must have its place first.
    for (const Case &form :
         {Case{true, false, QStringLiteral("front")}, Case{false, true, QStringLiteral("front")},
          Case{false, false, QStringLiteral("back")}}) {
        SCOPED_TRACE(qPrintable(form.anchor));
        stack->isCompressed = form.compressed;
        stack->compress.decompressionCatcherHandoffActive = form.handoff;
        stack->ordering.lastZOrderPassSignature.reset();
        controller().stackZOrder().applyStackZOrder(*stack, false, false);
        EXPECT_EQ(takeOrders(), (pileOrders + QStringList{u"handle above " + form.anchor}));
    }

    // Member strips take the front's level and stand right above it.
    stack->chrome.memberStripPanels.insert(middle.id, strip.get());
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), (pileOrders + QStringList{QStringLiteral("handle above back"),
                                                      QStringLiteral("strip above front")}));
}

TEST_F(StackZOrderPassTest, PeekedMembersStandAboveThePileUnlessAlreadyInFrontOfIt)
{
    NoteStack *stack = startWithStack();
    // A peeked member leaves the pile's chain, which shrinks to middle below front. Back then gets
    // its own order above front, because the screen lists it behind the pile.
    stack->peekedOutIDs = {back.id};
    listOnScreen({&front, &middle, &back});
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), (QStringList{QStringLiteral("middle below front"),
                                         QStringLiteral("back above front")}));

    // Back is now listed ahead of front, so it needs no order. Only the pile's own step remains.
    listOnScreen({&back, &front, &middle});
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("middle below front")});

    // One already in front keeps its place and raises the bar for the next.
    stack->peekedOutIDs = {middle.id, back.id};
    listOnScreen({&middle, &front, &back});
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("back above middle")});

    // Every member peeked: no pile to order.
    stack->peekedOutIDs = {front.id, middle.id, back.id};
    // An empty pile counts as skipped, not deferred, even though peeked members exist.
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::skipped);
    EXPECT_TRUE(takeOrders().isEmpty());
}

TEST_F(StackZOrderPassTest, TheActionRailStandsAboveThePileOrBelowTheFirstPeekedMember)
{
    NoteStack *stack = startWithStack();
    const auto rail = shownPanel<StackActionRailPanel>(QStringLiteral("rail"));
    // With nobody peeked, the rail's anchor is the front of the pile, and its order follows the
    // pile's steps.
    stack->chrome.stackActionRailPanel = rail.get();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), (pileOrders + QStringList{QStringLiteral("rail above front")}));

    // No signature reset is needed: the changed peeked set and screen order are enough for the
    // pass to run again at the same moment. Back is already in front and gets no order, and the
    // rail goes below it, which puts it between the pile and the peeked note.
    stack->peekedOutIDs = {back.id};
    listOnScreen({&back, &front, &middle});
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(), (QStringList{QStringLiteral("middle below front"),
                                         QStringLiteral("rail below back")}));

    // A hidden peeked member, no longer on screen, leaves the rail above the pile.
    windowOf(back).hide();
    listOnScreen({&front, &middle});
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_EQ(takeOrders(),
              (QStringList{QStringLiteral("middle below front"), QStringLiteral("back above front"),
                           QStringLiteral("rail above front")}));
}

TEST_F(StackZOrderPassTest, ABuriedKeyMemberHandsTheKeyboardToTheFrontUnlessKept)
{
    NoteStack *stack = startWithStack();
    // Everything below depends on middle really holding the keyboard, so the test stops here if
    // activation fails.
    ASSERT_TRUE(becomesKey(windowOf(middle)));
    controller().stackZOrder().applyStackZOrder(*stack, false, true);
    // Gives a wrongly requested activation the chance to land. Without this turn of the event loop
    // the check could pass before the focus had moved.
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), windowOf(middle).windowHandle());

    // A stack drag keeps the keyboard as the flag does. (Offscreen activation lands within
    // one turn of the event loop.)
    stack->drag.dragSession = StackDragSession{};
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), windowOf(middle).windowHandle());

    // With neither the drag nor the flag, middle lies buried behind front while holding the
    // keyboard, so the pass activates front. That arrives later, hence the polling.
    stack->drag.dragSession.reset();
    stack->ordering.lastZOrderPassSignature.reset();
    controller().stackZOrder().applyStackZOrder(*stack, false, false);
    EXPECT_TRUE(processEventsUntil(
        [&] { return QGuiApplication::focusWindow() == windowOf(front).windowHandle(); }));
}

TEST_F(StackZOrderPassTest, ASheetHoldsThePassBackUntilItsRefresh)
{
    NoteStack *stack = startWithStack();
    // A sheet over one member is enough to defer the pass for the whole stack.
    const QPointer<QMessageBox> sheet = showSheetOver(windowOf(front));
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              ZOrderPass::deferred);
    EXPECT_TRUE(takeOrders().isEmpty());
    // A deferred pass must not leave itself marked as running.
    EXPECT_FALSE(stack->ordering.zOrderPassActive);
    // The sheet has to be gone before the clock reaches 0.12 s, so that the refresh finds the
    // stack free and can order it.
    closeSheet(sheet);
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(takeMemberOrders(), pileOrders);
}

TEST_F(StackZOrderPassTest, OneStepOrdersOnlyWhatItMayAndTurnsABlockIntoARefresh)
{
    // The last two arguments of orderStackWindow() set the context. A failure flag means the step
    // belongs to a running pass, a stack without a flag means a separate step for that stack, and
    // neither means a lone step.
    NoteStack *stack = startWithStack();
    QWidget &a = windowOf(middle);
    QWidget &b = windowOf(front);
    bool failed = false;
    // A window cannot be ordered against itself, so in all three contexts the call issues nothing.
    controller().stackZOrder().orderStackWindow(a, true, a, nullptr, &failed);
    controller().stackZOrder().orderStackWindow(a, true, a, stack, nullptr);
    controller().stackZOrder().orderStackWindow(a, true, a, nullptr, nullptr);
    EXPECT_TRUE(takeOrders().isEmpty());

    // The window's own front-order hold neither stops the step nor is lost by it.
    setNoteWindowSuppressesOrderFront(*desktop->window(middle.id), true);
    controller().stackZOrder().orderStackWindow(a, false, b, nullptr, &failed);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("middle below front")});
    EXPECT_TRUE(noteWindowSuppressesOrderFront(*desktop->window(middle.id)));
    EXPECT_FALSE(failed);

    // A flight blocks the stack's separate step and leaves retry work pending in its place.
    stack->inFlightAnimations = 1;
    controller().stackZOrder().orderStackWindow(a, false, b, stack, nullptr);
    EXPECT_TRUE(takeOrders().isEmpty());
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    // Lets the retry run and discards its orders, so that the pending check further down can only
    // come from the sheet.
    stack->inFlightAnimations = 0;
    scheduler.advanceSeconds(0.12);
    takeOrders();

    // A sheet holds back a stack's step and a lone one; inside a pass the step orders anyway.
    const QPointer<QMessageBox> sheet = showSheetOver(windowOf(front));
    // Both steps are blocked, but only the first names a stack on which a retry can be scheduled.
    // The lone step is dropped, and the test repeats a lone step once the sheet is closed.
    controller().stackZOrder().orderStackWindow(a, true, b, stack, nullptr);
    controller().stackZOrder().orderStackWindow(a, true, b, nullptr, nullptr);
    EXPECT_TRUE(takeOrders().isEmpty());
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    controller().stackZOrder().orderStackWindow(a, true, b, nullptr, &failed);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("middle above front")});
    closeSheet(sheet);
    controller().stackZOrder().orderStackWindow(a, false, b, nullptr, nullptr);
    EXPECT_EQ(takeOrders(), QStringList{QStringLiteral("middle below front")});

    // A refusal marks the pass.
    stacking.refuses = true;
    controller().stackZOrder().orderStackWindow(a, false, b, nullptr, &failed);
    EXPECT_TRUE(failed);

    // Empty input gives an empty list. From a hidden window, a null pointer and a visible window,
    // only the visible one remains.
    EXPECT_TRUE(StackZOrder::visibleWindowsOf({}).isEmpty());
    a.hide();
    EXPECT_EQ(StackZOrder::visibleWindowsOf({&a, nullptr, &b}), QList<QWidget *>{&b});
}

// The pass's reference window is the candidate furthest front on screen, the earlier one when
// the screen lists none of them; the members it counts are shown and pass its test.
TEST_F(StackZOrderPassTest, TheFrontmostCandidateAndTheShownMembersTheHelpersFind)
{
    startWithStack();
    QWidget *f = &windowOf(front);
    QWidget *m = &windowOf(middle);
    QWidget *b = &windowOf(back);
    const auto number = [](QWidget *window) {
        return quint64(window->winId());
    };
    // The screen order decides, not the candidate order: back comes last among the candidates but
    // first on screen, so it wins.
    EXPECT_EQ(
        controller().stackZOrder().frontmostWindow({f, m, b}, {number(b), number(m), number(f)}),
        b);
    EXPECT_EQ(controller().stackZOrder().frontmostWindow({f, m}, {number(b)}), f)
        << "neither listed";
    EXPECT_EQ(controller().stackZOrder().frontmostWindow({}, {number(f)}), nullptr);

    // Each excluded id fails for its own reason: middle is hidden, back is on another desktop and
    // the fresh id has no window. Only front is left.
    windowOf(middle).hide();
    desktops.elsewhere.insert(windowOf(back).windowHandle());
    const QList<QUuid> shown = controller().stackZOrder().visibleMemberIDs(
        {back.id, front.id, middle.id, QUuid::createUuid()},
        [this](const QUuid &id) { return controller().stackZOrder().windowJoinsActiveSpace(id); });
    EXPECT_EQ(shown, QList<QUuid>{front.id});
}
