/*
 * Admits stacks to the list of live ones and releases them again. registerStack takes ownership,
 * sees that the stack has a number, takes its notes away from other saved entries and starts
 * watching the windows. unregisterStack runs the teardown steps in their fixed order, forgets what
 * is kept under the stack's id and deletes it later; both end with a scheduled save. The lookups
 * here answer from the live list and the shared layout.
 */
#include "stacks/StackController.h"

#include "model/stacks/StackMemberLists.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRooms.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/press/MemberPresses.h"
#include "windows/services/StackWindowServices.h"

// A null or already registered stack is ignored. From here on the controller owns the stack as its
// parent object.
void StackController::registerStack(NoteStack *stack)
{
    if (!stack || isLive(stack))
        return;
    // Duplicates go before anything loops over the members: A, B, A becomes A, B, and each note is
    // absorbed and observed once.
    stack->orderedNoteIDs = uuidsUniquedPreservingOrder(stack->orderedNoteIDs);
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        stackBubbles().absorbBubbledNoteIntoStack(member, *stack);
        windows.updateStackTitleHover(false, member);
    }
    // Zero stands for a stack without a number; one that brings its own keeps it.
    if (stack->ordinal == 0)
        stack->ordinal = nextStackOrdinal();
    stack->setParent(this);
    stacks.append(stack);
    // A note belongs to one stack at a time.
    savedStacks.removeNotesFromOtherEntries(stack->orderedNoteIDs, stack->id);
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs))
        windows.bumpStackMembershipRevision(member);
    stackMonitoring().installMouseDownMonitor();
    stackMonitoring().observeMemberWindows(*stack);
    if (persistence.stackPersistenceWritesBlocked)
        m_rooms->stackPersistence->tellOnceStacksCannotBeKept();
    scheduleStackPersistence();
}

