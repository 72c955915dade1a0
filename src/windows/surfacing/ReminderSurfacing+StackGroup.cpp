/*
 * Extends the surfacing of one note to its stack and undoes it again. Raising marks the other
 * members as surfaced and records the group; after a delay the note itself is peeked out of the
 * pile and highlighted. Ending starts in endReminderSurfacing, which calls in here once, and the
 * remaining members are then ended through that same method. Forgetting a note trims the shared
 * group and peek records without going through that path.
 */
#include "windows/surfacing/ReminderSurfacing.h"

#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/surfacing/ReminderSurfaceWatch.h"
#include "windows/surfacing/SurfacedWindowLevel.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowSurfacing.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <utility>

void ReminderSurfacing::surfaceReminderStackGroup(const QUuid &noteID)
{
    const QList<QUuid> members = m_windows.stackMembership().stackMembersOf(noteID);
    if (members.isEmpty())
        return;
    if (m_windows.stack().isStackOfNoteCollapsed(noteID).value_or(false))
        m_windows.stack().expandStackOfNote(noteID);
    QSet<QUuid> group{noteID};
    // Backwards, so the first of the pile ends up in front; the note itself comes after.
    for (auto member = members.crbegin(); member != members.crend(); ++member) {
        // The surfaced note is skipped because surfaceNote marks, lifts and orders it itself.
        // Members without a window stay out of the group.
        NoteWindow *memberWindow = *member == noteID ? nullptr : m_windows.window(*member);
        if (!memberWindow)
            continue;
        setNoteWindowReminderSurfacing(*memberWindow, true);
        reminderSurfaces().add(*member, asWidget(memberWindow));
        SurfacedWindowLevel::lift(*memberWindow);
        orderNoteWindowFront(*memberWindow);
        group.insert(*member);
    }
    stackReminderSurfaceGroup = group;
    stackReminderPeekedNoteID.reset();
}

void ReminderSurfacing::peekSurfacedStackMember(const QUuid &noteID,
                                                const std::function<void()> &highlight)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // The user came back meanwhile: nothing is peeked or highlighted.
    if (!noteWindow || !isSurfacedForReminder(noteID))
        return;
    // The state is optional: only a definite false asks for a peek, so a note with no state, or
    // one already out, is not recorded as peeked by the surfacing.
    if (m_windows.stackMembership().peekedOutState(noteID) == false) {
        // The keyboard stays with whatever the user is doing.
        m_windows.peekedOutMembers().requestPeek(noteID, false);
        stackReminderPeekedNoteID = noteID;
    }
    // The 0.35 s delay outlasts the 0.3 s fade-in, so this normally confirms a finished fade.
    setNoteWindowAlpha(*noteWindow, 1);
    highlight();
}

void ReminderSurfacing::endReminderStackGroup(const QUuid &noteID)
{
    // A group must be set, which endReminderSurfacing checks before calling. Emptying it first
    // means the nested calls below find no group, so they neither come back here nor reorder the
    // pile for each member.
    const QSet<QUuid> group = *std::exchange(stackReminderSurfaceGroup, std::nullopt);
    for (const QUuid &member : group)
        if (member != noteID)
            endReminderSurfacing(member);
    if (const std::optional<QUuid> peeked = std::exchange(stackReminderPeekedNoteID, std::nullopt);
        peeked && m_windows.stackMembership().peekedOutState(*peeked) == true)
        m_windows.peekedOutMembers().returnPeekedNoteIfOut(*peeked);
    // Folded meanwhile: once the members are ordinary again, those that show go back out of
    // sight behind the bubble.
    if (m_windows.stack().isStackOfNoteCollapsed(noteID).value_or(false))
        m_scheduler.schedule(Clock::seconds(stackMemberPeekDelaySeconds), this,
                             [self = QPointer(this), noteID] {
                                 if (self)
                                     self->m_windows.stack().refreshBuriedContentCoversOf(noteID);
                             });
}

void ReminderSurfacing::forgetReminderSurfacing(const QUuid &noteID)
{
    if (stackReminderPeekedNoteID == noteID)
        stackReminderPeekedNoteID.reset();
    if (!isSurfacedForReminder(noteID))
        return;
    // The watch exists here, since isSurfacedForReminder is false without one.
    m_reminderSurfaces->remove(noteID);
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        setNoteWindowReminderSurfacing(*noteWindow, false);
    if (stackReminderSurfaceGroup) {
        stackReminderSurfaceGroup->remove(noteID);
        // An empty set becomes no group.
        if (stackReminderSurfaceGroup->isEmpty())
            stackReminderSurfaceGroup.reset();
    }
}
