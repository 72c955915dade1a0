/*
 * Changes the per-note state that others observe and bumps the revision of just the notes
 * affected. The setters go through two helpers, one for sets and one for a single optional ID,
 * which store the new value before they bump. Changes to the unlocked set and the dragged note
 * also emit signals after the bump.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/context/NoteContextPopovers.h"
#include "windows/services/StackServices.h"

void NoteWindowManager::replaceObservedSet(QSet<QUuid> &stored, const QSet<QUuid> &noteIDs)
{
    // Exactly the notes that entered or left the set re-read it.
    const QSet<QUuid> changed = (stored - noteIDs) | (noteIDs - stored);
    stored = noteIDs;
    bumpStateRevision(changed.values());
}

// Returns whether the value changed, so a caller can signal real changes only.
bool NoteWindowManager::replaceObservedNoteID(std::optional<QUuid> &stored,
                                              const std::optional<QUuid> &noteID)
{
    if (stored == noteID)
        return false;
    const std::optional<QUuid> old = std::exchange(stored, noteID);
    QList<QUuid> changed;
    // Going from A to B bumps both, from nothing to A just A. The equality test above keeps one
    // note from being bumped twice.
    for (const std::optional<QUuid> &id : {old, noteID}) {
        if (id)
            changed.append(*id);
    }
    bumpStateRevision(changed);
    return true;
}

void NoteWindowManager::setCollapsedNoteIDs(const QSet<QUuid> &noteIDs)
{
    replaceObservedSet(collapsedNoteIDs, noteIDs);
}

void NoteWindowManager::setUnlockedNoteIDs(const QSet<QUuid> &noteIDs)
{
    // Worked out before the replacement, since afterwards the two sets are equal and the
    // difference is empty. With {A, B} stored and {B, C} given, A and C are announced and B is
    // not.
    const QSet<QUuid> changed = (unlockedNoteIDs - noteIDs) + (noteIDs - unlockedNoteIDs);
    replaceObservedSet(unlockedNoteIDs, noteIDs);
    for (const QUuid &noteID : changed)
        Q_EMIT m_noteContextPopovers->popoverChanges().noteStateChanged(noteID);
    if (!changed.isEmpty())
        Q_EMIT unlockedNotesChanged();
}

void NoteWindowManager::setNotesHiddenForFullPicture(const QSet<QUuid> &noteIDs)
{
    replaceObservedSet(m_notesHiddenForFullPicture, noteIDs);
}

void NoteWindowManager::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID)
{
    replaceObservedNoteID(m_dropGlowSuppressedRadioNoteID, noteID);
}

void NoteWindowManager::setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID)
{
    replaceObservedNoteID(m_radioSuppressedForCloseNoteID, noteID);
}

void NoteWindowManager::setDraggingNoteID(const std::optional<QUuid> &noteID)
{
    if (replaceObservedNoteID(m_draggingNoteID, noteID))
        Q_EMIT desktopDragActiveChanged(isDesktopDragActive());
}

bool NoteWindowManager::isNoteOrStackDragging() const
{
    // With no stack services there can be no stack drag to ask about, so only the single dragged
    // note counts.
    return m_draggingNoteID || (m_stack && m_stack->isDraggingAnyStack());
}
