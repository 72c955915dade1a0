/*
 * Runs the member list of the selected stack: choosing, hovering, opening, dragging and reordering
 * its notes. Arrow moves and reordering start from selectedEntry(), looked up afresh in the
 * current listing, so they do nothing once the stack has left it. Choosing a member goes through
 * chooseMember, which also asks for the row to be revealed. Reordering and removal pass the undo
 * stack to the operations, and pruneMemberState drops whatever refers to a note that is no longer
 * a member.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "library/list/LibraryScrollGuard.h"
#include "model/library/LibraryDragPayload.h"
#include "model/library/stacks/StackMemberLook.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>

namespace {

// One column: the grid's arrow rule then steps through the members one by one.
constexpr double stackMembersArrowWidth = 200;

} // namespace

std::optional<LibraryStacksPaneState::Entry> LibraryStacksPaneState::selectedEntry() const
{
    return m_selection ? listedEntry(*m_selection) : std::nullopt;
}

LibraryStacksPaneState::MemberFacts LibraryStacksPaneState::memberFacts(const QUuid &noteID)
{
    MemberFacts facts;
    const std::optional<NoteRecord> note = m_services.stacksPaneNote(noteID);
    const std::optional<LibraryNoteTitleAndBody> text =
        note ? m_services.stacksPaneNoteTitleAndBody(noteID) : std::nullopt;
    // Both the record and the text are needed. With either missing the row gets a placeholder
    // title, and the other facts keep their defaults.
    if (!note || !text) {
        facts.title = tr("Unavailable note");
        return facts;
    }
    facts.title = text->title;
    facts.exists = true;
    facts.isLocked = note->isLocked;
    facts.hasActiveReminder = StackMemberLook::hasActiveReminder(*note);
    facts.colors = StackMemberLook::colors(*note, m_services.stacksPaneNotesDarkMode());
    return facts;
}

void LibraryStacksPaneState::setMemberListFocused(bool focused)
{
    if (assignIfChanged(m_memberListFocused, focused))
        Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::memberHoverChanged(const QUuid &noteID, bool inside)
{
    if (!inside) {
        // Leaving clears the hover only if this row still holds it. When the pointer's entry into
        // B is reported before its exit from A, the late exit must not clear B.
        if (m_hoveredMember == noteID) {
            m_hoveredMember.reset();
            Q_EMIT memberStateChanged();
        }
        return;
    }
    // Rows that pass under a resting pointer during a scroll must not take the hover.
    if (LibraryScrollGuard::shared().isScrolling() || m_hoveredMember == noteID)
        return;
    m_hoveredMember = noteID;
    Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::memberListHoverEnded()
{
    if (!m_hoveredMember)
        return;
    m_hoveredMember.reset();
    Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::memberScrollingChanged(bool isScrolling)
{
    // The start of a scroll signals only if a row was hovered; the end signals in every case.
    if (isScrolling)
        memberListHoverEnded();
    else
        Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::handleMemberTap(const QUuid &noteID, LibraryClickModifiers modifiers)
{
    setMemberListFocused(true);
    const Clock::Instant now = clock().monotonicNow();
    // Decided before chooseMember, which would make the selection test true for whatever was
    // clicked. Two quick clicks on A pair up; A, an arrow key to B, then A do not, because the
    // arrow move clears the last tap.
    const bool isDouble = m_lastMemberTap && m_lastMemberTap->id == noteID &&
                          m_memberSelection == noteID &&
                          now - m_lastMemberTap->time <= doubleClickInterval();
    chooseMember(noteID);
    // A click with a modifier chooses the member but can neither open it nor be the first half of
    // a double click.
    if (modifiers & (LibraryClickModifier::command | LibraryClickModifier::shift)) {
        m_lastMemberTap.reset();
    } else if (isDouble) {
        // Forgetting the tap makes a third quick click start a new pair instead of opening the
        // note again.
        m_lastMemberTap.reset();
        openMember(noteID);
    } else {
        m_lastMemberTap = MemberTap{noteID, now};
    }
    Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::selectMember(const QUuid &noteID)
{
    m_lastMemberTap.reset();
    chooseMember(noteID);
}

void LibraryStacksPaneState::openMember(const QUuid &noteID)
{
    if (m_operations)
        m_operations->openLibraryStackNote(noteID);
}

void LibraryStacksPaneState::moveMemberSelection(StackCardGrid::Move move)
{
    if (move != StackCardGrid::Move::up && move != StackCardGrid::Move::down)
        return;
    const std::optional<Entry> entry = selectedEntry();
    if (!entry)
        return;
    // With no member chosen yet, nextCardID gets an empty current id and picks the starting point
    // itself. The members are passed as one list without sections.
    const std::optional<QUuid> next = StackCardGrid::nextCardID(
        move, m_memberSelection, entry->orderedNoteIDs, std::nullopt, stackMembersArrowWidth);
    if (!next)
        return;
    m_lastMemberTap.reset();
    chooseMember(*next);
}

bool LibraryStacksPaneState::openSelectedMember()
{
    const std::optional<Entry> entry = selectedEntry();
    // The chosen note must still belong to the selected stack. False tells the caller that nothing
    // was opened.
    if (!m_memberSelection || !entry || !entry->orderedNoteIDs.contains(*m_memberSelection))
        return false;
    openMember(*m_memberSelection);
    return true;
}

// Runs on each catalogueChanged. Without a listed selection the member list is empty, so the
// chosen, hovered and targeted members are all dropped. The choice has its own signal; hover and
// drop target share one, sent at most once here.
void LibraryStacksPaneState::pruneMemberState()
{
    const std::optional<Entry> entry = selectedEntry();
    const QList<QUuid> members = entry ? entry->orderedNoteIDs : QList<QUuid>();
    if (m_memberSelection && !members.contains(*m_memberSelection))
        setMemberSelection(std::nullopt);
    bool changed = false;
    if (m_hoveredMember && !members.contains(*m_hoveredMember)) {
        m_hoveredMember.reset();
        changed = true;
    }
    if (m_memberDropTarget && !members.contains(*m_memberDropTarget)) {
        m_memberDropTarget.reset();
        changed = true;
    }
    if (changed)
        Q_EMIT memberStateChanged();
}

LibraryRowActions LibraryStacksPaneState::memberActions(const QUuid &noteID)
{
    // A menu action can be triggered after the pane has gone, so each one checks this weak pointer
    // before it calls the handler.
    const QPointer<LibraryStacksPaneState> self(this);
    const auto on = [self, noteID](void (LibraryStacksPaneState::*handler)(const QUuid &)) {
        return [self, noteID, handler] {
            if (self)
                (self.data()->*handler)(noteID);
        };
    };
    LibraryRowActions actions{{QUuid(), tr("Open Note"), on(&LibraryStacksPaneState::openMember)}};
    // For a saved stack, or when none is selected, opening the note is the only action offered.
    const std::optional<Entry> entry = selectedEntry();
    if (!entry || isSavedStack(entry->id))
        return actions;
    actions.append({QUuid(), tr("Move to Front"), on(&LibraryStacksPaneState::moveMemberToFront)});
    actions.append({QUuid(), tr("Move to Back"), on(&LibraryStacksPaneState::moveMemberToBack)});
    actions.append(
        {QUuid(), tr("Remove from Stack"), on(&LibraryStacksPaneState::removeMemberFromStacks)});
    return actions;
}

void LibraryStacksPaneState::moveMemberToFront(const QUuid &noteID)
{
    const std::optional<Entry> entry = selectedEntry();
    if (!entry || !m_operations)
        return;
    // The third argument of the move marks the place: the present first member here, nullopt in
    // moveMemberToBack. first() needs a non-empty list, hence the test.
    const std::optional<QUuid> front = entry->orderedNoteIDs.isEmpty()
                                           ? std::nullopt
                                           : std::optional(entry->orderedNoteIDs.first());
    reportResult(m_operations->moveLibraryStackMember(entry->id, noteID, front, undoStack()));
}

void LibraryStacksPaneState::moveMemberToBack(const QUuid &noteID)
{
    const std::optional<Entry> entry = selectedEntry();
    if (!entry || !m_operations)
        return;
    reportResult(
        m_operations->moveLibraryStackMember(entry->id, noteID, std::nullopt, undoStack()));
}

void LibraryStacksPaneState::removeMemberFromStacks(const QUuid &noteID)
{
    if (m_operations)
        reportResult(m_operations->removeNoteFromLibraryStacks(noteID, undoStack()));
}

QString LibraryStacksPaneState::memberDragPayload(const QUuid &noteID)
{
    return makeLibraryDragPayload({noteID});
}

bool LibraryStacksPaneState::acceptMemberDrop(const QStringList &texts, const QUuid &noteID)
{
    const std::optional<Entry> entry = selectedEntry();
    if (!entry || !m_operations || isSavedStack(entry->id))
        return false;
    const std::optional<QUuid> moved = StackMemberLook::droppedMember(texts, entry->orderedNoteIDs);
    if (!moved)
        return false;
    // The drop counts as accepted whatever the move returns; a failure is left to reportResult.
    reportResult(
        m_operations->moveLibraryStackMember(entry->id, *moved, noteID, undoStack()));
    return true;
}

void LibraryStacksPaneState::memberDropTargetChanged(bool targeted, const QUuid &noteID)
{
    const std::optional<Entry> entry = selectedEntry();
    const bool accepts = entry && !isSavedStack(entry->id);
    // Works on a copy so that one signal covers the outcome. If B became the target before A
    // reports leaving, the copy still holds B and nothing changes. A row of a saved stack never
    // becomes the target.
    std::optional<QUuid> target = m_memberDropTarget;
    if (targeted && accepts)
        target = noteID;
    else if (target == noteID)
        target.reset();
    if (assignIfChanged(m_memberDropTarget, target))
        Q_EMIT memberStateChanged();
}

void LibraryStacksPaneState::chooseMember(const std::optional<QUuid> &noteID)
{
    setMemberSelection(noteID);
    if (noteID)
        Q_EMIT memberRevealRequested(*noteID);
}

// Clears silently. setSelection calls this just before it emits selectionChanged, and that signal
// has to cover the member fields as well.
void LibraryStacksPaneState::resetMemberState()
{
    m_memberSelection.reset();
    m_hoveredMember.reset();
    m_lastMemberTap.reset();
    m_memberDropTarget.reset();
}

