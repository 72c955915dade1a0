/*
 * Brings a whole stack back into view, either at once or as a timed run of fades, taking over a
 * hide that may still be under way. showWholeStack sorts the members into the pile (reveal) and
 * those beside it (out), readies their windows at alpha 0, checks that they may be ordered, and
 * only then records the new transition and raises them. The stack's peek record is the shared
 * state: delayed steps carry the generation they were scheduled under and do nothing once the
 * record has moved on. Steps before the ordering check must therefore be reversible, which is what
 * restoreReadiedMembers is for.
 */
#include "stacks/peek/PeekController.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/WholeStackRevealPlan.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// A window above this alpha is fully shown.
constexpr double fullyShownMemberAlpha = 0.99;

} // namespace

void PeekController::showWholeStack(NoteStack &stack, bool immediate)
{
    StackWindowServices &services = windows();
    // A copy of the record as the last transition left it. Both the partition and the takeover
    // test further down need the old values, and the record is rewritten in between.
    const WholeStackPeekState prior = m_wholeStackPeek.value(stack.id);
    QSet<QUuid> live;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (services.store().noteExists(noteID))
            live.insert(noteID);
    }
    // Members with a peeked-out frame but no place in the layout. The partition gets them as
    // candidates for standing beside the pile even where peekedOutIDs does not list them.
    QSet<QUuid> stray;
    for (auto frame = stack.peekedOutFrames.cbegin(); frame != stack.peekedOutFrames.cend();
         ++frame) {
        if (!m_stacks.layout().contains(frame.key()))
            stray.insert(frame.key());
    }
    const WholeStackRevealPlan::Partition partition =
        WholeStackRevealPlan::partitionWholeStackMembers(
            stack.orderedNoteIDs, bottomEdgeOrder(stack), stack.peekedOutIDs, prior.noteIDs,
            prior.editNoteIDs, stray, live);
    if (partition.reveal.isEmpty() && partition.out.isEmpty())
        return;
    adoptStrayPeekedMembers(stack, partition.out);

    const QList<QUuid> members = partition.all();
    // Gathered anew at each call, because readyMembersForShow makes windows for members that had
    // none: the second check must cover those too.
    const auto windowsOfMembers = [&] {
        QList<QWidget *> found;
        for (const QUuid &noteID : members) {
            if (QWidget *window = services.noteWindowWidget(noteID))
                found.append(window);
        }
        return found;
    };
    // A sheet or a foreign child on the stack: the check has asked for a later retry.
    if (!StackWindowOrderingPolicy::foreignPresentationBlock(m_stacks.stackZOrder(),
                                                             windowsOfMembers(), {&stack}))
        return;
    m_stacks.springDock().showPinnedSpringMember(SpringMemberRef::stack(stack));
    // Measured before the members are readied, which makes missing windows and clears others. When
    // true, the stack is not held still and no covers are raised, as there is nothing to reveal.
    const bool allShown = allMembersFullyShown(members);
    if (!m_wholeStackPeek.contains(stack.id))
        changeWholeStackPeek([&](WholeStackPeeks &peeks) { peeks.insert(stack.id, {}); });
    // Taken before readying adds to the set, so that a show turned down removes only its own
    // additions.
    const QSet<QUuid> fadedBefore = m_wholeStackPeek.value(stack.id).noteIDs;
    const QHash<QUuid, double> readied = readyMembersForShow(stack, members, partition.out);

    const WholeStackRevealPlan::Timeline timeline =
        WholeStackRevealPlan::revealTimeline(partition.reveal.size(), partition.out.size());
    if (!immediate && !allShown)
        holdStackStillForReveal(stack, timeline.total);

    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(windowsOfMembers());
    if (!verdict.isAllowed()) {
        // Retried once a sheet or foreign child has gone; a window gone from the program stays
        // gone. Either way nothing was shown: the windows readied for it go back as they were.
        restoreReadiedMembers(stack.id, readied, fadedBefore);
        if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred)
            m_stacks.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return;
    }
    const bool takesOverHide = prior.isPeekedOut;
    quint64 generation = 0;
    // Raising the generation and clearing isPeekedOut cuts off the hide. If it ran as generation
    // 4, the record now says 5, and its remaining fades and its finish, which ask for 4 and peeked
    // out, find no match. The immediate show needs this as much as the timed one.
    changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        WholeStackPeekState &peek = peeks[stack.id];
        peek.isPeekedOut = false;
        generation = ++peek.transitionGeneration;
    });
    if (takesOverHide)
        dropTakenOverHideCovers(stack);

    // The pile from its back up, then the members beside it; none takes the keyboard.
    for (auto member = partition.reveal.crbegin(); member != partition.reveal.crend(); ++member)
        services.raiseNoteWindowInTransaction(*member, false);
    for (const QUuid &noteID : partition.out)
        services.raiseNoteWindowInTransaction(noteID, false);
    m_stacks.stackZOrder().applyStackZOrder(stack, false, false);
    // The front note is reported as shown after all the raising, so it is the last one the window
    // services hear of. The immediate show only reports it, without activating its window.
    if (!partition.reveal.isEmpty() && services.hasNoteWindow(partition.reveal.constFirst())) {
        const QUuid front = partition.reveal.constFirst();
        if (immediate)
            peekWindows().noteDidShow(front);
        else
            peekWindows().activateNoteWindowAsShown(front, false);
    }
    raiseRevealedChrome(stack, allShown);

    if (immediate)
        finishWholeStackShowAtOnce(stack.id, members);
    else
        runRevealTimeline(stack, partition.reveal, partition.out, generation, allShown, timeline);
}

