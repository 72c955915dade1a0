/*
 * Turns notes into new stacks, either the visible notes of the target screen split into several
 * piles or one pile from a given list. Both entry points capture an undo snapshot before they
 * change anything and then go through stackNotes. It takes the members out of their old stacks,
 * records the frames they return to, computes the pile frames, registers the stack and schedules
 * the flight. The order matters: remembered sizes belong to the old stacks, so they are read
 * before any release. releaseNotesFromStacks breaks up whatever stacks stand in the way.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/arrange/StackChunks.h"
#include "model/stacks/ArrangeLayoutMath.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/settings/StackWindowSettings.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double stackColumnMargin = 28;
constexpr double stackColumnGap = 20;
// Windows flying in under a resting pointer do not lift.
constexpr double newStackHoverPauseSeconds = 0.66;
constexpr double newStackFlyInDelaySeconds = 0.05;

// Duplicates collapse and the order is lost, so callers keep their list wherever the front note
// matters.
QSet<QUuid> stackedIDSet(const QList<QUuid> &ids)
{
    return {ids.cbegin(), ids.cend()};
}

} // namespace

// Uses the same screen, note list and limit as stackVisibleNotes, so true means that call would
// find at least one group as long as the windows stay as they are.
bool ArrangeCommands::canStackVisibleNotes() const
{
    const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen();
    return screen &&
           !StackChunks::stackChunks(room.windows.screenStacking().visibleNoteIDsOnScreen(*screen),
                                     stackMemberLimit)
                .isEmpty();
}

void ArrangeCommands::stackVisibleNotes()
{
    const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen();
    if (!screen)
        return;
    const QList<QUuid> visible = room.windows.screenStacking().visibleNoteIDsOnScreen(*screen);
    const QList<QList<QUuid>> groups = StackChunks::stackChunks(visible, stackMemberLimit);
    if (groups.isEmpty())
        return;
    // The snapshot covers every visible note, even one that landed in no group, because the
    // release below works on all of them.
    room.registry.arrangeUndo().captureArrangeSnapshot(stackedIDSet(visible), *screen);
    // Taken before any stack is touched, so stacked notes keep their own size, not the pile's.
    const QHash<QUuid, Size> editSizes = room.registry.memberMoves().memberRememberedSizes(visible);
    releaseNotesFromStacks(stackedIDSet(visible));

    const Rect &visibleFrame = screen->visibleFrame;
    const double bound = StackChunks::columnWidthBound(visibleFrame);
    QList<double> widths;
    for (const QList<QUuid> &group : groups) {
        // A group's first note is its front, so its window width feeds the column width. NAN marks
        // a front note without a frame.
        const std::optional<Rect> front = room.windows.noteWindowFrame(group.first());
        widths.append(StackChunks::columnWidth(bound, front ? front->width() : NAN));
    }
    const QList<double> columns =
        ArrangeLayoutMath::columnOrigins(widths, visibleFrame, stackColumnMargin, stackColumnGap);
    for (qsizetype k = 0; k < groups.size(); ++k) {
        // Should there be fewer origins than groups, the groups past the end get no fixed x. With
        // four groups and three origins, k = 3 passes nullopt.
        const std::optional<double> columnX =
            k < columns.size() ? std::optional(columns.at(k)) : std::nullopt;
        // The old stacks have been released by now, so the sizes read earlier have to be handed
        // in.
        stackNotes(groups.at(k), *screen, std::nullopt, true, columnX, editSizes);
    }
}

void ArrangeCommands::stackNotesByID(const QList<QUuid> &noteIDs,
                                     const std::optional<QUuid> &folderID, bool detachOneByOne)
{
    const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen();
    if (!screen)
        return;
    QList<QUuid> members;
    for (const QUuid &noteID : uuidsUniquedPreservingOrder(noteIDs)) {
        if (room.windows.screenStacking().isNoteWindowShownOnActiveDesktop(noteID))
            members.append(noteID);
    }
    // Checked before the snapshot is captured, so a refused request leaves the earlier undo
    // snapshot in place.
    if (members.isEmpty() || !canStackNotes(members))
        return;
    room.registry.arrangeUndo().captureArrangeSnapshot(stackedIDSet(members), *screen);
    stackNotes(members, *screen, folderID, detachOneByOne, std::nullopt, {});
}

// More than a question: too many members also bring up the notice, while fewer than two are
// refused silently. Callers should ask once they mean to stack, not just to enable a control.
bool ArrangeCommands::canStackNotes(const QList<QUuid> &members)
{
    if (members.size() < 2)
        return false;
    if (members.size() > stackMemberLimit) {
        showStackCapacityNotice(int(members.size()), members.first(), std::nullopt);
        return false;
    }
    return true;
}

void ArrangeCommands::stackNotes(const QList<QUuid> &requested, const ScreenInfo &screen,
                                 const std::optional<QUuid> &folderID, bool detachOneByOne,
                                 std::optional<double> columnX, const QHash<QUuid, Size> &editSizes)
{
    // Only notes with an open window can fly into a pile; each joins once.
    QList<QUuid> members;
    for (const QUuid &noteID : uuidsUniquedPreservingOrder(requested)) {
        if (room.windows.hasNoteWindow(noteID))
            members.append(noteID);
    }
    // Asked again because the filter can shrink the list: three requested ids with one open window
    // leave a single member, which makes no stack. No window or stack has been changed up to here.
    if (!canStackNotes(members))
        return;

    QHash<QUuid, Size> sizes = room.registry.memberMoves().memberRememberedSizes(members);
    // Inserting a hash replaces the values of keys already present, so sizes from the caller win
    // over those read here. A caller that has released the stacks beforehand read them while they
    // were still intact.
    sizes.insert(editSizes);
    room.windows.closeEveryContextPopover(true);

    // One by one, just the requested members are taken out of their old stacks. Otherwise a stack
    // holding any of them is dissolved whole.
    if (detachOneByOne) {
        for (const QUuid &member : std::as_const(members)) {
            if (NoteStack *holder = room.registry.stackHolding(member)) {
                room.registry.memberMoves().removeNoteFromStack(member, *holder, false, false);
            } else {
                // The freshly made id equals that of no saved entry, so it singles none out.
                room.savedStacks.removeNotesFromOtherEntries({member}, QUuid::createUuid());
                room.registry.scheduleStackPersistence();
            }
        }
    } else {
        releaseNotesFromStacks(stackedIDSet(members));
    }

    // Where each note goes back to when it leaves the stack.
    QHash<QUuid, Rect> recordedFrames;
    QList<StackChunks::PileMember> pileMembers;
    for (const QUuid &member : std::as_const(members)) {
        if (std::optional<Rect> frame =
                room.windows.screenStacking().expandNoteWindowForStacking(member)) {
            // The position comes from the window, the size from memory. A note at (100, 80) shown
            // 300 by 200 in a pile but remembered as 420 by 360 is recorded at (100, 80) with 420
            // by 360.
            if (const auto size = sizes.constFind(member); size != sizes.cend())
                frame->size = *size;
            recordedFrames.insert(member, *frame);
        }
        // Read again after the expansion, which may have changed the window's size.
        pileMembers.append({member, room.windows.noteWindowFrame(member).value_or(Rect()).size});
    }
    const QHash<QUuid, Rect> pile = StackChunks::newPileFrames(
        pileMembers, screen.visibleFrame, room.windows.titleBandHeight(members.first()), columnX);

    QSet<QUuid> forcedTitles = stackedIDSet(members);
    // Other stacks may still rely on their forced titles, so the ids forced so far are kept. Only
    // when no stack is left and members were not detached singly does the set start afresh.
    if (detachOneByOne || !room.stacks.isEmpty())
        forcedTitles.unite(room.windows.forceTitleVisibleNoteIDs());
    room.windows.setForceTitleVisibleNoteIDs(forcedTitles);

    NoteStack *stack = registerNewStack(members, recordedFrames, folderID, pile);

    for (const QUuid &member : std::as_const(members)) {
        room.windows.applyWindowLevel(member);
        if (QWidget *window = room.windows.noteWindowWidget(member))
            room.registry.pileHover().updatePeekBadgeOverlay(member, *window, *stack);
    }
    // Set before the trackers are installed, so the pause already holds when their first hover
    // event arrives. It outlasts the 0.05 seconds before the flight starts.
    room.registry.pileHover().suppressMemberHover(*stack, newStackHoverPauseSeconds);
    room.registry.stackZOrder().applyStackZOrder(*stack, false, false);
    room.registry.pileHover().installHoverTrackers(*stack);
    room.registry.announceForAccessibility(
        QCoreApplication::translate("Stacks", "Stacked %1 notes").arg(members.size()),
        members.first());

    // Within the delay the stack can be dissolved or this object destroyed. The pointers turn null
    // then and the flight is skipped, while members and pile travel along as copies.
    const QPointer<ArrangeCommands> self(this);
    const QPointer<NoteStack> flying(stack);
    room.windows.scheduler().schedule(Clock::seconds(newStackFlyInDelaySeconds), this,
                                      [self, flying, members, pile] {
                                          if (self && flying)
                                              self->flyNewStackIntoPile(*flying, members, pile);
                                      });
}

NoteStack *ArrangeCommands::registerNewStack(const QList<QUuid> &members,
                                             const QHash<QUuid, Rect> &preStackFrames,
                                             const std::optional<QUuid> &folderID,
                                             const QHash<QUuid, Rect> &pileFrames)
{
    // A stack member takes floating, gluing and every desktop from its stack.
    room.registry.stackWindowSettings().clearMemberWindowFlags(members);
    auto *stack = new NoteStack(QUuid::createUuid(), room.windows, this);
    stack->folderID = folderID;
    stack->orderedNoteIDs = members;
    stack->preStackFrames = preStackFrames;
    if (!pileFrames.isEmpty()) {
        // The layout is shared by all stacks, so the new frames are merged into a copy that keeps
        // the others. It is set before registerStack, so the members' pile frames are known once
        // the stack is registered.
        QHash<QUuid, Rect> layout = room.registry.layout();
        layout.insert(pileFrames);
        room.registry.setLayout(std::move(layout));
    }
    room.registry.registerStack(stack);
    return stack;
}

void ArrangeCommands::releaseNotesFromStacks(const QSet<QUuid> &noteIDs)
{
    if (noteIDs.isEmpty())
        return;
    QList<NoteStack *> affected;
    // Collected first and dissolved later, because dissolving may change room.stacks, which must
    // not happen under this loop. One matching member is enough: releasing A from a stack of A, B
    // and C frees B and C too.
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (std::ranges::any_of(stack->orderedNoteIDs,
                                [&](const QUuid &id) { return noteIDs.contains(id); }))
            affected.append(stack);
    }
    room.registry.persistStacksNow();
    // Members of a collapsed stack were hidden with it and would otherwise stay out of sight.
    QList<QUuid> bystanders;
    // Read while the stacks still exist. If A is released from a collapsed stack of A, B and C,
    // then B and C are brought forward here, and A is left to the caller.
    for (const NoteStack *stack : std::as_const(affected)) {
        if (!stack->isCollapsed)
            continue;
        for (const QUuid &member : stack->orderedNoteIDs) {
            if (!noteIDs.contains(member))
                bystanders.append(member);
        }
    }
    for (NoteStack *stack : std::as_const(affected))
        room.registry.stackLifecycle().dissolveStack(stack, false, false, true);
    for (const QUuid &bystander : std::as_const(bystanders))
        room.windows.orderNoteWindowFront(bystander);
}
