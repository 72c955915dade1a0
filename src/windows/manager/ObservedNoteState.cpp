/*
 * Stores the per-note state and works out at each write which notes differ, so that those alone
 * are passed to bumpStateRevision. Sets go through replaceObservedSet and single ids through
 * replaceObservedNoteID; both store the new value before telling the peers, so a view that reads
 * back at once sees the new state. Signals come after that.
 */
#include "windows/manager/ObservedNoteState.h"

#include "windows/manager/ObservedNoteStatePeers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/NotePopoverHost.h"
#include "windows/services/StackServices.h"

ObservedNoteState::ObservedNoteState(const NoteWindowRoomContext &context,
                                     ObservedNoteStatePeers &peers,
                                     NotePopoverHostChanges &popoverChanges)
    : m_windows(context.windows), m_peers(peers), m_popoverChanges(popoverChanges)
{}

// With {A, B} stored and {B, C} coming in, A and C are told and B is left alone. An equal set
// still calls the peers, with an empty list.
void ObservedNoteState::replaceObservedSet(QSet<QUuid> &stored, const QSet<QUuid> &noteIDs)
{
    // Exactly the notes that entered or left the set re-read it.
    const QSet<QUuid> changed = (stored - noteIDs) | (noteIDs - stored);
    // The difference must be taken before this assignment; afterwards both subtractions would be
    // empty.
    stored = noteIDs;
    m_peers.bumpStateRevision(changed.values());
}

bool ObservedNoteState::replaceObservedNoteID(std::optional<QUuid> &stored,
                                              const std::optional<QUuid> &noteID)
{
    if (stored == noteID)
        return false;
    const std::optional<QUuid> old = std::exchange(stored, noteID);
    // Going from A to B lists both, going from none to B lists B alone.
    QList<QUuid> changed;
    for (const std::optional<QUuid> &id : {old, noteID}) {
        if (id)
            changed.append(*id);
    }
    m_peers.bumpStateRevision(changed);
    return true;
}

void ObservedNoteState::setCollapsedNoteIDs(const QSet<QUuid> &noteIDs)
{
    replaceObservedSet(collapsedNoteIDs, noteIDs);
}

void ObservedNoteState::setUnlockedNoteIDs(const QSet<QUuid> &noteIDs)
{
    // Worked out here as well, since replaceObservedSet overwrites the old set and returns
    // nothing.
    const QSet<QUuid> changed = (unlockedNoteIDs - noteIDs) + (noteIDs - unlockedNoteIDs);
    replaceObservedSet(unlockedNoteIDs, noteIDs);
    for (const QUuid &noteID : changed)
        Q_EMIT m_popoverChanges.noteStateChanged(noteID);
    if (!changed.isEmpty())
        Q_EMIT unlockedNotesChanged();
}

void ObservedNoteState::setNotesHiddenForFullPicture(const QSet<QUuid> &noteIDs)
{
    replaceObservedSet(m_notesHiddenForFullPicture, noteIDs);
}

void ObservedNoteState::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID)
{
    replaceObservedNoteID(m_dropGlowSuppressedRadioNoteID, noteID);
}

void ObservedNoteState::setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID)
{
    replaceObservedNoteID(m_radioSuppressedForCloseNoteID, noteID);
}

void ObservedNoteState::setDraggingNoteID(const std::optional<QUuid> &noteID)
{
    // Moving straight from one dragged note to another also emits, with true a second time.
    if (replaceObservedNoteID(m_draggingNoteID, noteID))
        Q_EMIT desktopDragActiveChanged(isDesktopDragActive());
}

bool ObservedNoteState::isNoteOrStackDragging() const
{
    // May be null, in which case no stack is being dragged and the note alone decides.
    StackServices *stacks = m_windows.stackIfMade();
    return m_draggingNoteID || (stacks && stacks->isDraggingAnyStack());
}
