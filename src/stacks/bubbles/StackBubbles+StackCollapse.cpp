/*
 * Folds an open stack into its bubble through a chain of timed steps. The collapse is marked on
 * the stack before anything is animated, and the mark comes with a new transition number. The
 * bubble is then placed and docked, and two fades follow, the second started by the end of the
 * first. Each delayed step holds weak pointers and compares that number, so a later transition or
 * a destroyed stack stops it. The windows are ordered out, the chrome is removed and the caller's
 * completion runs at the end of the chain, or at once without animation.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/BubbleWindowFade.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// A stack folds into its round bubble: the bubble docks in the Spring, the chrome goes and the
// tucked members fade out, the buried ones first, then the front one.

namespace {

constexpr double arrivalSeconds = 0.38;
// The length of one fade. Two run in a row, 0.36 seconds together, and `coverSeconds` has that sum
// written out, so the two values must change together.
constexpr double fadeSeconds = 0.18;
// The buried members' covers outlast both fades.
constexpr double coverSeconds = 0.36 + 0.1;
constexpr Point fallbackOrigin{200, 200};

// Where the collapsing stack's bubble stands, and the candidate it was made valid from.
struct ChosenOrigin
{
    Point origin;
    // Kept beside the final origin because it still tells which display the bubble came from after
    // validation has moved it.
    Point candidate;
};

} // namespace

// The bubble's place: the Spring's anchor while there is a Spring, else the remembered origin
// while it is free, else a free slot on the stack's screen; always on a screen.
static ChosenOrigin chooseCollapsedBubbleOrigin(StackBubbles &stacks, NoteStack &stack,
                                                const std::optional<ScreenInfo> &stackScreen)
{
    const ScreenLayout layout = stacks.bubbleScreenLayout();
    const std::optional<Point> remembered = usableRememberedOrigin(stack.bubbleOrigin);
    const SpringController *spring = stacks.room.registry.springStateIfMade();
    const bool hasSpring = spring && spring->exists();
    bool springFolded = false;
    std::optional<Point> candidate;
    if (hasSpring) {
        // Beside a Spring that is collapsed or snoozed, the slot tests further down are skipped
        // and the bubble keeps the valid point even if another bubble stands there.
        springFolded = spring->isCollapsed || stacks.room.registry.springReveal().isSpringSnoozed();
        // The Spring follows the stack only when the stack is a newcomer; folding a member does
        // not drag the Spring to another display.
        if (!stacks.room.registry.springDock().isSpringMember(SpringMemberRef::stack(stack)) &&
            stackScreen)
            stacks.room.registry.springDock().moveSpringToScreen(*stackScreen, false);
        // The controller is asked for again after the move, so the origin read is that of the
        // panel where it now stands. Without a panel the candidate stays empty and a free slot is
        // used.
        if (const SpringController *moved = stacks.room.registry.springStateIfMade();
            moved && moved->panel)
            candidate = moved->panel->origin();
    } else if (remembered) {
        // The slot is tested on the display holding the remembered point, or on the stack's
        // display if none does. With neither, no test is possible and the point is taken as it is.
        const std::optional<ScreenInfo> holder = screenContainingBubble(layout, *remembered);
        if (!holder && !stackScreen)
            candidate = remembered;
        else if (stacks.isBubbleSlotFree(holder ? *holder : *stackScreen, *remembered))
            candidate = remembered;
    }
    if (!candidate)
        candidate = stackScreen ? stacks.firstFreeBubbleSlot(*stackScreen) : fallbackOrigin;

    const Point valid = validBubbleOrigin(
        layout, *candidate, stacks.room.windows.store().preferences().fanBubbleCorner);
    Point origin = valid;
    if (!springFolded) {
        std::optional<ScreenInfo> screen = screenContainingBubble(layout, valid);
        // A point that validation changed gives way to the first free slot on the display it
        // landed on, else on the main or first display. An unchanged point is kept unless the test
        // below finds it occupied.
        if (!(valid == *candidate)) {
            std::optional<ScreenInfo> target = screen ? screen : layout.mainScreen();
            if (!target && !layout.screens.isEmpty())
                target = layout.screens.constFirst();
            if (target)
                origin = stacks.firstFreeBubbleSlot(*target);
        }
        if (!screen)
            screen = stackScreen;
        if (screen && !stacks.isBubbleSlotFree(*screen, origin))
            origin = stacks.firstFreeBubbleSlot(*screen);
    }
    return {origin, *candidate};
}

// Does nothing while the Spring is switched off, for a stack that is not live or for one already
// collapsed. Those early returns, like the one for a full Spring, leave `completion` uncalled.
void StackBubbles::collapseStack(NoteStack &stack, bool animated, std::function<void()> completion)
{
    if (!room.windows.store().preferences().springEnabled || !room.registry.isLive(&stack))
        return;
    // The steps below run later, when the controller or the stack may be gone; these pointers turn
    // null in that case.
    const QPointer<StackBubbles> self(this);
    const QPointer<NoteStack> target(&stack);
    // A false answer means the collapse must not go on now. The closure handed over starts it
    // again from the top, so the tests above are repeated against the state of that moment.
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("collapse"), [self, target, animated, completion] {
                if (self && target)
                    self->collapseStack(*target, animated, completion);
            }))
        return;
    if (!stack.chrome.titleEditorPanel.isNull())
        room.registry.stackTitleEditing().finishTitleEditing(stack);
    if (stack.isCollapsed)
        return;
    room.registry.customSortSession().finishCustomSort(stack, false, false);
    const std::optional<ScreenInfo> stackScreen =
        room.registry.pileGeometry().screenForStack(stack)
            ? room.registry.pileGeometry().screenForStack(stack)
            : room.windows.screens().mainScreen();

    const SpringMemberRef member = SpringMemberRef::stack(stack);
    const SpringController *spring = room.registry.springStateIfMade();
    const bool hasSpring = spring && spring->exists();
    const bool wasSpringMember = hasSpring && room.registry.springDock().isSpringMember(member);
    // Refused before the stack is changed. A stack that is already a member passes at the limit,
    // since folding it adds no bubble.
    if (hasSpring && !wasSpringMember &&
        room.registry.springDock().liveSpringMemberCount() >= springMemberLimit) {
        room.registry.springDock().signalSpringFull();
        return;
    }

    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (room.windows.hasNoteWindow(noteID))
            room.windows.endNoteFloatingObjectEditing(noteID);
    }
    stack.compress.pendingCompressWork.cancel();
    room.registry.peek().cancelWholeStackPeekTransition(stack.id);
    // Members peeked out of the stack are not in this list, so their windows are neither faded nor
    // ordered out.
    const QList<QUuid> visible = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    room.registry.stackDrag().resetStackDragState(stack);
    room.registry.stackDrops().endDropSession();

    // The new number invalidates the callbacks of any earlier transition. `isCollapsed` is set
    // before the bubble is configured further down, so its label already reads as one to expand.
    const quint64 generation = ++stack.presentationTransitionGeneration;
    stack.isCollapsed = true;
    const std::optional<QUuid> firstMember = stack.orderedNoteIDs.isEmpty()
                                                 ? std::nullopt
                                                 : std::optional(stack.orderedNoteIDs.constFirst());
    // A stack the launch brings back collapsed is no news to announce.
    if (room.persistence.hasFinishedInitialRestore)
        room.registry.announceForAccessibility(
            tr("Stack collapsed, %1 notes").arg(stack.orderedNoteIDs.size()),
            firstMember && room.windows.hasNoteWindow(*firstMember) ? firstMember : std::nullopt);
    const ChosenOrigin chosen = chooseCollapsedBubbleOrigin(*this, stack, stackScreen);

    room.registry.stackActionRails().hideActionRail(stack, {.animated = true, .fadeOnly = true});
    // The bar fades with the members; the strips go at once.
    const QPointer<QWidget> bar = stack.chrome.stackBarPanel.data();
    ChromePanelUpkeep::hideStrips(stack.chrome);

    // Without animation, or with reduced motion, the stack goes straight to its end state and the
    // bubble's arrival time is 0.
    const bool immediate = !animated || room.flights.reduceMotion();
    const double arrival = immediate ? 0 : arrivalSeconds;
    if (!stack.bubblePanel) {
        // The origin passed may already have been corrected, in which case the new panel sees no
        // displacement. The candidate is therefore checked as well, or the place on the absent
        // display would be lost.
        makeStackBubblePanel(stack, false, chosen.origin);
        // A remembered place on a display that went away is where the bubble returns to.
        if (stack.bubblePanel && usableRememberedOrigin(stack.bubbleOrigin) &&
            !screenContainingBubble(bubbleScreenLayout(), chosen.candidate))
            room.bubbles.displacedBubbleHomes.insert(stack.bubblePanel.data(), chosen.candidate);
    }
    StackBubblePanel *panel = stack.bubblePanel;
    // Needed for a panel kept from an earlier collapse, which may still carry the old count,
    // colours and label.
    configureStackBubbleView(stack);
    if (panel)
        panel->setAlpha(1);
    // A member takes its old place in the Spring again. A newcomer starts from the chosen origin
    // and docks over the arrival time. With no Spring the panel stays hidden here.
    if (panel && wasSpringMember) {
        room.registry.springDock().redockSpringMemberBubble(member);
    } else if (panel && hasSpring) {
        panel->setOrigin(chosen.origin);
        panel->orderOut();
        room.registry.springDock().dockCollapsedBubbleInSpring(member, arrival);
    } else if (panel) {
        // The Spring's auto-formation gathers it.
        panel->orderOut();
    }

    // The other members fade first, then the front one; members without a window are skipped.
    const std::optional<QUuid> front =
        visible.isEmpty() ? std::nullopt : std::optional(visible.constFirst());
    // The ids serve to order windows out, the pointers to fade them. A window closed during the
    // fade leaves a null pointer behind.
    QList<QUuid> otherIDs;
    QList<QPointer<QWidget>> others;
    QPointer<QWidget> frontWindow;
    // The front is the first member still tucked in, not always the stack's first. With A, B and C
    // in order and A peeked out, B is the front and C fades before it.
    for (const QUuid &noteID : visible) {
        QWidget *window = room.windows.noteWindowWidget(noteID);
        if (!window)
            continue;
        if (noteID == front) {
            frontWindow = window;
        } else {
            otherIDs.append(noteID);
            others.append(window);
        }
    }

    // The completion belongs to this collapse only while it still holds.
    const auto runCompletion = [self, target, generation, completion] {
        if (!completion || !self || !target)
            return;
        // Posted rather than called, so the caller's code runs after the current step has
        // finished. The stack may be expanded before then, which is why its state is tested
        // inside.
        self->room.windows.scheduler().post(self, [self, target, generation, completion] {
            if (self && target && self->room.registry.isLive(target) &&
                target->presentationTransitionGeneration == generation && target->isCollapsed)
                completion();
        });
    };
    // Ordered out at full alpha, so the next show needs no fade of its own.
    const auto orderOut = [self](const QList<QUuid> &noteIDs) {
        // Each window is looked up again by id, since this also runs after a fade, when a window
        // may have closed.
        for (const QUuid &noteID : noteIDs) {
            QWidget *window = self ? self->room.windows.noteWindowWidget(noteID) : nullptr;
            if (!window)
                continue;
            // The order matters: with the alpha restored first, the faded window would be opaque
            // again while still on screen.
            self->room.windows.orderNoteWindowOut(noteID);
            self->room.windows.setWindowAlpha(*window, 1);
        }
    };
    const QList<QUuid> frontIDs = frontWindow ? QList<QUuid>{*front} : QList<QUuid>{};

    // Takes the same closing steps as the end of the second fade, with no covers, timer or fade.
    if (immediate) {
        orderOut(otherIDs);
        orderOut(frontIDs);
        room.registry.stackChrome().removeStackChrome(stack);
        room.registry.scheduleStackPersistence();
        runCompletion();
        room.registry.springDock().scheduleSpringAutoFormation(arrival);
        return;
    }

    // The front member and the column heads keep their content in view; the other members' content
    // is covered while they fade.
    const QSet<QUuid> heads = room.registry.stackStrips().columnHeadMemberIDs(stack);
    QList<QUuid> covered;
    for (const QUuid &noteID : visible) {
        if (noteID != front && !heads.contains(noteID))
            covered.append(noteID);
    }
    // A number of its own for the covers, kept per stack. If it or the transition number has moved
    // on after 0.46 seconds, the timer leaves the covers alone, as they may belong to a newer
    // collapse.
    const qint64 coverGeneration =
        room.registry.memberChrome().nextContentCoverGeneration(stack.id);
    for (const QUuid &noteID : std::as_const(covered))
        room.windows.showNoteContentCover(noteID);
    room.windows.scheduler().schedule(
        Clock::seconds(coverSeconds), this, [self, target, generation, coverGeneration, covered] {
            if (!self || !target || target->presentationTransitionGeneration != generation ||
                self->room.registry.memberChrome().contentCoverGeneration(target->id) !=
                    coverGeneration)
                return;
            for (const QUuid &noteID : covered)
                self->room.windows.hideNoteContentCover(noteID);
        });

    // Also false once the stack is destroyed, so a callback that passes this test may use `target`
    // without a further check.
    const auto current = [target, generation] {
        return target && target->presentationTransitionGeneration == generation;
    };
    // The bar joins a copy of the list, and `others` goes on holding note windows only.
    QList<QPointer<QWidget>> firstFade = others;
    if (bar)
        firstFade.append(bar);
    // The second fade is started from the end of this one, so the front window stays until the
    // others are out.
    BubbleWindowFade::fade(
        room.registry, *this, firstFade, 0, fadeSeconds, QEasingCurve::InQuad, current,
        [self, target, current, others, otherIDs, frontWindow, frontIDs, bar, orderOut,
         runCompletion] {
            if (!self || !current())
                return;
            if (!target->isCollapsed) {
                // Expanded during the fade: everything shows again as it was.
                QList<QPointer<QWidget>> shown = others;
                shown << frontWindow << bar;
                if (StackBubblePanel *bubble = target->bubblePanel)
                    shown.append(bubble);
                for (const QPointer<QWidget> &window : std::as_const(shown)) {
                    if (window)
                        self->room.windows.setWindowAlpha(*window, 1);
                }
                return;
            }
            orderOut(otherIDs);
            BubbleWindowFade::fade(
                self->room.registry, *self, {frontWindow}, 0, fadeSeconds, QEasingCurve::InQuad,
                current, [self, target, current, frontWindow, frontIDs, orderOut, runCompletion] {
                    if (!self || !current())
                        return;
                    // The stack was expanded during the second fade. `orderOut` has already set
                    // the other windows back to full alpha, so only the front one is restored
                    // here.
                    if (!target->isCollapsed) {
                        if (frontWindow)
                            self->room.windows.setWindowAlpha(*frontWindow, 1);
                        return;
                    }
                    orderOut(frontIDs);
                    // The chrome goes after the last fade, since the bar is still needed while the
                    // first one runs.
                    self->room.registry.stackChrome().removeStackChrome(*target);
                    self->room.registry.scheduleStackPersistence();
                    runCompletion();
                });
        });
    // Reached as soon as the first fade has been started, not after it. The 0.38 seconds passed on
    // are a little longer than the two fades together.
    room.registry.springDock().scheduleSpringAutoFormation(arrival);
}

// True means that the note was in a stack and a collapse was asked for. `collapseStack` may still
// decline, for example when the Spring is full.
bool StackBubbles::collapseStackOfNote(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || !room.windows.store().preferences().springEnabled)
        return false;
    collapseStack(*stack, true);
    return true;
}