// A member without a window or with a hidden one counts as not shown, so a single missing window
// is enough for the full reveal with covers. An empty list gives true; showWholeStack returns
// before asking when there are no members.
bool PeekController::allMembersFullyShown(const QList<QUuid> &noteIDs) const
{
    return std::ranges::all_of(noteIDs, [this](const QUuid &noteID) {
        const QWidget *window = windows().noteWindowWidget(noteID);
        return window && window->isVisible() && window->windowOpacity() > fullyShownMemberAlpha;
    });
}

void PeekController::adoptStrayPeekedMembers(NoteStack &stack, const QList<QUuid> &out)
{
    QList<QUuid> adopted;
    for (const QUuid &noteID : out) {
        if (!stack.peekedOutIDs.contains(noteID))
            adopted.append(noteID);
    }
    // The revision is bumped for the newly adopted members alone; with none, the stack stays
    // untouched.
    if (adopted.isEmpty())
        return;
    // They stay peeked out beside the pile after the show.
    stack.peekedOutIDs.append(adopted);
    windows().bumpStateRevision(adopted);
}

QHash<QUuid, double> PeekController::readyMembersForShow(NoteStack &stack,
                                                         const QList<QUuid> &members,
                                                         const QList<QUuid> &out)
{
    StackWindowServices &services = windows();
    QHash<QUuid, double> readied;
    for (const QUuid &noteID : members) {
        // A member whose note is gone gets no window; later steps skip it.
        if (!services.store().noteExists(noteID))
            continue;
        if (services.hasNoteWindow(noteID))
            services.pullNoteWindowToActiveDesktop(noteID, {});
        else if (!peekWindows().makeHiddenNoteWindow(noteID))
            continue;
        // Placed before the test for showing, so a member beside the pile goes to its stored frame
        // even if it is in view already. Members of the pile are not moved here.
        if (const auto frame = stack.peekedOutFrames.constFind(noteID);
            out.contains(noteID) && frame != stack.peekedOutFrames.cend())
            services.placeNoteWindow(noteID, *frame);
        QWidget *window = services.noteWindowWidget(noteID);
        if (!window || isWindowShowing(window))
            continue;
        // The opacity must be read before it is cleared, as it is what restoreReadiedMembers puts
        // back. Windows already showing are skipped and keep their alpha, so the map holds just
        // those this show cleared.
        readied.insert(noteID, window->windowOpacity());
        services.setWindowAlpha(*window, 0);
    }
    // Entered in the record because runRevealTimeline picks the members to cover from this set.
    if (!readied.isEmpty()) {
        changeWholeStackPeek([&](WholeStackPeeks &peeks) {
            QSet<QUuid> &faded = peeks[stack.id].noteIDs;
            for (auto member = readied.cbegin(); member != readied.cend(); ++member)
                faded.insert(member.key());
        });
    }
    return readied;
}

