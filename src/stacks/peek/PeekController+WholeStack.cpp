#include "stacks/peek/PeekController.h"

#include "model/stacks/StackMemberLists.h"
#include "model/stacks/WholeStackRevealPlan.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackStrips.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>

// A whole stack goes out of sight: its showing members fade out one after the other from the
// highest window down, the rail and bar with them, and the stack is recorded as hidden. Each
// delayed step holds the controller and the stack weakly and does nothing once a newer
// transition has rewritten the stack's record.

namespace {

// With the rail in view on a compressed pile the rail leaves first.
constexpr double wholeStackRailLead = 0.14;
constexpr double wholeStackRailHideSeconds = 0.18;

} // namespace

QList<QUuid> PeekController::wholeStackMemberOrder(const NoteStack &stack,
                                                   QList<QUuid> &extras) const
{
    const QList<QUuid> order = bottomEdgeOrder(stack);
    extras.clear();
    for (const QUuid &peeked : stack.peekedOutIDs) {
        if (!order.contains(peeked) && !extras.contains(peeked))
            extras.append(peeked);
    }
    return order + extras;
}

void PeekController::hideWholeStack(NoteStack &stack, bool force, std::function<void()> completion)
{
    if (stack.isCollapsed)
        return;
    m_stacks.customSortSession().finishCustomSort(stack, false, false);

    QList<QUuid> extras;
    const QList<QUuid> order = wholeStackMemberOrder(stack, extras);
    QList<QUuid> showing;
    for (const QUuid &noteID : order) {
        if (isNoteShowing(noteID, false))
            showing.append(noteID);
    }
    const auto showInstead = [&] {
        if (completion)
            completion();
        else
            showWholeStack(stack, false);
    };
    if (showing.isEmpty()) {
        showInstead();
        return;
    }
    if (isWholeStackPeekedOut(stack) && !completion) {
        showWholeStack(stack, false);
        return;
    }
    // A shortcut pressed from another program brings the stack up rather than taking it away.
    if (!force && !peekWindows().appWasAlreadyActive()) {
        showInstead();
        return;
    }

    // Nothing the user unlocked stays open behind the hidden stack.
    const QPointer<NoteStack> guard(&stack);
    for (const QUuid &noteID : std::as_const(showing)) {
        if (windows().isNoteUnlocked(noteID))
            windows().relockStackedNote(noteID);
    }
    if (!guard || !m_stacks.isLive(guard))
        return;
    // Members a reveal readied at alpha 0 count as out of sight, yet they are mapped and would
    // take clicks: a fade-in begun on one stops here and the hide's end takes them out too.
    QList<QUuid> unseen;
    for (const QUuid &noteID : uuidsUniquedPreservingOrder(stack.orderedNoteIDs + order)) {
        QWidget *window = windows().noteWindowWidget(noteID);
        if (window && window->isVisible() && !isWindowShowing(window)) {
            stopFade(*window);
            unseen.append(noteID);
        }
    }

    const WholeStackPeekState previous = m_wholeStackPeek.value(stack.id);
    const quint64 generation =
        m_wholeStackPeek.contains(stack.id) ? previous.transitionGeneration + 1 : 1;
    WholeStackPeekState record;
    record.noteIDs = QSet<QUuid>(showing.cbegin(), showing.cend());
    for (const QUuid &extra : std::as_const(extras)) {
        if (showing.contains(extra))
            record.editNoteIDs.append(extra);
    }
    record.isPeekedOut = true;
    record.transitionGeneration = generation;
    changeWholeStackPeek([&](WholeStackPeeks &peeks) { peeks.insert(stack.id, record); });

    // Buried members show flat paper while they fade; heads and peeked-out members keep their
    // content.
    const QSet<QUuid> heads = m_stacks.stackStrips().columnHeadMemberIDs(stack);
    QList<QUuid> covered;
    for (const QUuid &noteID : std::as_const(showing)) {
        if (!heads.contains(noteID) && !extras.contains(noteID))
            covered.append(noteID);
    }
    const qint64 coverGeneration = m_stacks.memberChrome().nextContentCoverGeneration(stack.id);
    for (const QUuid &noteID : std::as_const(covered))
        windows().showNoteContentCover(noteID);

    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    const bool railShown = rail && rail->isVisible() && rail->alpha() > showingAlpha;
    const double railLead = railShown && stack.isCompressed ? wholeStackRailLead : 0;
    if (rail && isWholeStackPeekedOut(stack)) {
        ActionRailHide how;
        // Reduce Motion is the peek's own setting here, as for every fade of the hide.
        how.animated = !reduceMotion();
        how.duration = railLead > 0 ? railLead : wholeStackRailHideSeconds;
        how.honourReduceMotion = false;
        m_stacks.stackActionRails().hideActionRail(stack, how);
    }

    const WholeStackRevealPlan::HideTimeline timeline =
        WholeStackRevealPlan::hideTimeline(showing.size(), railLead, PeekFade::out().seconds);
    const QPointer<PeekController> self(this);
    WholeStackHideEnd end{.controller = self,
                          .stackID = stack.id,
                          .generation = generation,
                          .memberIDs = showing,
                          .stack = guard,
                          .coverGeneration = coverGeneration,
                          .coveredIDs = covered,
                          .unseenIDs = unseen,
                          .originalOpacities = previous.originalOpacities,
                          .completion = std::move(completion)};
    // The list fades from its end: the highest window first, the lowest last.
    for (qsizetype index = showing.size() - 1; index >= 0; --index) {
        const HiddenMemberFade step{self, stack.id, generation, showing.at(index), index, guard};
        afterDelay(timeline.fadeDelays.at(index), [step] { fadeOutHiddenMember(step); });
    }
    afterDelay(timeline.finalDelay, [end = std::move(end)] { finishWholeStackHide(end); });
}

