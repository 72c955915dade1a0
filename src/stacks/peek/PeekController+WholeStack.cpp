#include "stacks/peek/PeekController.h"

#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

// A whole stack goes out of sight: its showing members fade out one after the other from the
// highest window down, the rail and bar with them, and the stack is recorded as hidden. Each
// delayed step holds the controller and the stack weakly and does nothing once a newer
// transition has rewritten the stack's record.

namespace {

// With the rail in view on a compressed pile the rail leaves first.
constexpr double wholeStackRailLead = 0.14;
constexpr double wholeStackRailHideSeconds = 0.18;
// All member fades start within this of the first, however many members there are.
constexpr double wholeStackStaggerSpan = 0.32;
constexpr double wholeStackMaxStagger = 0.04;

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
    m_stacks.finishCustomSort(stack, false, false);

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
    if (!force && !windows().appWasAlreadyActive()) {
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
    const QSet<QUuid> heads = m_stacks.columnHeadMemberIDs(stack);
    QList<QUuid> covered;
    for (const QUuid &noteID : std::as_const(showing)) {
        if (!heads.contains(noteID) && !extras.contains(noteID))
            covered.append(noteID);
    }
    const qint64 coverGeneration = m_stacks.nextContentCoverGeneration(stack.id);
    for (const QUuid &noteID : std::as_const(covered))
        windows().showNoteContentCover(noteID);

    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    const bool railShown = rail && rail->isVisible() && rail->alpha() > showingAlpha;
    const double railLead = railShown && stack.isCompressed ? wholeStackRailLead : 0;
    if (rail && isWholeStackPeekedOut(stack)) {
        StackController::RailHide how;
        // Reduce Motion is the peek's own setting here, as for every fade of the hide.
        how.animated = !reduceMotion();
        how.duration = railLead > 0 ? railLead : wholeStackRailHideSeconds;
        how.honourReduceMotion = false;
        m_stacks.hideActionRail(stack, how);
    }

    const qsizetype count = showing.size();
    const double stagger =
        count >= 2 ? std::min(wholeStackStaggerSpan / double(count - 1), wholeStackMaxStagger) : 0;
    const QPointer<PeekController> self(this);
    WholeStackHideEnd end{.controller = self,
                          .stackID = stack.id,
                          .generation = generation,
                          .memberIDs = showing,
                          .stack = guard,
                          .coverGeneration = coverGeneration,
                          .coveredIDs = covered,
                          .originalOpacities = previous.originalOpacities,
                          .completion = std::move(completion)};
    // The list fades from its end: the highest window first, the lowest last.
    for (qsizetype index = count - 1; index >= 0; --index) {
        const HiddenMemberFade step{self, stack.id, generation, showing.at(index), index, guard};
        afterDelay(railLead + stagger * double(count - 1 - index),
                   [step] { fadeOutHiddenMember(step); });
    }
    afterDelay(railLead + stagger * double(count - 1) + PeekFade::out().seconds,
               [end = std::move(end)] { finishWholeStackHide(end); });
}

bool PeekController::holdsWholeStackHide(const QUuid &stackID, quint64 generation) const
{
    const auto record = m_wholeStackPeek.constFind(stackID);
    return record != m_wholeStackPeek.cend() && record->transitionGeneration == generation &&
           record->isPeekedOut;
}

void PeekController::fadeOutHiddenMember(const HiddenMemberFade &step)
{
    PeekController *self = step.controller;
    if (!self || !self->holdsWholeStackHide(step.stackID, step.generation))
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
    if (!self || !self->holdsWholeStackHide(end.stackID, end.generation))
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
    if (NoteStack *stack = end.stack; stack && self->m_stacks.isLive(stack)) {
        if (StackBarPanel *bar = stack->chrome.stackBarPanel)
            self->stopFade(*bar);
        self->m_stacks.hideStackChromeImmediately(*stack);
    }
    // A later transition that raised covers of its own owns them now.
    if (self->m_stacks.contentCoverGen.value(end.stackID) == end.coverGeneration) {
        for (const QUuid &noteID : end.coveredIDs)
            windows.hideNoteContentCover(noteID);
    }
    for (auto original = end.originalOpacities.cbegin(); original != end.originalOpacities.cend();
         ++original)
        self->writeBackOpacity(original.key(), original.value());
    if (end.completion)
        end.completion();
}