// The steps run in the order listed. The list is built on first use and shared by all stacks, so
// the steps capture nothing and get controller and stack as arguments.
const QList<StackController::TeardownStep> &StackController::teardownSteps()
{
    static const QList<TeardownStep> steps = {
        &StackController::endPresentationTransitions,
        [](StackController &stacks, NoteStack &stack) {
            stacks.customSortSession().tearDownCustomSort(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.stackTitleEditing().tearDownTitleEditor(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.memberResizes().cancelResizeDrain(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.pileHover().tearDownHoverFlights(stack);
        },
        [](StackController &stacks, NoteStack &stack) { stacks.stackDrag().tearDownDrag(stack); },
        [](StackController &stacks, NoteStack &stack) {
            stacks.stackZOrder().cancelCatcherFirstOrders(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.stackZOrder().tearDownOrderingRetry(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.stackMonitoring().stopObservingMemberWindows(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.memberPresses().clearBuriedHoverCloseButton(stack);
        },
        [](StackController &stacks, NoteStack &stack) {
            stacks.pileHover().tearDownMemberDecorations(stack);
        },
    };
    return steps;
}

// Can be called directly or at the end of dissolveStack. In the second case the member list is
// already empty, so a step that must still find its work has to go by the stack's id or other
// state, and the title loop below has nothing to do.
void StackController::unregisterStack(NoteStack *stack)
{
    if (!isLive(stack))
        return;
    for (const TeardownStep &step : teardownSteps())
        step(*this, *stack);
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        windows.setStackTitleChromePinned(false, member);
        windows.updateStackTitleHover(false, member);
    }
    // These records are keyed by the stack's id and would otherwise outlast it.
    m_rooms->memberChrome->contentCoverGen.remove(stack->id);
    stackDisplays().displacedStackDisplayHomes.remove(stack->id);
    stacks.removeAll(stack);
    // A stack marked as preserved keeps its saved entry and its snapshot; for any other, both go
    // with the stack.
    if (!m_rooms->stackLifecycle->preservingSavedStackIDs.contains(stack->id)) {
        savedStacks.removeEntry(stack->id);
        forgetClosedStackSnapshot(stack->id);
    }
    scheduleStackPersistence();
    // Late work holds the stack through a QPointer and finds it gone.
    stack->deleteLater();
}

// A transition that remembers the old generation can tell that it has been overtaken, and a reflow
// waiting for a removed member is dropped.
void StackController::endPresentationTransitions(NoteStack &stack)
{
    ++stack.presentationTransitionGeneration;
    stack.pendingMemberRemovalReflow.reset();
}

// Finds the lowest free number among live and saved stacks. With live stacks 1 and 3 and a saved
// entry 3 there are four candidates, 1 and 3 are used, and the result is 2. A stack that is both
// live and saved is counted twice, which only widens the range.
qint64 StackController::nextStackOrdinal() const
{
    // Of n stacks at least one of 1 … n + 1 is free, so only those are looked at, however large
    // a stored number is.
    const qint64 candidates = stacks.size() + savedStacks.entries().size() + 1;
    QSet<qint64> used;
    const auto note = [&](qint64 ordinal) {
        // A stored number outside the range, such as 900000 or -1, cannot block a candidate and is
        // left out.
        if (ordinal >= 1 && ordinal <= candidates)
            used.insert(ordinal);
    };
    for (const NoteStack *stack : stacks)
        note(stack->ordinal);
    for (const StackPersistenceFile::Entry &entry : savedStacks.entries()) {
        if (entry.ordinal)
            note(*entry.ordinal);
    }
    // The last candidate needs no test: if 1 to 3 are taken by three stacks, none of them is left
    // to hold 4.
    for (qint64 ordinal = 1; ordinal < candidates; ++ordinal) {
        if (!used.contains(ordinal))
            return ordinal;
    }
    return candidates;
}

QSet<QUuid> StackController::allStackedNoteIDs() const
{
    QSet<QUuid> members;
    for (const NoteStack *stack : stacks) {
        for (const QUuid &member : stack->orderedNoteIDs)
            members.insert(member);
    }
    return members;
}

// Members without a place in the layout are left out, so the result can be smaller than the member
// list, or empty.
QHash<QUuid, Rect> StackController::memberFrames(const NoteStack &stack) const
{
    QHash<QUuid, Rect> frames;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (const auto frame = m_layout.constFind(member); frame != m_layout.cend())
            frames.insert(member, *frame);
    }
    return frames;
}

// The layout comes first because a hovered or moving window stands away from its resting place.
// The window's own frame answers for notes outside the layout.
std::optional<Rect> StackController::restingFrame(const QUuid &noteID) const
{
    if (const auto frame = m_layout.constFind(noteID); frame != m_layout.cend())
        return *frame;
    return windows.noteWindowFrame(noteID);
}

void StackController::detachStacksFromDeletedFolder(const QUuid &folderID)
{
    bool changed = false;
    // A copy, since upsert replaces the library's list while this loop is still running.
    const QList<StackPersistenceFile::Entry> entries = savedStacks.entries();
    for (StackPersistenceFile::Entry entry : entries) {
        // An entry without a folder compares as different from any id, so it is passed over too.
        if (entry.folderID != folderID)
            continue;
        entry.folderID.reset();
        savedStacks.upsert(entry);
        changed = true;
    }
    for (NoteStack *stack : std::as_const(stacks)) {
        if (stack->folderID != folderID)
            continue;
        // Its name no longer falls back to the folder's.
        stack->folderID.reset();
        stackChrome().refreshStackChrome(*stack, 0, true);
        stackBubbles().configureStackBubbleView(*stack);
        changed = true;
    }
    // One save covers saved and live stacks together, and none is asked for when no stack was in
    // the folder.
    if (changed)
        scheduleStackPersistence();
}

void StackController::scheduleStackPersistence()
{
    m_rooms->stackPersistence->scheduleStackPersistence();
}
void StackController::persistStacksNow()
{
    m_rooms->stackPersistence->persistStacksNow();
}