void PeekController::restoreReadiedMembers(const QUuid &stackID,
                                           const QHash<QUuid, double> &readied,
                                           const QSet<QUuid> &fadedBefore)
{
    for (auto member = readied.cbegin(); member != readied.cend(); ++member) {
        // A window out of sight waits at full alpha for its next showing.
        if (QWidget *window = windows().noteWindowWidget(member.key()))
            windows().setWindowAlpha(*window, window->isVisible() ? member.value() : 1);
    }
    changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        QSet<QUuid> &faded = peeks[stackID].noteIDs;
        for (auto member = readied.cbegin(); member != readied.cend(); ++member) {
            // With A in the set before and A and B readied, only B is taken out; A was waiting for
            // its fade from an earlier transition and stays listed.
            if (!fadedBefore.contains(member.key()))
                faded.remove(member.key());
        }
    });
}

void PeekController::holdStackStillForReveal(NoteStack &stack, double seconds)
{
    // Reconcile work already queued is cancelled and new work is kept off until the given time, so
    // neither rearranges the windows in mid-fade. The later limit wins: at time 10 a hold of 0.5
    // seconds leaves an existing limit of 12 alone. A second call is thus harmless and can only
    // extend the hold.
    stack.ordering.systemReconcileWork.cancel();
    stack.ordering.systemReconcileWork = {};
    stack.ordering.reconcileSuppressedUntil =
        std::max(stack.ordering.reconcileSuppressedUntil, m_stacks.mediaTime() + seconds);
    m_stacks.pileHover().suppressMemberHover(stack, seconds);
}

void PeekController::raiseRevealedChrome(NoteStack &stack, bool allShown)
{
    // The bar stays clear while the members fade in, until the pointer asks for it.
    const bool heldForGlow = stack.chrome.barRevealHeldForGlow;
    // The flag is up just for the refresh, which reads it while bringing up the chrome, and then
    // goes back to what it was, so a hold set elsewhere survives.
    stack.chrome.barRevealHeldForGlow = true;
    m_stacks.stackChrome().refreshStackChrome(stack, 0, true);
    stack.chrome.barRevealHeldForGlow = heldForGlow;
    if (QWidget *bar = stack.chrome.stackBarPanel; bar && !allShown)
        windows().setWindowAlpha(*bar, 0);
}

void PeekController::finishWholeStackShowAtOnce(const QUuid &stackID, const QList<QUuid> &members)
{
    for (const QUuid &noteID : members) {
        if (QWidget *window = windows().noteWindowWidget(noteID)) {
            // A fade of the hide still under way would take it down again.
            stopFade(*window);
            windows().setWindowAlpha(*window, 1);
        }
    }
    // Only the member lists are emptied. The record itself stays with its generation, so the next
    // hide counts on from it and no old delayed step can match again.
    changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        WholeStackPeekState &peek = peeks[stackID];
        peek.noteIDs.clear();
        peek.editNoteIDs.clear();
    });
}

void PeekController::dropTakenOverHideCovers(const NoteStack &stack)
{
    // Any drop still pending for an older cover generation finds it stale.
    m_stacks.memberChrome().nextContentCoverGeneration(stack.id);
    const QList<QUuid> members =
        uuidsUniquedPreservingOrder(stack.orderedNoteIDs + stack.peekedOutIDs);
    for (const QUuid &noteID : members)
        windows().hideNoteContentCover(noteID);
}

