#include "stacks/peek/PeekController.h"

#include "model/stacks/saved/ClosedStackSnapshotMembers.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Editors past the budget are unloaded this long after the reopened windows were made.
constexpr double reopenedEditorBudgetDelay = 3.0;

} // namespace

void PeekController::reopenClosedStack(const ClosedStackSnapshot &closed, bool immediate,
                                       bool reveal, bool restoreHidden)
{
    // Callers may pass the kept snapshot itself, which is let go of here: a snapshot reopens
    // once.
    const ClosedStackSnapshot given = closed;
    lastClosedStack.reset();

    QSet<QUuid> reopenable;
    for (const QUuid &member : given.memberIDs) {
        if (canReopenClosedMember(member, given))
            reopenable.insert(member);
    }
    const ClosedStackSnapshot snapshot = snapshotKeepingMembers(given, reopenable);
    if (snapshot.memberIDs.isEmpty())
        return;
    if (snapshot.memberIDs.size() == 1) {
        // A rebuild that presents the stack itself shows nothing of a lone note either.
        if (reveal)
            showSingleNote(snapshot.memberIDs.constFirst(), false,
                           immediate ? SingleNotePresentation::Immediate
                                     : SingleNotePresentation::Activating,
                           true);
        return;
    }

    for (const QUuid &member : snapshot.memberIDs)
        readyReopenedMember(member, snapshot);
    NoteStack &stack = registerReopenedStack(snapshot);
    if (restoreHidden)
        recordReopenedStackHidden(stack);
    // Shown at once, or not yet, the stack leaves the keyboard where it is.
    m_stacks.arrangeUndo().finishRebuiltStack(stack, immediate || !reveal);
    if (restoreHidden) {
        orderReopenedStackOut(stack);
    } else if (reveal) {
        // The windows stay clear until the show makes them opaque or fades them in.
        windows().userHiddenStacks().remove(stack.id);
        if (stack.isCollapsed)
            showCollapsedStack(stack);
        else
            showWholeStack(stack, immediate);
    }
    peekWindows().scheduleLiveEditorBudgetEnforcement(reopenedEditorBudgetDelay);
    m_stacks.scheduleStackPersistence();
}

bool PeekController::canReopenClosedMember(const QUuid &noteID,
                                           const ClosedStackSnapshot &snapshot) const
{
    if (!windows().store().noteExists(noteID))
        return false;
    // Claimed by another saved stack, or already in a live one, it stays where it is.
    if (const std::optional<StackPersistenceFile::Entry> entry =
            m_stacks.savedStacks.entryContainingNote(noteID);
        entry && entry->id != snapshot.stackID)
        return false;
    return !m_stacks.stackHolding(noteID);
}

void PeekController::readyReopenedMember(const QUuid &noteID, const ClosedStackSnapshot &snapshot)
{
    StackWindowServices &services = windows();
    PeekWindowServices &peekServices = peekWindows();
    NoteStore &store = services.store();
    m_stacks.memberMoves().cancelCloseFade(noteID);
    peekServices.cancelHiddenWindowPark(noteID);
    store.ensureRichTextLoaded(noteID);
    QWidget *window = store.noteExists(noteID) ? peekServices.ensureNoteWindow(noteID) : nullptr;
    if (!window)
        return;
    services.setWindowAlpha(*window, 0);
    if (const auto frame = snapshot.frames.constFind(noteID); frame != snapshot.frames.cend())
        services.placeNoteWindow(noteID, *frame);
    if (const std::optional<Rect> placed = services.noteWindowFrame(noteID))
        peekServices.recordOpenedNoteGeometry(noteID, *placed);
    peekServices.dismissConflictCopyNotice(noteID);
    store.updateNote(noteID, true, &NoteStore::markOpen);
}

NoteStack &PeekController::registerReopenedStack(const ClosedStackSnapshot &snapshot)
{
    // The old id keeps the stack's saved-stack links.
    auto *stack = new NoteStack(snapshot.stackID, windows(), &m_stacks);
    stack->orderedNoteIDs = snapshot.memberIDs;
    stack->name = snapshot.name;
    // A number another stack took meanwhile is not shared: registering gives the next free one.
    const bool ordinalTaken = std::ranges::any_of(m_stacks.stacks, [&](const NoteStack *other) {
        return other->ordinal == snapshot.ordinal;
    });
    stack->ordinal = snapshot.ordinal >= 1 && !ordinalTaken ? snapshot.ordinal : 0;
    stack->folderID = snapshot.folderID;
    // A stack glued to the desktop never floats above the other windows.
    stack->membersGluedToDesktop = snapshot.membersGluedToDesktop;
    stack->membersFloatOnTop = snapshot.membersFloatOnTop && !snapshot.membersGluedToDesktop;
    stack->membersShowOnAllSpaces = snapshot.membersShowOnAllSpaces;
    stack->preStackFrames = snapshot.preStackFrames;
    stack->peekedOutIDs = snapshot.peekedOutIDs;
    stack->peek.peekedOutSide = snapshot.peekedOutSide;
    stack->peekedOutFrames = peekedOutFramesOf(snapshot);
    stack->peekSizes = snapshot.peekSizes;
    stack->dragPoppedIDs = snapshot.dragPoppedIDs;
    stack->isCompressed = snapshot.isCompressed;
    stack->compress.compressedRestore = snapshot.compressedRestore;
    stack->compress.compressedFrames = snapshot.compressedFrames;

    // The pile rests where its windows now stand; a peeked-out member rests beside it.
    QHash<QUuid, Rect> layout = m_stacks.layout();
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        const std::optional<Rect> frame = windows().noteWindowFrame(member);
        if (frame && !stack->peekedOutIDs.contains(member))
            layout.insert(member, *frame);
        else
            layout.remove(member);
    }
    m_stacks.setLayout(std::move(layout));
    m_stacks.registerStack(stack);
    return *stack;
}

void PeekController::recordReopenedStackHidden(const NoteStack &stack)
{
    WholeStackPeekState hidden;
    hidden.noteIDs = QSet<QUuid>(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend());
    hidden.editNoteIDs = stack.peekedOutIDs;
    hidden.isPeekedOut = true;
    hidden.transitionGeneration = 1;
    changeWholeStackPeek([&](WholeStackPeeks &peeks) { peeks.insert(stack.id, hidden); });
}

void PeekController::orderReopenedStackOut(NoteStack &stack)
{
    StackWindowServices &services = windows();
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        QWidget *window = services.noteWindowWidget(member);
        if (!window)
            continue;
        services.orderNoteWindowOut(member);
        // Opaque again for its next showing.
        services.setWindowAlpha(*window, 1);
    }
    m_stacks.stackBubbles().hideStackChromeImmediately(stack);
}