const PeekController::WholeStackPeekState *
PeekController::wholeStackTransition(const QUuid &stackID, quint64 generation, bool peekedOut) const
{
    const auto record = m_wholeStackPeek.constFind(stackID);
    if (record == m_wholeStackPeek.cend() || record->transitionGeneration != generation ||
        record->isPeekedOut != peekedOut)
        return nullptr;
    return &*record;
}

void PeekController::fadeOutHiddenMember(const HiddenMemberFade &step)
{
    PeekController *self = step.controller;
    if (!self || !self->wholeStackTransition(step.stackID, step.generation, true))
        return;
    if (QWidget *window = self->windows().noteWindowWidget(step.noteID))
        self->fadeWindow(*window, PeekFade::out());
    if (step.index != 0 || !step.stack || !self->m_stacks.isLive(step.stack))
        return;
    if (StackBarPanel *bar = step.stack->chrome.stackBarPanel)
        self->fadeWindow(*bar, PeekFade::out());
}

void PeekController::finishWholeStackHide(const WholeStackHideEnd &end)
{
    PeekController *self = end.controller;
    if (!self || !self->wholeStackTransition(end.stackID, end.generation, true))
        return;
    StackWindowServices &windows = self->windows();
    for (const QUuid &noteID : end.memberIDs) {
        QWidget *window = windows.noteWindowWidget(noteID);
        if (!window)
            continue;
        // A fade's last frame due now must not land after the alpha is put back.
        self->stopFade(*window);
        windows.orderNoteWindowOut(noteID);
        // Ready for its next showing.
        windows.setWindowAlpha(*window, 1);
    }
    // Still clear, nothing else brought them up meanwhile: out with the others.
    QList<QUuid> unseenOut;
    for (const QUuid &noteID : end.unseenIDs) {
        QWidget *window = windows.noteWindowWidget(noteID);
        if (!window || !window->isVisible() || isWindowShowing(window))
            continue;
        self->stopFade(*window);
        windows.orderNoteWindowOut(noteID);
        windows.setWindowAlpha(*window, 1);
        unseenOut.append(noteID);
    }
    if (NoteStack *stack = end.stack; stack && self->m_stacks.isLive(stack)) {
        if (StackBarPanel *bar = stack->chrome.stackBarPanel)
            self->stopFade(*bar);
        self->m_stacks.stackBubbles().hideStackChromeImmediately(*stack);
    }
    // A later transition that raised covers of its own owns them now.
    if (self->m_stacks.memberChrome().contentCoverGen.value(end.stackID) == end.coverGeneration) {
        for (const QUuid &noteID : end.coveredIDs + unseenOut)
            windows.hideNoteContentCover(noteID);
    }
    for (auto original = end.originalOpacities.cbegin(); original != end.originalOpacities.cend();
         ++original)
        self->writeBackOpacity(original.key(), original.value());
    if (end.completion)
        end.completion();
}