void PeekController::runRevealTimeline(NoteStack &stack, const QList<QUuid> &reveal,
                                       const QList<QUuid> &out, quint64 generation, bool allShown,
                                       const WholeStackRevealPlan::Timeline &timeline)
{
    const QPointer<PeekController> self(this);
    const QUuid stackID = stack.id;
    if (!allShown) {
        // Buried members show flat paper until their fades have landed; column heads and the
        // members beside the pile keep their content.
        const QSet<QUuid> heads = m_stacks.stackStrips().columnHeadMemberIDs(stack);
        // value() returns a copy, which this reference keeps alive to the end of the block.
        const QSet<QUuid> &faded = m_wholeStackPeek.value(stackID).noteIDs;
        QList<QUuid> covered;
        for (const QUuid &noteID : stack.orderedNoteIDs) {
            // With A, B and C all faded, A a column head and C beside the pile, only B is covered.
            // A member that was showing already is not in the set and keeps its content in view.
            if (faded.contains(noteID) && !heads.contains(noteID) && !out.contains(noteID))
                covered.append(noteID);
        }
        const qint64 coverGeneration = m_stacks.memberChrome().nextContentCoverGeneration(stackID);
        for (const QUuid &noteID : std::as_const(covered))
            windows().showNoteContentCover(noteID);
        afterDelay(timeline.coversDroppedAt, [self, stackID, generation, coverGeneration,
                                              covered] {
            dropRevealCovers(self, stackID, generation, coverGeneration, covered);
        });
        // Held again from now: readying and raising the windows took time since the first hold,
        // and the fades are timed from here.
        holdStackStillForReveal(stack, timeline.total);
    }
    // Delays are matched to members by position, so each list needs at least as many delays as
    // ids. The steps take the stack by id and not by reference, as it may be gone when they run.
    const auto fadeAfter = [&](const QList<QUuid> &ids, const QList<double> &delays) {
        for (qsizetype index = 0; index < ids.size(); ++index) {
            afterDelay(delays.at(index), [self, stackID, generation, noteID = ids.at(index)] {
                fadeInRevealedMember(self, stackID, generation, noteID);
            });
        }
    };
    fadeAfter(reveal, timeline.revealDelays);
    fadeAfter(out, timeline.outDelays);
    afterDelay(timeline.total, [self, stackID, generation] {
        finishWholeStackShow(self, stackID, generation);
    });
}

void PeekController::fadeInRevealedMember(const QPointer<PeekController> &controller,
                                          const QUuid &stackID, quint64 generation,
                                          const QUuid &noteID)
{
    // Asks for a record that is not peeked out, the counterpart of the hide's steps: a hide begun
    // during the reveal stops the members that have not started to fade in yet.
    if (!controller || !controller->wholeStackTransition(stackID, generation, false))
        return;
    if (QWidget *window = controller->windows().noteWindowWidget(noteID))
        controller->fadeWindow(*window, PeekFade::in());
}

void PeekController::dropRevealCovers(const QPointer<PeekController> &controller,
                                      const QUuid &stackID, quint64 generation,
                                      qint64 coverGeneration, const QList<QUuid> &covered)
{
    if (!controller || !controller->wholeStackTransition(stackID, generation, false))
        return;
    // A later transition of the stack owns the covers now.
    const QHash<QUuid, qint64> &coverGenerations =
        controller->m_stacks.memberChrome().contentCoverGen;
    // Two counters are checked because covers can be renewed without a new transition of the
    // stack. A missing entry counts as stale too, and the covers are then left to whoever raised
    // them.
    if (const auto current = coverGenerations.constFind(stackID);
        current == coverGenerations.cend() || *current != coverGeneration)
        return;
    for (const QUuid &noteID : covered)
        controller->windows().hideNoteContentCover(noteID);
}

void PeekController::finishWholeStackShow(const QPointer<PeekController> &controller,
                                          const QUuid &stackID, quint64 generation)
{
    if (!controller || !controller->wholeStackTransition(stackID, generation, false))
        return;
    // With the reveal over, no member is waiting for a fade. Left in the lists, they would reach
    // the next show's partition as if still faded out.
    controller->changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        WholeStackPeekState &peek = peeks[stackID];
        peek.noteIDs.clear();
        peek.editNoteIDs.clear();
    });
}
