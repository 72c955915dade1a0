#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleWindowFade.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/displays/PileDisplayTranslation.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/PeekController.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

constexpr double memberFadeInSeconds = 0.22;
// The others fade in one after another, all of them within this much.
constexpr double fadeStaggerSpan = 0.32;
constexpr double fadeStaggerStep = 0.04;
// A cover comes off a little after its member's fade has ended.
constexpr double coverAfterFadeSeconds = 0.06;
// The text keeps still while its window comes back, and its scrollers stay hidden.
constexpr double textScrollHoldSeconds = memberFadeInSeconds + 0.3;
constexpr double scrollerMuteSeconds = 1.6;

// Deferred steps of one expand act only while it still holds: the controller and stack alive,
// the stack live and expanded, and no newer collapse or expand since.
struct ExpandHold
{
    QPointer<StackBubbles> controller;
    QPointer<NoteStack> stack;
    quint64 generation = 0;

    bool holds() const
    {
        return controller && stack && controller->room.registry.isLive(stack) &&
               !stack->isCollapsed && stack->presentationTransitionGeneration == generation;
    }
    // ...and the member still belongs to this stack.
    bool holdsMember(const QUuid &noteID) const
    {
        return holds() && controller->room.registry.stackHolding(noteID) == stack.data();
    }
    // ...with the window it had then.
    bool holdsWindow(const QUuid &noteID, const QPointer<QWidget> &window) const
    {
        return window && holdsMember(noteID) &&
               controller->room.windows.noteWindowWidget(noteID) == window.data();
    }
};

double fadeStaggerFor(qsizetype others)
{
    return others >= 2 ? std::min(fadeStaggerSpan / double(others - 1), fadeStaggerStep) : 0.0;
}

// The members back on their pile frames, the pile carried to `screen` when it stood on another
// display, or back onto a display when its own went away.
void placeExpandingPile(StackBubbles &controller, const QList<QUuid> &visible,
                        const ScreenInfo *screen)
{
    StackWindowServices &windows = controller.room.windows;
    QHash<QUuid, Rect> layout = controller.room.registry.layout();
    std::optional<Rect> pile;
    for (const QUuid &member : visible) {
        if (const auto frame = layout.constFind(member); frame != layout.cend())
            pile = pile ? pile->united(*frame) : *frame;
    }
    const std::optional<ScreenInfo> fallback = windows.arrangeTargetScreen().or_else(
        [&windows] { return windows.screens().mainScreen(); });
    const Point shift = pile ? PileDisplayTranslation::translation(
                                   *pile, windows.connectedScreens(), screen, fallback)
                             : Point{};
    const bool moves = shift.x != 0 || shift.y != 0;
    QList<QUuid> placed;
    for (const QUuid &member : visible) {
        QWidget *window = windows.noteWindowWidget(member);
        if (!window)
            continue;
        if (NoteFlightWindow *note = FlightWindowFrames::noteWindow(window)) {
            windows.holdNoteTextScrollPosition(member, textScrollHoldSeconds);
            note->muteTextScrollers(scrollerMuteSeconds);
        }
        const auto frame = layout.find(member);
        if (frame == layout.end())
            continue;
        if (moves)
            *frame = frame->offsetBy(shift.x, shift.y);
        windows.placeNoteWindow(member, *frame);
        placed.append(member);
    }
    if (!moves)
        return;
    controller.room.registry.setLayout(std::move(layout));
    // Setting a frame is no move of the user's; the notes keep the pile's new place themselves.
    windows.recordNoteWindowFrames(placed);
}

// The covered members hide their content while they fade in; each cover comes off after its
// member's fade.
void coverFadingMembers(StackBubbles &controller, NoteStack &stack, const QList<QUuid> &others,
                        double stagger)
{
    const QSet<QUuid> heads = controller.room.registry.stackStrips().columnHeadMemberIDs(stack);
    const qint64 coverGeneration =
        controller.room.registry.memberChrome().nextContentCoverGeneration(stack.id);
    const ExpandHold hold{&controller, &stack, stack.presentationTransitionGeneration};
    for (qsizetype index = 0; index < others.size(); ++index) {
        const QUuid member = others.at(index);
        if (heads.contains(member))
            continue;
        controller.room.windows.showNoteContentCover(member);
        const double delay = double(index) * stagger + memberFadeInSeconds + coverAfterFadeSeconds;
        controller.room.windows.scheduler().schedule(
            Clock::seconds(delay), &controller, [hold, member, coverGeneration] {
                if (hold.holdsMember(member) &&
                    hold.controller->room.registry.memberChrome().contentCoverGeneration(
                        hold.stack->id) == coverGeneration)
                    hold.controller->room.windows.hideNoteContentCover(member);
            });
    }
}

// The pile's chrome comes back in place at once; the bar stays clear until the pointer asks
// for it.
void rebuildExpandedChrome(StackBubbles &controller, NoteStack &stack, bool reduceMotion)
{
    NoteStackChromeState &chrome = stack.chrome;
    const bool heldForGlow = chrome.barRevealHeldForGlow;
    if (!reduceMotion)
        chrome.barRevealHeldForGlow = true;
    controller.room.registry.stackChrome().refreshStackChrome(stack, 0, true);
    if (stack.membersGluedToDesktop)
        controller.room.registry.stackWindowSettings().sendGluedMembersBack(&stack);
    chrome.barRevealHeldForGlow = heldForGlow;
    if (QWidget *bar = chrome.stackBarPanel)
        controller.room.windows.setWindowAlpha(*bar, 0);
    controller.room.registry.stackActionRails().hideActionRail(stack, ActionRailHide::atOnce());
    chrome.barRevealGraceUntil = 0;
}

