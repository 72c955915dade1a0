/*
 * Raises the rest of a stack along with a note surfaced for a reminder, peeks that note out of its
 * pile, and takes the group down again. stackReminderSurfaceGroup remembers who was raised, and
 * stackReminderPeekedNoteID the note peeked out for it. Both are set while surfacing and cleared
 * on ending or forgetting.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/services/StackServices.h"
#include "windows/surfacing/ReminderSurfaceWatch.h"
#include "windows/surfacing/SurfacedWindowLevel.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <utility>

void NoteWindowManager::surfaceReminderStackGroup(const QUuid &noteID)
{
    const QList<QUuid> members = stack().stackMembersOf(noteID);
    if (members.isEmpty())
        return;
    if (stack().isStackOfNoteCollapsed(noteID).value_or(false))
        stack().expandStackOfNote(noteID);
    // Seeded with the note itself because the loop skips it. With members A, B, C and a reminder
    // on B, C is ordered front, then A, and the group holds all three; a member without a window
    // stays out.
    QSet<QUuid> group{noteID};
    // Backwards, so the first of the pile ends up in front; the note itself comes after.
    for (auto member = members.crbegin(); member != members.crend(); ++member) {
        NoteWindow *memberWindow = *member == noteID ? nullptr : window(*member);
        if (!memberWindow)
            continue;
        memberWindow->reminderSurfacingActive = true;
        reminderSurfaces().add(*member, memberWindow);
        SurfacedWindowLevel::lift(*memberWindow);
        memberWindow->orderFront();
        group.insert(*member);
    }
    stackReminderSurfaceGroup = group;
    stackReminderPeekedNoteID.reset();
}

void NoteWindowManager::peekSurfacedStackMember(const QUuid &noteID,
                                                const std::function<void()> &highlight)
{
    NoteWindow *noteWindow = window(noteID);
    // The user came back meanwhile: nothing is peeked or highlighted.
    if (!noteWindow || !isSurfacedForReminder(noteID))
        return;
    // The ID is recorded just when the peek is requested here, so a note that was already out is
    // not put back when the group ends.
    if (stack().peekedOutState(noteID) == false) {
        // The keyboard stays with whatever the user is doing.
        stack().requestPeek(noteID, false);
        stackReminderPeekedNoteID = noteID;
    }
    noteWindow->setAlphaValue(1);
    highlight();
}

void NoteWindowManager::endReminderStackGroup(const QUuid &noteID)
{
    // The group must be set, since it is dereferenced without a test. Taking it out first means
    // the member is already empty while endReminderSurfacing runs for the others.
    const QSet<QUuid> group = *std::exchange(stackReminderSurfaceGroup, std::nullopt);
    for (const QUuid &member : group)
        if (member != noteID)
            endReminderSurfacing(member);
    // Put back only if it is still out; it may have gone back on its own since.
    if (const std::optional<QUuid> peeked = std::exchange(stackReminderPeekedNoteID, std::nullopt);
        peeked && stack().peekedOutState(*peeked) == true)
        stack().returnPeekedNoteIfOut(*peeked);
    // Folded meanwhile: once the members are ordinary again, those that show go back out of
    // sight behind the bubble.
    if (stack().isStackOfNoteCollapsed(noteID).value_or(false))
        m_scheduler.schedule(Clock::seconds(stackMemberPeekDelaySeconds), this,
                             [self = QPointer(this), noteID] {
                                 if (self)
                                     self->stack().refreshBuriedContentCoversOf(noteID);
                             });
}

// Drops the bookkeeping without reapplying the window's level or stopping its pulses, which
// endReminderSurfacing does.
void NoteWindowManager::forgetReminderSurfacing(const QUuid &noteID)
{
    if (stackReminderPeekedNoteID == noteID)
        stackReminderPeekedNoteID.reset();
    if (!isSurfacedForReminder(noteID))
        return;
    // The pointer is valid here: isSurfacedForReminder returns false while no watch exists.
    m_reminderSurfaces->remove(noteID);
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->reminderSurfacingActive = false;
    if (stackReminderSurfaceGroup) {
        stackReminderSurfaceGroup->remove(noteID);
        // Reset along with its last member, so no empty set is left standing for a raised group.
        if (stackReminderSurfaceGroup->isEmpty())
            stackReminderSurfaceGroup.reset();
    }
}