// The first of the others fades in at once, each next one `stagger` later.
void fadeInOtherMembers(StackBubbles &controller, NoteStack &stack, const QList<QUuid> &others,
                        double stagger)
{
    const ExpandHold hold{&controller, &stack, stack.presentationTransitionGeneration};
    for (qsizetype index = 0; index < others.size(); ++index) {
        const QUuid member = others.at(index);
        const QPointer<QWidget> window = controller.room.windows.noteWindowWidget(member);
        if (!window)
            continue;
        const auto isCurrent = [hold, member, window] {
            return hold.holdsWindow(member, window);
        };
        const auto fade = [hold, window, isCurrent] {
            if (isCurrent())
                BubbleWindowFade::fade(hold.controller->room.registry, *hold.controller, {window},
                                       1, memberFadeInSeconds, QEasingCurve::OutQuad, isCurrent,
                                       {});
        };
        if (index == 0)
            fade();
        else
            controller.room.windows.scheduler().schedule(Clock::seconds(double(index) * stagger),
                                                         &controller, fade);
    }
}

} // namespace

bool StackBubbles::expandCollapsedStackHolding(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || !stack->isCollapsed || stack->peekedOutIDs.contains(noteID))
        return false;
    expandStack(*stack, false, true);
    return true;
}

void StackBubbles::expandStack(NoteStack &stack, bool focusFront, bool activateApp,
                               const ScreenInfo *screen)
{
    if (!room.registry.isLive(&stack) || !stack.isCollapsed)
        return;
    const QList<QUuid> visible = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    // A sheet or a foreign child on a member holds the stack in its bubble until it goes.
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(
            room.registry.stackZOrder().memberWindows(stack));
    if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred) {
        room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return;
    }

    const quint64 generation = ++stack.presentationTransitionGeneration;
    stack.isCollapsed = false;
    room.registry.peek().cancelWholeStackPeekTransition(stack.id);
    // A Spring member keeps its bubble in the column.
    if (!room.registry.springDock().isSpringMember(SpringMemberRef::stack(stack))) {
        if (StackBubblePanel *bubble = stack.bubblePanel) {
            stack.bubblePanel.clear();
            dismissBubblePanel(*bubble);
        }
    }
    room.registry.springDock().refreshSpringMembership();
    configureStackBubbleView(stack);
    const std::optional<QUuid> front =
        visible.isEmpty() ? std::nullopt : std::optional(visible.constFirst());
    room.registry.announceForAccessibility(tr("Stack expanded"), front);

    placeExpandingPile(*this, visible, screen);
    if (focusFront && front)
        room.windows.raiseNoteWindowInTransaction(*front, activateApp);

    const bool reduceMotion = room.flights.reduceMotion();
    const QList<QUuid> others = visible.mid(1);
    const double stagger = fadeStaggerFor(others.size());
    if (!reduceMotion && front) {
        coverFadingMembers(*this, stack, others, stagger);
    } else {
        // A cover left by a transition cut short would hide the content for good.
        for (const QUuid &other : others)
            room.windows.hideNoteContentCover(other);
    }

    // Back to front, so that the front member ends on top.
    const ExpandHold hold{this, &stack, generation};
    QList<QUuid> followers;
    for (auto member = visible.crbegin(); member != visible.crend(); ++member) {
        const QUuid noteID = *member;
        QWidget *window = room.windows.noteWindowWidget(noteID);
        if (!window)
            continue;
        room.windows.setWindowAlpha(*window, reduceMotion || noteID == front ? 1 : 0);
        if (focusFront) {
            const bool pulled = room.windows.pullNoteWindowToActiveDesktop(
                noteID, [hold, noteID, held = QPointer<QWidget>(window)] {
                    if (!hold.holdsWindow(noteID, held))
                        return;
                    hold.controller->room.windows.applyWindowLevel(noteID);
                    hold.controller->room.registry.stackWindowSettings().sendGluedMembersBack(
                        hold.stack);
                });
            if (pulled)
                continue;
            room.windows.setNoteWindowFollowsActiveDesktop(noteID, true);
            followers.append(noteID);
        }
        room.windows.raiseNoteWindowInTransaction(noteID, false);
    }
    for (const QUuid &member : visible)
        room.windows.applyWindowLevel(member);
    if (!followers.isEmpty()) {
        room.windows.scheduler().post(this, [self = QPointer<StackBubbles>(this), followers] {
            if (!self)
                return;
            for (const QUuid &member : followers)
                self->room.windows.setNoteWindowFollowsActiveDesktop(member, false);
        });
    }
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
    if (focusFront && activateApp && front && !stack.membersGluedToDesktop)
        room.windows.makeNoteWindowKeyAsShown(*front);

    rebuildExpandedChrome(*this, stack, reduceMotion);
    if (!reduceMotion)
        fadeInOtherMembers(*this, stack, others, stagger);
    room.registry.scheduleStackPersistence();
}
